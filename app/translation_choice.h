#pragma once

#include <QLocale>
#include <QString>

namespace mensor {

// Installs Mensor's catalogue for the first of `language`'s UI languages that
// Mensor speaks, English when it speaks none of them, and Qt's own catalogue
// for that language where the system has it (for Qt's dialogs and buttons).
// Call it before any window or translated text is made. Returns the language
// chosen ("de", "en").
QString InstallTranslations(const QLocale& language);

} // namespace mensor
