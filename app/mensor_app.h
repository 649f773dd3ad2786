#pragma once

#include "config/installation.h"
#include "converter/converter_window.h"
#include "side/note_window.h"
#include "side/suggestion_window.h"
#include "side/support_window.h"

#include <QLocale>
#include <QStringList>

class QTranslator;

namespace mensor {

// The program's four windows, created in this order and destroyed in the
// reverse one: the converter first (the main window), then the support, note
// and suggestion windows, each in the theme's colour. This object is their
// only owner; the converter merely refers to the side windows.
class Mensor
{
public:
    // The windows speak `language`, the one ConfigureApplication() chose
    // ("de"; empty: English): their lists sort and their pictures read in it.
    Mensor(Environment environment, const Installation& installation, const QString& language = {});

    // Shows the note when the restored category is the hidden one, then the
    // converter window, unless the program was told to end meanwhile.
    void start();
    // start(), the event loop until the converter window closes, shutDown().
    // Returns the program's exit status.
    int run();
    // Ends the run from anywhere, even from inside a modal window.
    void end();
    // The last step of a run: the side windows go, the settings are saved.
    // A failed save is shown in a message box when the user ended the run;
    // when a signal or the session did, nobody may be there to close a box,
    // so it goes to standard error and the status is 1. Returns the status.
    int shutDown();
    // The desktop session may end soon: the settings are saved now, the run
    // goes on (the user may still cancel the logout).
    void commitData();

    ConverterWindow converter;
    SupportWindow support;
    NoteWindow note;
    SuggestionWindow suggestion;

private:
    ModalPresenter* m_modal;
    bool m_looping = false; // in the main event loop
};

// Shows the note window when `restored` is the hidden Time category.
void RunNoteTrigger(TMeasureCategory restored, ConverterWindow& converter, NoteWindow& note);

// One line on standard error, "Mensor2: " and `text`.
void ReportToStandardError(const QString& text);

// The program's catalogue for the desktop's languages, loaded into
// `catalogue` before Qt's application exists, for the texts written before
// there is one. Returns the language chosen, as InstallTranslations() would.
QString LoadEarlyCatalogue(QTranslator& catalogue,
                           const QStringList& uiLanguages = QLocale::system().uiLanguages());

// Application set-up shared by the program and its tests: the catalogues for
// `uiLanguages` (the desktop's by default), names, icon, style, fonts.
// Returns the language chosen ("de"; "en" for English), for the windows.
QString ConfigureApplication(const QStringList& uiLanguages = QLocale().uiLanguages());

} // namespace mensor
