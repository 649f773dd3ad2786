// One conversion as the window's cycle runs it ten times a second: factor
// lookup, input parsing, extended arithmetic and result formatting.
#include "conversion/calculate.h"

#include <benchmark/benchmark.h>

namespace {

void Convert(benchmark::State& state, const mensor::CalcRequest& request)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(mensor::Calculate(request));
}

// Financial is the longest table and these names sit near its end.
BENCHMARK_CAPTURE(Convert, LinearPair,
                  mensor::CalcRequest{.category = mensor::mcFinancial,
                                      .source = "Rome: Quinarius Aureus (Caracalla)",
                                      .target = "Today: US Dollar (\u00D8 AD 2010)",
                                      .input = "1234.5678",
                                      .decimals = 10});

BENCHMARK_CAPTURE(Convert, TemperaturePair,
                  mensor::CalcRequest{.category = mensor::mcTemperature,
                                      .source = "Today: R\u00F8mer (\u00B0R\u00F8)",
                                      .target = "Today: Rankine (\u00B0R)",
                                      .sourcePos = 7,
                                      .targetPos = 5,
                                      .input = "-17.25",
                                      .decimals = 2});

BENCHMARK_CAPTURE(Convert, LargeResult,
                  mensor::CalcRequest{.category = mensor::mcDistances,
                                      .source = "Egypt: Iteru",
                                      .target = "Today: Metric Millimeter",
                                      .input = "98765432109876",
                                      .decimals = 10});

} // namespace

BENCHMARK_MAIN();
