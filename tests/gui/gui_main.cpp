// Runs the GUI tests inside one QApplication, on the offscreen platform unless
// the caller chose another.
#include "app/mensor_app.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The user's and the system's configuration folders of this run,
// for the tests and every program they start: nothing of the machine's (an
// installed package's file in /etc/xdg, the settings in the home folder)
// may decide an outcome. The home folder itself stays: the session bus
// library finds its address there.
void UseFoldersOf(const QTemporaryDir& run)
{
    const struct
    {
        const char* variable;
        const char* folder;
    } folders[] = {
        {"XDG_CONFIG_HOME", "config"},
        {"XDG_CONFIG_DIRS", "etc/xdg"},
    };
    for (const auto& f : folders) {
        const QString path = run.filePath(QString::fromLatin1(f.folder));
        QDir().mkpath(path);
        qputenv(f.variable, QFile::encodeName(path));
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#ifdef _WIN32
    // Offscreen, Qt for Windows draws only the fonts of one folder: the faces
    // the windows were fitted to, as Linux offers them through fontconfig.
    if (qEnvironmentVariableIsEmpty("QT_QPA_FONTDIR"))
        qputenv("QT_QPA_FONTDIR", MENSOR_TEST_FONTS);
#endif
    const QTemporaryDir run;
    if (!run.isValid())
        return 2;
    UseFoldersOf(run);
    QApplication application(argc, argv);
    // In English whatever the machine's language: the tests compare texts.
    mensor::ConfigureApplication({QStringLiteral("en")});
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
