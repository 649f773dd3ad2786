#pragma once

#include <QString>
#include <QStringList>

class QTranslator;

namespace mensor {

// Loads into `translator` Mensor's catalogue for the first of `uiLanguages`
// (the desktop's order, "de-DE", "fr") that Mensor speaks, the English one
// when it speaks none of them. Returns the language loaded ("de", "en"),
// empty when not even the English catalogue could be loaded.
QString LoadCatalogue(QTranslator& translator, const QStringList& uiLanguages);

// Where Qt's own catalogues are looked for, in this order: the
// "translations" folder beside the program (a program that brings its Qt
// along, as on Windows, brings them there), then the Qt installation's.
QStringList QtCatalogueFolders();

// Loads Qt's own catalogue of `language` (message-box buttons, the colour
// dialog) from the first of `folders` that has it, else the program's own
// few Qt texts in that language; false where none has it.
bool LoadQtCatalogue(QTranslator& translator, const QString& language,
                     const QStringList& folders = QtCatalogueFolders());

// Installs both catalogues for the application; call it before any window or
// translated text is made. Returns the language chosen.
QString InstallTranslations(const QStringList& uiLanguages);

} // namespace mensor
