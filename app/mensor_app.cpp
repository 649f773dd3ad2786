#include "mensor_app.h"

#include "converter/fonts.h"
#include "termination.h"

#include <QApplication>
#include <QIcon>

// The resources live in a static library: nothing would pull them in otherwise.
static void InitResources()
{
    Q_INIT_RESOURCE(mensor);
}

namespace mensor {

Mensor::Mensor(Environment environment, const Installation& installation)
    : alpha(environment), beta(installation, *environment.links), delta(),
      epsilon(installation, environment)
{
    epsilon.setAddress(alpha.rememberedAddress());
    QObject::connect(&epsilon, &TEpsilon::addressUsed, &alpha, &TAlpha::setRememberedAddress);
    alpha.setSupportWindow(&beta);
    alpha.setMailWindow(&epsilon);
    alpha.setInstallation(installation);
    for (QWidget* side : std::initializer_list<QWidget*>{&beta, &delta, &epsilon})
        alpha.addSideWindow(side);
}

void Mensor::start()
{
    RunNoteTrigger(alpha.restoredCategory(), alpha, delta);
    if (!alpha.closing())
        alpha.show();
}

int Mensor::run()
{
    start();
    if (!alpha.closing())
        QApplication::exec();
    shutDown();
    return 0;
}

void Mensor::end()
{
    EndModalWindows();
    alpha.close();
}

void Mensor::shutDown()
{
    for (QWidget* side : std::initializer_list<QWidget*>{&epsilon, &delta, &beta})
        side->hide();
    alpha.shutDown();
}

void RunNoteTrigger(TMeasureCategory restored, TAlpha& alpha, TDelta& note)
{
    if (restored == mcTime)
        alpha.presentSideWindow(note);
}

void ConfigureApplication()
{
    InitResources();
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
}

} // namespace mensor
