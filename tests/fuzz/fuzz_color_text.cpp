// The colour texts of the settings file: any text read as a colour, and a
// colour that was read written and read again.
#include "converter/core/theme_colors.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

void Check(bool condition, const char* what, const QString& text)
{
    if (!condition) {
        std::fprintf(stderr, "property broken: %s\ntext \"%s\"\n", what, text.toUtf8().constData());
        std::abort();
    }
}

bool IsUpperHex(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F');
}

// The written form: "$00" and six upper-case hexadecimal digits.
bool IsWrittenForm(const QString& text)
{
    return text.size() == 9 && text.startsWith(QStringLiteral("$00")) &&
           std::all_of(text.begin() + 1, text.end(), IsUpperHex);
}

// Writing keeps the three low bytes only: the top byte, and with it the
// system-colour flag, is dropped.
void CheckRoundTrip(mensor::TColor color, const QString& origin)
{
    const QString written = mensor::ColorToSettingsText(color);
    Check(IsWrittenForm(written), "a colour written in another form", origin);
    Check(mensor::IsHexColor(written), "a written colour is no colour text", origin);
    const mensor::TColor reread = mensor::SettingsTextToColor(written, 0xFFFFFFFFu);
    Check(reread == (color & 0x00FFFFFFu), "a written colour reads as another", origin);
    Check(mensor::ColorToSettingsText(reread) == written, "writing again gives another text",
          origin);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Bytes as UTF-8 (how the file holds them) and, for odd code units, as UTF-16.
    const QString utf8 =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QString utf16(static_cast<qsizetype>(size / 2), Qt::Uninitialized);
    std::memcpy(utf16.data(), data, size / 2 * 2);

    for (const QString& text : {utf8, utf16}) {
        const bool isColor = mensor::IsHexColor(text);
        const mensor::TColor a = mensor::SettingsTextToColor(text, 0x01020304u);
        const mensor::TColor b = mensor::SettingsTextToColor(text, 0x05060708u);
        if (!isColor) {
            Check(a == 0x01020304u && b == 0x05060708u, "a text that is no colour gives one", text);
            continue;
        }
        Check(a == b, "a colour text falls back", text);
        Check(mensor::ColorToSettingsText(a).mid(3) == text.mid(3).toUpper(),
              "the written colour differs from the text", text);
        CheckRoundTrip(a, text);
    }
    if (size >= 4) {
        mensor::TColor color = 0;
        std::memcpy(&color, data, 4);
        CheckRoundTrip(color, QStringLiteral("bytes"));
        Check(mensor::TColorToHex(color).size() == 6, "not six hexadecimal digits",
              QStringLiteral("bytes"));
    }
    return 0;
}
