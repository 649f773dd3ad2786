#include "app/mensor_app.h"

#include "app/termination.h"
#include "app/translation_choice.h"
#include "converter/category_lists.h"
#include "converter/fonts.h"
#include "widgets/accessible/factory.h"
#include "widgets/caret_rest.h"
#include "widgets/picture.h"

#include <QApplication>
#include <QIcon>
#include <cstdio>

// The resources live in a static library: nothing would pull them in otherwise.
static void InitResources()
{
    Q_INIT_RESOURCE(mensor);
}

namespace mensor {

Mensor::Mensor(Environment environment, const Installation& installation, const QString& language)
    : converter(environment, language), support(installation, *environment.links, language), note(),
      suggestion(installation, environment), m_modal(environment.modal)
{
    suggestion.setAddress(converter.rememberedAddress());
    QObject::connect(&suggestion, &SuggestionWindow::addressUsed, &converter,
                     &ConverterWindow::setRememberedAddress);
    converter.setSupportWindow(&support);
    converter.setMailWindow(&suggestion);
    converter.setInstallation(installation);
    for (QWidget* side : std::initializer_list<QWidget*>{&support, &note, &suggestion})
        converter.addSideWindow(side);
}

void Mensor::start()
{
    RunNoteTrigger(converter.restoredCategory(), converter, note);
    if (!converter.closing())
        converter.show();
}

int Mensor::run()
{
    start();
    if (!converter.closing()) {
        m_looping = true;
        QApplication::exec();
        m_looping = false;
    }
    return shutDown();
}

void Mensor::end()
{
    EndModalWindows();
    converter.close();
    // The converter's close asks the application to quit, which a window
    // may refuse; an end requested from outside is not up to the windows.
    // Every event loop returns, and one that a modal window would start
    // later returns at once, until the main loop is left.
    if (m_looping)
        QCoreApplication::exit(0);
}

namespace {

QString SettingsNotSavedText(const QString& error)
{
    //: On the terminal, after "Mensor2: "; %1 is the reason.
    return QCoreApplication::translate("mensor::Mensor", "the settings could not be saved: %1")
        .arg(error);
}

} // namespace

int Mensor::shutDown()
{
    for (QWidget* side : std::initializer_list<QWidget*>{&suggestion, &note, &support})
        side->hide();
    const QString error = converter.shutDown();
    if (error.isEmpty())
        return 0;
    if (converter.closedByUser()) {
        m_modal->showError(nullptr, error);
        return 0;
    }
    ReportToStandardError(SettingsNotSavedText(error));
    return 1;
}

void Mensor::commitData()
{
    const QString error = converter.saveSettingsNow();
    if (!error.isEmpty())
        ReportToStandardError(SettingsNotSavedText(error));
}

void ReportToStandardError(const QString& text)
{
    std::fprintf(stderr, "Mensor2: %s\n", text.toLocal8Bit().constData());
    std::fflush(stderr);
}

void RunNoteTrigger(TMeasureCategory restored, ConverterWindow& converter, NoteWindow& note)
{
    if (restored == mcTime)
        converter.presentSideWindow(note);
}

QString LoadEarlyCatalogue(QTranslator& catalogue, const QStringList& uiLanguages)
{
    InitResources();
    return LoadCatalogue(catalogue, uiLanguages);
}

QString ConfigureApplication(const QStringList& uiLanguages)
{
    InitResources();
    // Before any window or translated text; the windows' lists and pictures
    // with text in them follow the same language.
    const QString language = InstallTranslations(uiLanguages);
    QApplication::setApplicationName(QStringLiteral("Mensor2"));
    QApplication::setOrganizationName(QStringLiteral("Veltrana"));
    // No display name: the platform would append it to every window's caption.
    // Message boxes carry the application title themselves.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/images/mensor.png")));
    // Wayland desktops match the windows to the installed menu entry and icon by this.
    QApplication::setDesktopFileName(QStringLiteral("org.veltrana.Mensor2"));
    QApplication::setStyle(QStringLiteral("Fusion"));
    // Side windows never end the program; closing the converter window does.
    QApplication::setQuitOnLastWindowClosed(false);
    InstallFonts();
    // Before any window: a screen reader may ask about controls as they are made.
    InstallAccessibleKinds();
    RestCaretWhenIdle();
    return language;
}

} // namespace mensor
