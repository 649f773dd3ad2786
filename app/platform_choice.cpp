#include "app/platform_choice.h"

#include <QCoreApplication>

namespace mensor {

namespace {

struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(PlatformChoice)
};

// Why X11 cannot start here; empty when it can.
QString XObstacle(const PlatformFacts& facts)
{
    switch (facts.x) {
    case XAnswer::Unset:
        return Texts::tr("DISPLAY is not set");
    case XAnswer::Silent:
        return Texts::tr("no X display answers at %1").arg(facts.xDisplay);
    case XAnswer::Refused:
        if (facts.xReason.isEmpty())
            return Texts::tr(
                       "the X display %1 refuses this program: it holds no authorization there "
                       "(XAUTHORITY, for example after su or sudo)")
                .arg(facts.xDisplay);
        return Texts::tr(
                   "the X display %1 refuses this program (\"%2\"): it holds no authorization "
                   "there (XAUTHORITY, for example after su or sudo)")
            .arg(facts.xDisplay, facts.xReason);
    case XAnswer::Accepted:
        break;
    }
    return {};
}

QString WaylandObstacle(const PlatformFacts& facts)
{
    return facts.waylandReachable ? QString() : Texts::tr("no Wayland compositor answers");
}

// Why the platform plugin `name` cannot start in this session; empty when it
// can as far as can be told without starting it.
QString Obstacle(const QString& name, const PlatformFacts& facts)
{
    if (!facts.plugins.contains(name))
        return Texts::tr("Qt has no platform plugin \"%1\" (it has %2)")
            .arg(name, facts.plugins.join(QStringLiteral(", ")));
    if (name == QLatin1String("xcb"))
        return XObstacle(facts);
    if (name.startsWith(QLatin1String("wayland")))
        return WaylandObstacle(facts);
    return {};
}

// X11, else Wayland; the causes when neither can start.
PlatformChoice AutomaticChoice(const PlatformFacts& facts)
{
    // Qt's own default plugin: Qt comes with it wherever it runs on X11.
    const QString x = XObstacle(facts);
    if (x.isEmpty())
        return {QStringLiteral("xcb"), {}, {}};
    QString wayland = WaylandObstacle(facts);
    if (wayland.isEmpty()) {
        if (facts.plugins.contains(QLatin1String("wayland")))
            return {QStringLiteral("wayland"), {}, {}};
        wayland = Texts::tr("this Wayland session has no Qt Wayland plugin");
    }
    return {{},
            {},
            Texts::tr("Mensor needs an X11 display or a Wayland session with the Qt Wayland plugin "
                      "(Debian package qt6-wayland): %1; %2.")
                .arg(x, wayland)};
}

} // namespace

PlatformChoice ChoosePlatform(const PlatformFacts& facts)
{
    if (facts.requested.isEmpty())
        return AutomaticChoice(facts);
    // Qt's own form: entries tried in order, separated by ";", each a
    // plugin's name (any case) with options after a ":".
    QStringList obstacles;
    for (const QString& entry : facts.requested.split(u';', Qt::SkipEmptyParts)) {
        const QString name = entry.section(u':', 0, 0).toLower();
        const QString obstacle = Obstacle(name, facts);
        if (obstacle.isEmpty())
            return {};
        obstacles << obstacle;
    }
    const QString cause = obstacles.isEmpty() ? Texts::tr("it names no platform plugin")
                                              : obstacles.join(QStringLiteral("; "));
    PlatformChoice fallback = AutomaticChoice(facts);
    if (fallback.platform.isEmpty()) {
        fallback.error = Texts::tr("QT_QPA_PLATFORM=%1 cannot start here: %2. %3")
                             .arg(facts.requested, cause, fallback.error);
        return fallback;
    }
    const QString instead = fallback.platform == QLatin1String("xcb") ? QStringLiteral("X11")
                                                                      : QStringLiteral("Wayland");
    fallback.notice = Texts::tr("QT_QPA_PLATFORM=%1 cannot start here: %2. Starting on %3 instead.")
                          .arg(facts.requested, cause, instead);
    return fallback;
}

} // namespace mensor
