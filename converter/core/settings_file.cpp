#include "converter/core/settings_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringDecoder>
#include <algorithm>
#include <limits>
#include <string_view>

namespace mensor {

namespace {

constexpr int kLongestNumber = 32;

// Walks the bytes as the program's text-file reader does.
class Reader
{
public:
    explicit Reader(QByteArrayView bytes) : m_bytes(bytes) {}

    // A whole number; empty when the characters are not a valid 32-bit integer.
    std::optional<std::int32_t> number()
    {
        while (m_at < m_bytes.size() && static_cast<unsigned char>(m_bytes[m_at]) <= 32)
            ++m_at;
        if (m_at >= m_bytes.size())
            return 0;
        const qsizetype start = m_at;
        m_lastNumberAt = start;
        while (m_at < m_bytes.size() && (m_at - start < kLongestNumber) &&
               (static_cast<unsigned char>(m_bytes[m_at]) > 32))
            ++m_at;
        const std::optional<std::int32_t> value = ToInteger(m_bytes.sliced(start, m_at - start));
        skipLine();
        return value;
    }

    // The rest of the current line, without its line end.
    QByteArray text()
    {
        const qsizetype start = m_at;
        qsizetype end = start;
        while (end < m_bytes.size() && m_bytes[end] != '\n')
            ++end;
        qsizetype contentEnd = end;
        if (contentEnd > start && m_bytes[contentEnd - 1] == '\r')
            --contentEnd;
        m_at = end < m_bytes.size() ? end + 1 : end;
        // A kept text written back as UTF-8 takes at most three bytes per
        // UTF-16 unit, so it reads back whole.
        if (contentEnd - start > 3 * kLongestSettingsText) {
            contentEnd = start + 3 * kLongestSettingsText;
            // Cut before a UTF-8 character the limit splits, or the
            // shortened line would no longer read as UTF-8.
            for (int back = 0;
                 back < 3 && contentEnd > start && IsContinuation(m_bytes[contentEnd]); ++back)
                --contentEnd;
        }
        return m_bytes.sliced(start, contentEnd - start).toByteArray();
    }

    // The 1-based line of the file where the last number began.
    int lineOfLastNumber() const
    {
        return 1 + static_cast<int>(
                       std::count(m_bytes.begin(), m_bytes.begin() + m_lastNumberAt, '\n'));
    }

private:
    static bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

    void skipLine()
    {
        while (m_at < m_bytes.size() && m_bytes[m_at] != '\n')
            ++m_at;
        if (m_at < m_bytes.size())
            ++m_at;
    }

    static int DigitValue(char c, int base)
    {
        int value = -1;
        if (c >= '0' && c <= '9')
            value = c - '0';
        else if (c >= 'a' && c <= 'f')
            value = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            value = c - 'A' + 10;
        return value < base ? value : -1;
    }

    // Decimal with an optional sign, or "$" and up to 32 bits of hexadecimal
    // (taken as the bit pattern, so $FFFFFFFF is -1).
    static std::optional<std::int32_t> ToInteger(QByteArrayView token)
    {
        bool negative = false;
        if (!token.isEmpty() && (token[0] == '-' || token[0] == '+')) {
            negative = token[0] == '-';
            token = token.sliced(1);
        }
        const bool hex = !token.isEmpty() && token[0] == '$';
        if (hex)
            token = token.sliced(1);
        if (token.isEmpty())
            return std::nullopt;
        const int base = hex ? 16 : 10;
        const std::uint64_t limit =
            hex ? 0xFFFFFFFFull
                : static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()) + negative;
        std::uint64_t value = 0;
        for (char c : token) {
            const int digit = DigitValue(c, base);
            if (digit < 0)
                return std::nullopt;
            value = value * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
            if (value > limit)
                return std::nullopt;
        }
        std::uint32_t bits = static_cast<std::uint32_t>(value);
        if (negative)
            bits = 0u - bits;
        return static_cast<std::int32_t>(bits);
    }

    QByteArrayView m_bytes;
    qsizetype m_at = 0;
    qsizetype m_lastNumberAt = 0;
};

// Windows-1252 from 0x80 to 0x9F; the five codes it leaves undefined read as
// Latin-1, so every byte keeps a character of its own.
constexpr char16_t kWindows1252[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// A text line as UTF-8 when it is valid UTF-8; otherwise it was written on a
// Windows code page, read as 1252 rather than lost to replacement characters.
QString DecodeText(QByteArrayView line)
{
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless |
                                                    QStringConverter::Flag::ConvertInitialBom);
    QString text = utf8.decode(line);
    if (!utf8.hasError())
        return text;
    text.resize(line.size());
    for (qsizetype i = 0; i < line.size(); ++i) {
        const auto byte = static_cast<unsigned char>(line[i]);
        text[i] = QChar(byte >= 0x80 && byte < 0xA0 ? kWindows1252[byte - 0x80] : char16_t{byte});
    }
    return text;
}

// Line ends inside a text would shift every later line of the file.
QByteArray EncodeText(QString text)
{
    text.remove(u'\r');
    text.remove(u'\n');
    return text.toUtf8();
}

// The 18 lines in file order, so reading and writing cannot drift apart.
template <class Values, class Number, class Text>
void ForEachLine(Values& v, Number number, Text text)
{
    number(v.left);
    number(v.top);
    number(v.category);
    number(v.categoryCopy);
    number(v.sourceIndex);
    number(v.targetIndex);
    for (auto& count : v.usage)
        number(count);
    text(v.backgroundText);
    text(v.glowText);
    text(v.address);
    number(v.exactness);
}

} // namespace

QString InvalidNumericInputText()
{
    //: A line of the settings file that should hold a number holds something else.
    return QCoreApplication::translate("mensor::Settings", "Invalid numeric input");
}

SettingsRead ParseSettings(QByteArrayView bytes, const SettingsValues& start)
{
    SettingsRead read{start, true, {}, 0};
    SettingsValues& v = read.values;
    Reader reader(bytes);
    const auto number = [&](auto& target) {
        if (!read.ok)
            return;
        const std::optional<std::int32_t> value = reader.number();
        if (!value) {
            read.ok = false;
            read.error = InvalidNumericInputText();
            read.errorLine = reader.lineOfLastNumber();
            return;
        }
        target = *value;
    };
    const auto text = [&](QString& target) {
        if (!read.ok)
            return;
        target = DecodeText(reader.text());
        if (target.size() > kLongestSettingsText) {
            // Half a surrogate pair would not survive being written back.
            const bool splitPair = target[kLongestSettingsText - 1].isHighSurrogate();
            target.truncate(kLongestSettingsText - (splitPair ? 1 : 0));
        }
    };

    ForEachLine(v, number, text);
    return read;
}

QByteArray FormatSettings(const SettingsValues& v)
{
    QByteArray out;
    ForEachLine(
        v, [&out](qint64 value) { out += QByteArray::number(value) + "\r\n"; },
        [&out](const QString& text) { out += EncodeText(text) + "\r\n"; });
    return out;
}

std::optional<TMeasureCategory>
PreferredCategory(const std::array<std::int32_t, kCategoryCount>& usage)
{
    qint64 sum = 0;
    for (std::int32_t count : usage)
        sum += count;
    const qint64 quotient = sum / 7; // seven, although there are eight counts
    for (TMeasureCategory category : kAllCategories) {
        if (quotient < qint64{usage[IndexOf(category)]} - 25)
            return category;
    }
    return std::nullopt;
}

} // namespace mensor
