#include "app/mensor_app.h"
#include "app/termination.h"
#include "app/window_trace.h"
#include "converter/core/file_locations.h"
#include "converter/desktop_environment.h"
#include "mail/mail_module.h"

#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

namespace {

// Without a display Qt would abort; say so in one line instead.
bool DisplayMissing()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    const auto unset = [](const char* name) {
        const char* value = std::getenv(name);
        return !value || !*value;
    };
    return unset("DISPLAY") && unset("WAYLAND_DISPLAY") && unset("QT_QPA_PLATFORM");
#else
    return false;
#endif
}

} // namespace

int main(int argc, char** argv)
{
    mensor::InstallTerminationSignals();
    if (DisplayMissing()) {
        std::fputs("Mensor2: no graphical display found (DISPLAY and WAYLAND_DISPLAY are unset); "
                   "start it from a desktop session.\n",
                   stderr);
        return 1;
    }
    // The activity bars repaint ten times a second. With shared-memory images
    // the X11 backing store waits for the X server before each repaint of a
    // spot it has just sent, which costs far more than the repaint; uploading
    // the few pixels instead is cheap. A choice of the user's own stands.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
    QApplication application(argc, argv);
    // Before any window: a signal during start-up ends even the first modal one.
    mensor::Termination termination;
    mensor::ConfigureApplication();
    if (qEnvironmentVariableIsSet("MENSOR_TRACE_WINDOWS"))
        mensor::TraceShownWindows();
    mensor::ModuleMailTransport mailTransport(
        mensor::MailModuleCandidates(QCoreApplication::applicationDirPath()));
    mensor::DesktopEnvironment desktop;
    mensor::Environment environment = desktop.environment();
    environment.mail = &mailTransport;
    mensor::Mensor mensor(environment, mensor::LoadInstallation(mensor::FindInstallationFile()));
    termination.onRequest([&mensor] { mensor.end(); });
    termination.onCommitData([&mensor] { mensor.commitData(); });
    // Start-up benchmarks end the program as soon as the window is up.
    if (qEnvironmentVariableIsSet("MENSOR_QUIT_WHEN_SHOWN"))
        QTimer::singleShot(0, &mensor.alpha, &QWidget::close);
    return mensor.run();
}
