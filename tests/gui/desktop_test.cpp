#include "app/mensor_app.h"
#include "tests/gui/fakes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

using namespace mensor;
using namespace mensor::testing_support;

namespace {

constexpr WindowSystem kWayland{.placesWindows = false, .keepsOnTop = false, .masksHide = false};

void WriteSettings(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray ReadSettings(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QImage Rendering(QWidget& window)
{
    window.findChild<QTimer*>(QStringLiteral("TimerProgress"))->stop();
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    return window.grab().toImage();
}

} // namespace

// A desktop that places the windows itself (Wayland): the stored place is
// neither applied nor overwritten by whatever Qt reports there.
TEST(Desktop, WithoutWindowPositionsTheStoredPlaceIsKept)
{
    FakeEnvironment fake;
    fake.windowSystem = kWayland;
    WriteSettings(fake.settingsFile, "130\r\n140\r\n2\r\n2\r\n0\r\n0\r\n");
    {
        Mensor mensor(fake.environment(), SampleInstallation());
        EXPECT_NE(mensor.converter.pos(), QPoint(130, 140)) << "not moved there";
        mensor.start();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&mensor.converter));
        mensor.converter.move(5, 6); // what a compositor might report
        mensor.end();
        EXPECT_EQ(mensor.shutDown(), 0);
    }
    EXPECT_TRUE(ReadSettings(fake.settingsFile).startsWith("130\r\n140\r\n"));
}

// Where a mask would hide nothing, rolling up makes the window a strip of
// its own height; where the desktop cannot keep windows on top, Stay on Top
// says so instead of changing its caption to no effect.
TEST(Desktop, WithoutMasksRollUpChangesTheHeightAndStayOnTopIsOff)
{
    FakeEnvironment fake;
    fake.windowSystem = kWayland;
    Mensor mensor(fake.environment(), SampleInstallation());
    mensor.start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&mensor.converter));
    const QSize whole = mensor.converter.size();
    auto* roll = mensor.converter.findChild<QAbstractButton*>(QStringLiteral("ButtonRoll"));
    QTest::mouseClick(roll, Qt::LeftButton);
    EXPECT_EQ(mensor.converter.size(), QSize(whole.width(), 17));
    EXPECT_TRUE(mensor.converter.mask().isEmpty());
    QTest::mouseClick(roll, Qt::LeftButton);
    EXPECT_EQ(mensor.converter.size(), whole);

    auto* top = mensor.converter.findChild<QAbstractButton*>(QStringLiteral("ButtonTop"));
    EXPECT_FALSE(top->isEnabled());
    EXPECT_EQ(top->text(), "Stay on Top");
    EXPECT_TRUE(top->toolTip().contains("does not let programs keep their windows above"));
    EXPECT_EQ(top->geometry(), QRect(16, 608, 89, 27)) << "keeps its place";
    mensor.end();
    mensor.shutDown();
}

// Switched while the window is minimised, the help line and the about panel
// do what the click says, and run (or rest) accordingly once it shows again.
TEST(Desktop, ChromeSwitchedWhileMinimisedKeepsItsOwnState)
{
    FakeEnvironment fake;
    Mensor mensor(fake.environment(), SampleInstallation());
    mensor.start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&mensor.converter));
    const auto find = [&](const char* name) {
        return mensor.converter.findChild<QObject*>(QLatin1String(name));
    };
    auto* help = qobject_cast<QAbstractButton*>(find("ButtonHelp"));
    auto* about = qobject_cast<QAbstractButton*>(find("ButtonAbout"));
    auto* helpTimer = qobject_cast<QTimer*>(find("TimerHelp"));
    auto* aboutTimer = qobject_cast<QTimer*>(find("TimerAbout"));
    auto* helpLine = qobject_cast<QWidget*>(find("JLabelHelp"));
    help->click();
    ASSERT_TRUE(helpTimer->isActive());

    mensor.converter.setWindowState(Qt::WindowMinimized);
    help->click(); // as the keyboard or a screen reader's press would
    about->click();
    EXPECT_EQ(help->text(), "Show Help");
    EXPECT_FALSE(help->isChecked());
    EXPECT_TRUE(helpLine->isHidden());
    EXPECT_EQ(about->text(), "Hide About");
    EXPECT_FALSE(aboutTimer->isActive()) << "nobody sees it slide";

    mensor.converter.setWindowState(Qt::WindowNoState);
    ASSERT_TRUE(QTest::qWaitFor([&] { return aboutTimer->isActive(); }, 5000))
        << "the slide starts once the window shows";
    EXPECT_FALSE(helpTimer->isActive()) << "the hidden help stays stopped";
    help->click();
    EXPECT_EQ(help->text(), "Hide Help");
    EXPECT_TRUE(helpTimer->isActive());
    mensor.end();
    mensor.shutDown();
}

