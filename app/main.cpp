#include "app/mensor_app.h"
#include "app/platform_choice.h"
#include "app/termination.h"
#include "app/window_trace.h"
#include "config/file_locations.h"
#include "converter/category_lists.h"
#include "environment/desktop_environment.h"
#include "mail/mail_module.h"

#include <QApplication>
#include <QTranslator>
#include <vector>

namespace {

// The platform chosen on purpose, passed to Qt as "-platform NAME" rather
// than through the environment, which the programs the desktop starts for
// our links would inherit.
std::vector<char*> WithPlatform(int argc, char** argv, const QByteArray& platform)
{
    static QByteArray option = "-platform";
    static QByteArray name;
    name = platform;
    std::vector<char*> arguments(argv, argv + argc);
    if (!platform.isEmpty())
        arguments.insert(arguments.begin() + 1, {option.data(), name.data()});
    arguments.push_back(nullptr);
    return arguments;
}

} // namespace

int main(int argc, char** argv)
{
    mensor::InstallTerminationSignals();
    // The language is the desktop's, chosen now for what is said before the
    // application exists.
    QTranslator earlyCatalogue;
    const QString language = mensor::LoadEarlyCatalogue(earlyCatalogue);
    // The lists' collation rules load while Qt starts, not before the first frame.
    const auto listLanguage = mensor::PrepareListLanguage(language);
    QByteArray platform;
#ifdef Q_OS_LINUX
    // X11 or Wayland. Qt would abort without a platform that starts; say why in one line.
    const mensor::PlatformChoice choice =
        mensor::ChoosePlatform(mensor::ProbePlatformFacts(), &earlyCatalogue);
    if (!choice.error.isEmpty()) {
        mensor::ReportToStandardError(choice.error);
        return 1;
    }
    if (!choice.notice.isEmpty())
        mensor::ReportToStandardError(choice.notice);
    platform = choice.platform.toLatin1();
#endif
    std::vector<char*> arguments = WithPlatform(argc, argv, platform);
    int argumentCount = static_cast<int>(arguments.size()) - 1;
    // The activity bars repaint ten times a second. With shared-memory images
    // the X11 backing store waits for the X server before each repaint of a
    // spot it has just sent, which costs far more than the repaint; uploading
    // the few pixels instead is cheap. A choice of the user's own stands.
    // Qt's X11 connection reads the variable while the application is
    // created; left set afterwards, it would reach the programs that links
    // start.
    const bool ownSharedMemoryChoice = qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM");
    if (!ownSharedMemoryChoice)
        qputenv("QT_XCB_NO_MITSHM", "1");
    QApplication application(argumentCount, arguments.data());
    if (!ownSharedMemoryChoice)
        qunsetenv("QT_XCB_NO_MITSHM");
    int status = 0;
    {
        // Before any window: a signal during start-up ends even the first modal one.
        mensor::Termination termination;
        // The catalogue's language, handed on to the windows' lists and pictures.
        const QString chosen = mensor::ConfigureApplication({language});
        // For scripts and tests that drive the program from outside (README).
        if (qEnvironmentVariableIsSet("MENSOR_TRACE_WINDOWS"))
            mensor::TraceShownWindows();
        mensor::ModuleMailTransport mailTransport(
            mensor::MailModuleCandidates(QCoreApplication::applicationDirPath()));
        mensor::DesktopEnvironment desktop;
        mensor::Environment environment = termination.guard(desktop.environment());
        environment.mail = &mailTransport;
        mensor::Mensor mensor(environment, mensor::LoadInstallation(mensor::FindInstallationFile()),
                              chosen);
        termination.onRequest([&mensor] { mensor.end(); });
        termination.onCommitData([&mensor] { mensor.commitData(); });
        // The request has ended the run; the rest of it must happen now.
        termination.onSessionEnd([&mensor] { return mensor.shutDown(); });
        status = mensor.run();
    }
    // Saved and closed: only Qt's own teardown is left.
    mensor::EndProcessIfTeardownHangs(status, 5);
    return status;
}
