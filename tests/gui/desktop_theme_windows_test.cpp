// The skinned windows under Windows' dark mode: Qt's windows platform told to
// follow it in full (a dark palette, not only dark frames), once with the
// user's apps set to light and once to dark. Each run renders the windows in
// a process of its own, and the dark renderings must equal the light ones
// pixel for pixel.
#include "tests/gui/window_renderings.h"

#include <QDir>
#include <QImage>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <windows.h>

using namespace mensor::testing_support;

namespace {

// Wine draws windows on an X display; without one it makes none.
bool WineWithoutDisplay()
{
    const bool wine = ::GetProcAddress(::GetModuleHandleW(L"ntdll"), "wine_get_version");
    return wine && qEnvironmentVariableIsEmpty("DISPLAY");
}

} // namespace

TEST(DesktopTheme, WindowsDarkModeLeavesTheSkinAlone)
{
    if (const QString folder = qEnvironmentVariable(kRenderInto); !folder.isEmpty()) {
        RenderWindowsInto(folder);
        return;
    }
    if (WineWithoutDisplay())
        GTEST_SKIP() << "Wine without an X display: run under xvfb-run";
    // The user's choice of dark apps, as the Settings app stores it.
    QSettings personalize(
        QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\"
                       "Themes\\Personalize"),
        QSettings::NativeFormat);
    const QVariant before = personalize.value(QStringLiteral("AppsUseLightTheme"));
    const struct
    {
        const char* name;
        int appsUseLightTheme;
    } runs[] = {{"light", 1}, {"dark", 0}};
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("windows:darkmode=2"));
    QTemporaryDir folder;
    QList<QImage> light;
    for (const auto& run : runs) {
        SCOPED_TRACE(run.name);
        personalize.setValue(QStringLiteral("AppsUseLightTheme"), run.appsUseLightTheme);
        personalize.sync();
        const QString into = folder.filePath(QLatin1String(run.name));
        ASSERT_TRUE(QDir().mkpath(into));
        QString output;
        const bool rendered = RenderInProcess(environment, into, &output);
        if (before.isValid())
            personalize.setValue(QStringLiteral("AppsUseLightTheme"), before);
        else
            personalize.remove(QStringLiteral("AppsUseLightTheme"));
        personalize.sync();
        ASSERT_TRUE(rendered) << output.toStdString();
        ExpectSameRenderings(into, light, "changed with Windows' dark mode");
    }
}
