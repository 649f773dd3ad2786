// What the MPFR model of the x87 costs per conversion against the hardware,
// on the same requests: the model is the arithmetic of every CPU without the
// x87, so this is the price those CPUs pay over x86.
#include "tests/differential/arithmetic_probe.h"

#include <benchmark/benchmark.h>

namespace {

using mensor::CalcRequest;
using mensor::probe::Arithmetic;

void Convert(benchmark::State& state, const Arithmetic& (*arithmetic)(), const CalcRequest& request)
{
    const Arithmetic& chosen = arithmetic();
    for (auto _ : state)
        benchmark::DoNotOptimize(chosen.convert(request));
}

const CalcRequest kLinear{.category = mensor::mcFinancial,
                          .source = "Rome: Quinarius Aureus (Caracalla)",
                          .target = "Today: US Dollar (\u00D8 AD 2010)",
                          .input = "1234.5678",
                          .decimals = 10};
const CalcRequest kTemperature{.category = mensor::mcTemperature,
                               .source = "Today: R\u00F8mer (\u00B0R\u00F8)",
                               .target = "Today: Rankine (\u00B0R)",
                               .sourcePos = 7,
                               .targetPos = 5,
                               .input = "-17.25",
                               .decimals = 2};

BENCHMARK_CAPTURE(Convert, LinearOnTheX87, &mensor::probe::Hardware, kLinear);
BENCHMARK_CAPTURE(Convert, LinearOnTheModel, &mensor::probe::Model, kLinear);
BENCHMARK_CAPTURE(Convert, TemperatureOnTheX87, &mensor::probe::Hardware, kTemperature);
BENCHMARK_CAPTURE(Convert, TemperatureOnTheModel, &mensor::probe::Model, kTemperature);

} // namespace

BENCHMARK_MAIN();
