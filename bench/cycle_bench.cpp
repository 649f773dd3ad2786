// One tick of the converter's 100 ms cycle with both lists selected: the
// activity bars, the conversion, the result field and the clipboard watch.
#include "converter/converter_window.h"
#include "tests/gui/fakes.h"

#include <QApplication>
#include <QListWidget>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <benchmark/benchmark.h>

namespace {

void SelectText(QListWidget* list, const QString& text)
{
    list->setCurrentItem(list->findItems(text, Qt::MatchExactly).front());
}

void Tick(benchmark::State& state)
{
    mensor::testing_support::FakeEnvironment fake;
    fake.random.fallback = 500;
    fake.clipboard.content = QStringLiteral("12.5");
    mensor::ConverterWindow converter(fake.environment());
    converter.findChild<QTimer*>(QStringLiteral("TimerProgress"))->stop();
    converter.findChild<QScrollBar*>(QStringLiteral("ScrollBarExactness"))->setValue(10);
    converter.findChild<QRadioButton*>(QStringLiteral("RadioButtonFinancial"))->setChecked(true);
    SelectText(converter.findChild<QListWidget*>(QStringLiteral("ListBoxFrom")),
               QStringLiteral("Rome: Quinarius Aureus (Caracalla)"));
    SelectText(converter.findChild<QListWidget*>(QStringLiteral("ListBoxTo")),
               QStringLiteral("Today: US Dollar (\u00D8 AD 2010)"));
    converter.tick();
    for (auto _ : state)
        converter.tick();
}
BENCHMARK(Tick);

} // namespace
