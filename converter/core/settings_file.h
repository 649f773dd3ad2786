#pragma once

#include "config/remembered_address.h"
#include "conversion/category.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

namespace mensor {

// The 18 lines of Mensor2.ini, as values.
struct SettingsValues
{
    int left = 0; // lines 1 and 2: window position in screen pixels
    int top = 0;
    int category = 0;     // line 3: saved category ordinal
    int categoryCopy = 0; // line 4: written equal to line 3, ignored on reading
    int sourceIndex = 0;  // lines 5 and 6: list selections, -1 for none
    int targetIndex = 0;
    std::array<std::int32_t, kCategoryCount> usage{}; // lines 7 to 14
    QString backgroundText;                           // lines 15 and 16: colour texts
    QString glowText;
    QString address = kDefaultAddress; // line 17
    int exactness = 0;                 // line 18
};

struct SettingsRead
{
    SettingsValues values; // what was read; after a failure, up to the failing line
    bool ok = true;
    QString error;     // the failure's text when !ok
    int errorLine = 0; // the line of the file that failed, from 1; 0 for none
};

// The failure of a line that should hold a number, in the user's language.
QString InvalidNumericInputText();

// The longest text kept from lines 15 to 17, in UTF-16 units; the rest of
// such a line is skipped, so a damaged file cannot flood the windows with one
// endless line.
inline constexpr int kLongestSettingsText = 4096;

// Reads the file's bytes the way the program always has: whole numbers skip
// blanks and line ends before them, take up to 32 characters (decimal with
// an optional sign, or "$" and hexadecimal), and skip the rest of their line;
// texts take the rest of the current line, as UTF-8 when it is valid UTF-8
// and as Windows-1252 otherwise; the end of the file reads as 0 or empty.
// `start` supplies the values of lines never reached by a failure.
SettingsRead ParseSettings(QByteArrayView bytes, const SettingsValues& start = {});

// The file's bytes: 18 lines, each ending in CR LF, texts in UTF-8 without
// the line breaks they may hold.
QByteArray FormatSettings(const SettingsValues& values);

// The category the usage rule prefers: the first, in ordinal order, whose
// count is more than 25 above the sum of all counts divided by 7; none when
// no category stands out so.
std::optional<TMeasureCategory>
PreferredCategory(const std::array<std::int32_t, kCategoryCount>& usage);

} // namespace mensor