// Side windows are attached to the converter before they show, so the
// desktop places them over it and keeps them above it; none of them stays
// above the other programs.
TEST(Desktop, SideWindowsAreAttachedToTheConverter)
{
    FakeEnvironment fake;
    Mensor mensor(fake.environment(), SampleInstallation());
    mensor.start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&mensor.converter));
    QWindow* parentSeen = nullptr;
    fake.modal.onShow = [&](QDialog& window) {
        parentSeen = window.windowHandle()->transientParent();
    };
    for (QDialog* side :
         std::initializer_list<QDialog*>{&mensor.support, &mensor.note, &mensor.suggestion}) {
        SCOPED_TRACE(side->objectName().toStdString());
        parentSeen = nullptr;
        mensor.converter.presentSideWindow(*side);
        EXPECT_EQ(parentSeen, mensor.converter.windowHandle());
        EXPECT_FALSE(side->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    }
    mensor.end();
    mensor.shutDown();
}

// A dark desktop palette stays outside the skinned windows: the converter
// and the side windows look the same as with the style's own palette.
TEST(Desktop, DarkDesktopPaletteLeavesTheSkinAlone)
{
    const auto render = [] {
        FakeEnvironment fake; // a first start each time
        Mensor mensor(fake.environment(), SampleInstallation());
        QList<QImage> images{Rendering(mensor.converter)};
        for (QWidget* side :
             std::initializer_list<QWidget*>{&mensor.support, &mensor.note, &mensor.suggestion}) {
            side->show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(side));
            images << side->grab().toImage();
            side->hide();
        }
        mensor.end();
        mensor.shutDown();
        return images;
    };
    const QList<QImage> designed = render();
    const QPalette desktop = QApplication::palette();
    QPalette dark(QColor(0x30, 0x30, 0x30), QColor(0x20, 0x20, 0x20));
    dark.setColor(QPalette::Base, QColor(0x18, 0x18, 0x18));
    dark.setColor(QPalette::Text, QColor(0xEE, 0xEE, 0xEE));
    dark.setColor(QPalette::WindowText, QColor(0xEE, 0xEE, 0xEE));
    dark.setColor(QPalette::ButtonText, QColor(0xEE, 0xEE, 0xEE));
    QApplication::setPalette(dark);
    const QList<QImage> underDark = render();
    QApplication::setPalette(desktop);
    ASSERT_EQ(underDark.size(), designed.size());
    for (int i = 0; i < designed.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(underDark[i] == designed[i]) << "window " << i << " changed with the desktop";
    }
}

// Minimised, the converter runs no timer at all; shown again it is current
// at once.
TEST(Desktop, MinimisedConverterRunsNoTimer)
{
    FakeEnvironment fake;
    Mensor mensor(fake.environment(), SampleInstallation());
    mensor.start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&mensor.converter));
    auto* cycle = mensor.converter.findChild<QTimer*>(QStringLiteral("TimerProgress"));
    ASSERT_TRUE(cycle->isActive());
    mensor.converter.setWindowState(Qt::WindowMinimized);
    for (const QTimer* timer : mensor.converter.findChildren<QTimer*>())
        EXPECT_FALSE(timer->isActive()) << timer->objectName().toStdString();
    mensor.converter.setWindowState(Qt::WindowNoState);
    EXPECT_TRUE(QTest::qWaitFor([&] { return cycle->isActive(); }, 5000));
    mensor.converter.hide();
    EXPECT_FALSE(cycle->isActive());
    mensor.converter.show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return cycle->isActive(); }, 5000));
    mensor.end();
    mensor.shutDown();
}
