// Mensor2.ini read from arbitrary bytes; what was read, written and read
// again must come back the same, all in memory.
#include "converter/core/settings_file.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void Check(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "property broken: %s\n", what);
        std::abort();
    }
}

bool SameValues(const mensor::SettingsValues& a, const mensor::SettingsValues& b)
{
    return a.left == b.left && a.top == b.top && a.category == b.category &&
           a.categoryCopy == b.categoryCopy && a.sourceIndex == b.sourceIndex &&
           a.targetIndex == b.targetIndex && a.usage == b.usage &&
           a.backgroundText == b.backgroundText && a.glowText == b.glowText &&
           a.address == b.address && a.exactness == b.exactness;
}

// Writing drops the line breaks a text may hold, so it cannot shift the lines
// after it.
QString WithoutLineBreaks(QString text)
{
    text.remove(u'\r');
    text.remove(u'\n');
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView bytes(data, static_cast<qsizetype>(size));
    const mensor::SettingsRead first = mensor::ParseSettings(bytes);
    Check(first.ok == first.error.isEmpty(), "an error text without a failure or the reverse");
    for (const QString* text :
         {&first.values.backgroundText, &first.values.glowText, &first.values.address})
        Check(text->size() <= mensor::kLongestSettingsText, "a text longer than the limit");
    if (!first.ok)
        return 0;

    mensor::SettingsValues expected = first.values;
    expected.backgroundText = WithoutLineBreaks(expected.backgroundText);
    expected.glowText = WithoutLineBreaks(expected.glowText);
    expected.address = WithoutLineBreaks(expected.address);

    const QByteArray written = mensor::FormatSettings(first.values);
    Check(written.count("\r\n") == 18 && written.endsWith("\r\n"), "not 18 lines ending in CR LF");
    const mensor::SettingsRead second = mensor::ParseSettings(written);
    Check(second.ok, "the written file does not read");
    Check(SameValues(second.values, expected), "the written file reads other values");
    // Reading must not depend on the values it starts from once every line is there.
    mensor::SettingsValues other;
    other.left = 17;
    other.address = QStringLiteral("x");
    Check(SameValues(mensor::ParseSettings(written, other).values, expected),
          "the start values leak into a complete file");
    Check(mensor::FormatSettings(second.values) == written, "writing again gives other bytes");
    return 0;
}
