// The skinned windows under real dark desktop themes: Qt's GTK platform theme
// with a dark GTK theme (what GNOME sessions load), and a KDE colour scheme.
// Each run renders the windows in a process of its own on an X server, and
// every dark rendering must equal the light one pixel for pixel.
#include "tests/gui/window_renderings.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace mensor;
using namespace mensor::testing_support;

namespace {

// An X server of its own for the runs, ended with the test.
class XServer
{
public:
    bool start()
    {
        m_server.setProgram(QStringLiteral("Xvfb"));
        m_server.setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"),
                               QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                               QStringLiteral("-screen"), QStringLiteral("0"),
                               QStringLiteral("1024x768x24")});
        m_server.start();
        if (!m_server.waitForStarted(10000) || !m_server.waitForReadyRead(10000))
            return false;
        m_display = QLatin1Char(':') + QString::fromLatin1(m_server.readLine().trimmed());
        return m_display.size() > 1;
    }
    ~XServer()
    {
        m_server.terminate();
        m_server.waitForFinished(5000);
    }
    QString display() const { return m_display; }

private:
    QProcess m_server;
    QString m_display;
};

// Runs this test again on the X server with `settings` added to a clean
// environment; the renderings land in `folder`.
bool RenderUnder(const XServer& server, const QStringList& settings, const QString& folder,
                 QString* output)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name :
         {"QT_QPA_PLATFORMTHEME", "GTK_THEME", "XDG_CURRENT_DESKTOP", "KDE_FULL_SESSION",
          "KDE_SESSION_VERSION", "XDG_CONFIG_HOME", "WAYLAND_DISPLAY", "XAUTHORITY"})
        environment.remove(QLatin1String(name));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("DISPLAY"), server.display());
    for (const QString& setting : settings)
        environment.insert(setting.section(QLatin1Char('='), 0, 0),
                           setting.section(QLatin1Char('='), 1));
    return RenderInProcess(environment, folder, output);
}

} // namespace

TEST(DesktopTheme, DarkDesktopThemesLeaveTheSkinAlone)
{
    if (const QString folder = qEnvironmentVariable(kRenderInto); !folder.isEmpty()) {
        RenderWindowsInto(folder);
        return;
    }
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
        << "Xvfb is missing: make deps installs it";
    XServer server;
    ASSERT_TRUE(server.start()) << "Xvfb did not start";
    QTemporaryDir folder;
    const QString kdeConfig = folder.filePath(QStringLiteral("kde"));
    ASSERT_TRUE(QDir().mkpath(kdeConfig));
    {
        // Breeze Dark's main colours, as KDE writes them.
        QFile globals(kdeConfig + QStringLiteral("/kdeglobals"));
        ASSERT_TRUE(globals.open(QIODevice::WriteOnly));
        globals.write(
            "[Colors:Window]\nBackgroundNormal=32,35,38\nForegroundNormal=252,252,252\n"
            "[Colors:View]\nBackgroundNormal=20,22,24\nForegroundNormal=252,252,252\n"
            "[Colors:Button]\nBackgroundNormal=41,44,48\nForegroundNormal=252,252,252\n"
            "[Colors:Selection]\nBackgroundNormal=61,174,233\n"
            "ForegroundNormal=252,252,252\n"
            "[Colors:Tooltip]\nBackgroundNormal=41,44,48\nForegroundNormal=252,252,252\n");
    }
    const struct
    {
        const char* name;
        QStringList settings;
    } runs[] = {
        {"light", {}},
        {"GTK dark",
         {QStringLiteral("QT_QPA_PLATFORMTHEME=gtk3"), QStringLiteral("GTK_THEME=Adwaita:dark")}},
        {"KDE dark",
         {QStringLiteral("XDG_CURRENT_DESKTOP=KDE"), QStringLiteral("KDE_FULL_SESSION=true"),
          QStringLiteral("KDE_SESSION_VERSION=5"), QStringLiteral("XDG_CONFIG_HOME=") + kdeConfig}},
    };
    QList<QImage> light;
    for (const auto& run : runs) {
        SCOPED_TRACE(run.name);
        const QString into = folder.filePath(QLatin1String(run.name));
        ASSERT_TRUE(QDir().mkpath(into));
        QString output;
        ASSERT_TRUE(RenderUnder(server, run.settings, into, &output)) << output.toStdString();
        ExpectSameRenderings(into, light, "changed with the desktop's theme");
    }
}
