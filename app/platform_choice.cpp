#include "app/platform_choice.h"

#include <QTranslator>

namespace mensor {

namespace {

// The platform is chosen before Qt's application exists, so before any
// catalogue is installed: the messages are translated with the catalogue
// chosen for the run, handed in.
class Texts
{
public:
    explicit Texts(const QTranslator* catalogue) : m_catalogue(catalogue) {}
    QString operator()(const char* source) const
    {
        const QString translated =
            m_catalogue ? m_catalogue->translate("PlatformChoice", source) : QString();
        return translated.isEmpty() ? QString::fromUtf8(source) : translated;
    }

private:
    const QTranslator* m_catalogue;
};

// Why X11 cannot start here; empty when it can.
QString XObstacle(const PlatformFacts& facts, const Texts& text)
{
    switch (facts.x) {
    case XAnswer::Unset:
        return text(QT_TRANSLATE_NOOP("PlatformChoice", "DISPLAY is not set"));
    case XAnswer::Silent:
        return text(QT_TRANSLATE_NOOP("PlatformChoice", "no X display answers at %1"))
            .arg(facts.xDisplay);
    case XAnswer::Refused:
        if (facts.xReason.isEmpty())
            return text(
                       QT_TRANSLATE_NOOP(
                           "PlatformChoice",
                           "the X display %1 refuses this program: it holds no authorization there "
                           "(XAUTHORITY, for example after su or sudo)"))
                .arg(facts.xDisplay);
        return text(QT_TRANSLATE_NOOP(
                        "PlatformChoice",
                        "the X display %1 refuses this program (\"%2\"): it holds no authorization "
                        "there (XAUTHORITY, for example after su or sudo)"))
            .arg(facts.xDisplay, facts.xReason);
    case XAnswer::Accepted:
        break;
    }
    return {};
}

QString WaylandObstacle(const PlatformFacts& facts, const Texts& text)
{
    return facts.waylandReachable
               ? QString()
               : text(QT_TRANSLATE_NOOP("PlatformChoice", "no Wayland compositor answers"));
}

// Why the platform plugin `name` cannot start in this session; empty when it
// can as far as can be told without starting it.
QString Obstacle(const QString& name, const PlatformFacts& facts, const Texts& text)
{
    if (!facts.plugins.contains(name))
        return text(QT_TRANSLATE_NOOP("PlatformChoice",
                                      "Qt has no platform plugin \"%1\" (it has %2)"))
            .arg(name, facts.plugins.join(QStringLiteral(", ")));
    if (name == QLatin1String("xcb"))
        return XObstacle(facts, text);
    if (name.startsWith(QLatin1String("wayland")))
        return WaylandObstacle(facts, text);
    return {};
}

// X11, else Wayland; the causes when neither can start.
PlatformChoice AutomaticChoice(const PlatformFacts& facts, const Texts& text)
{
    // Qt's own default plugin: Qt comes with it wherever it runs on X11.
    const QString x = XObstacle(facts, text);
    if (x.isEmpty())
        return {QStringLiteral("xcb"), {}, {}};
    QString wayland = WaylandObstacle(facts, text);
    if (wayland.isEmpty()) {
        if (facts.plugins.contains(QLatin1String("wayland")))
            return {QStringLiteral("wayland"), {}, {}};
        wayland = text(
            QT_TRANSLATE_NOOP("PlatformChoice", "this Wayland session has no Qt Wayland plugin"));
    }
    return {{},
            {},
            text(QT_TRANSLATE_NOOP(
                     "PlatformChoice",
                     "Mensor needs an X11 display or a Wayland session with the Qt Wayland plugin "
                     "(Debian package qt6-wayland): %1; %2."))
                .arg(x, wayland)};
}

} // namespace

PlatformChoice ChoosePlatform(const PlatformFacts& facts, const QTranslator* catalogue)
{
    const Texts text(catalogue);
    if (facts.requested.isEmpty())
        return AutomaticChoice(facts, text);
    // Qt's own form: entries tried in order, separated by ";", each a
    // plugin's name (any case) with options after a ":".
    QStringList obstacles;
    for (const QString& entry : facts.requested.split(u';', Qt::SkipEmptyParts)) {
        const QString name = entry.section(u':', 0, 0).toLower();
        const QString obstacle = Obstacle(name, facts, text);
        if (obstacle.isEmpty())
            return {};
        obstacles << obstacle;
    }
    const QString cause =
        obstacles.isEmpty()
            ? text(QT_TRANSLATE_NOOP("PlatformChoice", "it names no platform plugin"))
            : obstacles.join(QStringLiteral("; "));
    PlatformChoice fallback = AutomaticChoice(facts, text);
    if (fallback.platform.isEmpty()) {
        fallback.error = text(QT_TRANSLATE_NOOP("PlatformChoice",
                                                "QT_QPA_PLATFORM=%1 cannot start here: %2. %3"))
                             .arg(facts.requested, cause, fallback.error);
        return fallback;
    }
    const QString instead = fallback.platform == QLatin1String("xcb") ? QStringLiteral("X11")
                                                                      : QStringLiteral("Wayland");
    fallback.notice =
        text(QT_TRANSLATE_NOOP("PlatformChoice",
                               "QT_QPA_PLATFORM=%1 cannot start here: %2. Starting on %3 instead."))
            .arg(facts.requested, cause, instead);
    return fallback;
}

} // namespace mensor
