#include "mensor_app.h"

#include "converter/fonts.h"

#include <QApplication>
#include <QIcon>

// The resources live in a static library: nothing would pull them in otherwise.
static void InitResources()
{
    Q_INIT_RESOURCE(mensor);
}

namespace mensor {

Mensor::Mensor(Environment environment, const Installation& installation)
    : alpha(environment), beta(installation, *environment.links, &alpha), delta(&alpha),
      epsilon(&alpha)
{
    alpha.setSupportWindow(&beta);
    for (QWidget* side : std::initializer_list<QWidget*>{&beta, &delta, &epsilon})
        alpha.addSideWindow(side);
}

void Mensor::start()
{
    RunNoteTrigger(alpha.restoredCategory(), alpha, delta);
    alpha.show();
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
    QApplication::setApplicationDisplayName(QStringLiteral("Veltrana Mensor v2.0"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/images/mensor.png")));
    QApplication::setStyle(QStringLiteral("Fusion"));
    // Side windows never end the program; closing the converter window does.
    QApplication::setQuitOnLastWindowClosed(false);
    InstallFonts();
}

} // namespace mensor
