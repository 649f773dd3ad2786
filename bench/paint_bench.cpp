// Painting the whole converter window offscreen, as after an expose: every
// control, the glass layers, the glow labels and the glass buttons. Their
// caches are warm after the first frame, as they are on screen.
#include "converter/converter_window.h"
#include "tests/gui/fakes.h"

#include <QApplication>
#include <QImage>
#include <QTimer>
#include <benchmark/benchmark.h>

namespace {

void PaintWindow(benchmark::State& state)
{
    mensor::testing_support::FakeEnvironment fake;
    mensor::ConverterWindow converter(fake.environment());
    converter.findChild<QTimer*>(QStringLiteral("TimerProgress"))->stop();
    converter.show();
    QApplication::processEvents();
    QImage frame(converter.size(), QImage::Format_ARGB32_Premultiplied);
    converter.render(&frame);
    for (auto _ : state) {
        converter.render(&frame);
        benchmark::DoNotOptimize(frame.constBits());
    }
}
BENCHMARK(PaintWindow)->Unit(benchmark::kMillisecond);

} // namespace
