#include "app/mensor_app.h"
#include "converter/colors.h"
#include "converter/core/settings_file.h"
#include "converter/core/window_placement.h"
#include "tests/gui/fakes.h"
#include "widgets/glossy_button.h"
#include "widgets/glow_label.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <climits>
#include <gtest/gtest.h>
#include <memory>

using namespace mensor;
using namespace mensor::testing_support;

namespace {

QByteArray FileLines(std::initializer_list<const char*> lines)
{
    QByteArray bytes;
    for (const char* line : lines)
        bytes += QByteArray(line) + "\r\n";
    return bytes;
}

// A settings file in the fake environment's folder, and a converter started on it.
class SettingsWindowTest : public ::testing::Test
{
protected:
    void writeSettings(const QByteArray& bytes)
    {
        QFile file(fake.settingsFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QByteArray savedSettings() const
    {
        QFile file(fake.settingsFile);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    void start() { mensor = std::make_unique<Mensor>(fake.environment(), Installation{}); }
    // The end of a run: the settings are saved, then the windows go.
    void stop()
    {
        mensor->shutDown();
        mensor.reset();
    }

    template <class T> T* find(const char* name) const
    {
        return mensor->converter.findChild<T*>(QLatin1String(name));
    }

    int selectedRow(const char* list) const
    {
        const auto items = find<QListWidget>(list)->selectedItems();
        return items.isEmpty() ? -1 : find<QListWidget>(list)->row(items.front());
    }

    FakeEnvironment fake;
    std::unique_ptr<Mensor> mensor;
};

} // namespace

TEST_F(SettingsWindowTest, FirstStartCreatesTheFileAndShutdownRewritesIt)
{
    start();
    const QPoint centre = mensor->converter.screen()->geometry().center();
    EXPECT_EQ(savedSettings(), FileLines({QByteArray::number(centre.x() + 1 - 202).constData(),
                                          QByteArray::number(centre.y() + 1 - 324).constData(), "0",
                                          "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "",
                                          "", "(my e-mail address)", "0"}));
    EXPECT_EQ(mensor->converter.usage().CurrentCategory, mcNone);
    EXPECT_TRUE(fake.modal.errors.isEmpty());

    mensor->start(); // a shown window saves where it is
    find<QRadioButton>("RadioButtonLiquids")->click();
    find<QListWidget>("ListBoxFrom")->setCurrentRow(13);
    find<QScrollBar>("ScrollBarExactness")->setValue(3);
    mensor->converter.move(40, 50);
    stop();
    EXPECT_EQ(savedSettings(),
              FileLines({"40", "50", "3", "3", "13", "-1", "0", "0", "1", "0", "0", "0", "0", "0",
                         "$00004F4F", "$0082FFD7", "(my e-mail address)", "3"}));
}

TEST_F(SettingsWindowTest, RestoresAndPrefersTheMostUsedCategory)
{
    writeSettings(FileLines({"30", "40", "2", "2", "3", "7", "100", "0", "0", "0", "0", "0", "0",
                             "0", "$00FF0000", "$000000FF", "reader@example.org", "4"}));
    start();
    EXPECT_EQ(mensor->converter.pos(), QPoint(30, 40));
    EXPECT_EQ(mensor->converter.usage().CurrentCategory, mcAreas);
    EXPECT_EQ(mensor->converter.usage().Count(mcAreas), 101);
    EXPECT_EQ(mensor->converter.usage().Count(mcDistances), 1);
    EXPECT_TRUE(find<QRadioButton>("RadioButtonAreas")->isChecked());
    EXPECT_EQ(find<QListWidget>("ListBoxFrom")->count(), 20) << "selections go to the Areas lists";
    EXPECT_EQ(selectedRow("ListBoxFrom"), 3);
    EXPECT_EQ(selectedRow("ListBoxTo"), 7);
    EXPECT_EQ(find<QScrollBar>("ScrollBarExactness")->value(), 4);
    EXPECT_EQ(mensor->converter.theme().background, 0x00FF0000u);
    EXPECT_EQ(mensor->converter.theme().glow, 0x000000FFu);
    EXPECT_EQ(mensor->support.palette().color(QPalette::Window), QColor(0, 0, 0xFF));
    EXPECT_EQ(mensor->converter.rememberedAddress(), "reader@example.org");
    EXPECT_EQ(mensor->converter.restoredCategory(), mcDistances);
}

TEST_F(SettingsWindowTest, OutOfRangeValuesAreClampedOrIgnored)
{
    writeSettings(FileLines({"30", "40", "0", "0", "99", "99", "0", "0", "0", "0", "0", "0", "0",
                             "0", "$0082ffd7", "nonsense", "", "77"}));
    start();
    EXPECT_EQ(mensor->converter.usage().CurrentCategory, mcNone) << "category 0 restores nothing";
    EXPECT_EQ(find<QScrollBar>("ScrollBarExactness")->value(), 10);
    EXPECT_EQ(mensor->converter.theme().background, 0x0082FFD7u) << "theme restored all the same";
    EXPECT_EQ(mensor->converter.theme().glow, DefaultThemeGlow);

    writeSettings(FileLines({"30", "40", "9", "9", "99", "-5"}));
    start();
    EXPECT_EQ(mensor->converter.usage().CurrentCategory, mcNone)
        << "an unknown category selects nothing";

    writeSettings(FileLines({"30", "40", "5", "5", "99", "-5"}));
    start();
    EXPECT_EQ(mensor->converter.usage().CurrentCategory, mcWeights);
    EXPECT_EQ(selectedRow("ListBoxFrom"), -1) << "an index past the end selects nothing";
    EXPECT_EQ(selectedRow("ListBoxTo"), -1);
}

TEST_F(SettingsWindowTest, AWindowPlacedOffEveryScreenComesBackToTheCentre)
{
    writeSettings(FileLines({"2147483647", "-2147483648"}));
    start();
    const QRect screen = mensor->converter.screen()->geometry();
    EXPECT_TRUE(screen.intersects(mensor->converter.frameGeometry()));
}

TEST(WindowPlace, TitleBarMustShowFortyByEightPixelsOnOneScreen)
{
    const QRect left(0, 0, 1920, 1040);
    const QRect right(1920, 0, 1280, 1024);
    const QRect lower(1920, 300, 1280, 1024);
    const struct
    {
        const char* name;
        int left, top, width;
        QList<QRect> screens;
        bool reachable;
    } cases[] = {
        {"inside", 100, 100, 404, {left}, true},
        {"40 pixels left of the left edge", -364, 100, 404, {left}, true},
        {"39 pixels left of the left edge", -365, 100, 404, {left}, false},
        {"40 pixels off the right edge", 1880, 100, 404, {left}, true},
        {"39 pixels off the right edge", 1881, 100, 404, {left}, false},
        {"8 rows below the top edge", 100, -12, 404, {left}, true},
        {"7 rows below the top edge", 100, -13, 404, {left}, false},
        {"8 rows above the bottom edge", 100, 1032, 404, {left}, true},
        {"7 rows above the bottom edge", 100, 1033, 404, {left}, false},
        {"narrower than 40 pixels", 100, 100, 39, {left}, false},
        {"far away", 100000, -100000, 404, {left}, false},
        {"largest place", INT_MAX, INT_MAX, 404, {left}, false},
        {"smallest place", INT_MIN, INT_MIN, 404, {left}, false},
        {"right end past the largest place", INT_MAX - 100, 0, 404, {left}, false},
        {"mixed extremes", INT_MIN, INT_MAX, 404, {left}, false},
        {"widest bar from the smallest place", INT_MIN, 0, INT_MAX, {left}, false},
        {"on the second screen", 2500, 100, 404, {left, right}, true},
        {"across both screens", 1900, 100, 404, {left, right}, true},
        {"30 pixels on each screen", 1890, 100, 60, {left, right}, false},
        {"above a lower second screen", 2500, 100, 404, {left, lower}, false},
        {"no screen", 100, 100, 404, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TitleBarReachable(c.left, c.top, c.width, 20, c.screens), c.reachable);
    }
}

TEST_F(SettingsWindowTest, AMissingConfigurationFolderIsCreated)
{
    fake.settingsFile = fake.folder.filePath("config/Veltrana/Mensor2.ini");
    start();
    EXPECT_TRUE(fake.modal.errors.isEmpty()) << fake.modal.errors.join(u'\n').toStdString();
    EXPECT_EQ(savedSettings().count('\n'), 18) << "created at the start";
}

TEST_F(SettingsWindowTest, TimeCategoryShowsTheNoteBeforeTheWindow)
{
    writeSettings(FileLines({"30", "40", "7", "7", "0", "1"}));
    start();
    EXPECT_EQ(mensor->converter.usage().CurrentCategory, mcTime);
    EXPECT_EQ(find<QListWidget>("ListBoxFrom")->count(), 29);
    mensor->start();
    EXPECT_EQ(fake.modal.shown, QStringList{"TDelta"});
    EXPECT_EQ(mensor->note.palette().color(QPalette::Window), QColor(0x4F, 0x4F, 0x00));
}

TEST_F(SettingsWindowTest, BadNumberIsReportedAndNothingApplied)
{
    const QByteArray bad = FileLines({"30", "40", "2", "2", "3", "7", "11", "12", "oops", "0"});
    writeSettings(bad);
    start();
    // The designed text first, then which file and line to mend, and where
    // the file as it was is kept, since the end of the run writes over it.
    const QString kept = fake.settingsFile + ".unreadable";
    EXPECT_EQ(fake.modal.errors, QStringList{"Invalid numeric input\n\nSettings file: " +
                                             QDir::toNativeSeparators(fake.settingsFile) +
                                             ", line 9\nThe file as it was is kept in: " +
                                             QDir::toNativeSeparators(kept)});
    EXPECT_EQ(mensor->converter.usage().CurrentCategory, mcNone);
    EXPECT_EQ(mensor->converter.theme().background, DefaultThemeBackground);
    mensor->start();
    EXPECT_TRUE(fake.modal.shown.isEmpty());
    stop();
    // Counts read before the bad line are written back; the rest from the window.
    EXPECT_TRUE(savedSettings().contains("\r\n11\r\n12\r\n0\r\n")) << savedSettings().constData();
    QFile copy(kept);
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), bad);
}

TEST_F(SettingsWindowTest, DamagedFilesNeverLeaveTheWindowUnusable)
{
    QByteArray garbage(1 << 20, '\0');
    for (int i = 0; i < garbage.size(); ++i)
        garbage[i] = static_cast<char>((static_cast<unsigned>(i) * 7919u) % 256u);
    const struct
    {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"binary garbage", garbage},
        {"huge numbers", FileLines({"99999999999999999999", "1"})},
        {"negative numbers", FileLines({"-5000", "-5000", "-3", "-3", "-1", "-1", "-9", "-9", "-9",
                                        "-9", "-9", "-9", "-9", "-9", "", "", "", "-4"})},
        {"invalid UTF-8 texts",
         FileLines({"1", "1", "2", "2", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0",
                    "\xFF\xFE", "\xC3", "\xED\xA0\x80", "2"})},
        {"one endless address line",
         FileLines({"1", "1", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "", ""}) +
             QByteArray(8 << 20, 'a')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fake.modal.errors.clear();
        writeSettings(c.bytes);
        start();
        mensor->start();
        find<QRadioButton>("RadioButtonDistances")->click();
        find<QListWidget>("ListBoxFrom")->setCurrentRow(33);
        find<QListWidget>("ListBoxTo")->setCurrentRow(55);
        find<QScrollBar>("ScrollBarExactness")->setValue(2);
        mensor->converter.tick();
        EXPECT_EQ(find<QLineEdit>("EditTo")->text(), "35.52");
        EXPECT_LE(mensor->converter.rememberedAddress().size(), kLongestSettingsText);
    }
}

TEST_F(SettingsWindowTest, SparseHundredMegabyteFileReadsAsEmpty)
{
    {
        QFile file(fake.settingsFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(100 << 20)); // all zero bytes, which read as blanks
    }
    start();
    EXPECT_TRUE(fake.modal.errors.isEmpty());
    EXPECT_EQ(mensor->converter.usage().CurrentCategory, mcNone);
    EXPECT_TRUE(mensor->converter.rememberedAddress().isEmpty());
}

TEST_F(SettingsWindowTest, ColourButtonsPickAndRestoreTheTheme)
{
    writeSettings(FileLines({"30", "40", "0", "0", "0", "0"})); // no colours: the defaults
    start();
    mensor->start();
    fake.colors.answers = {QColor(0x10, 0x20, 0x30), std::nullopt, QColor(0xAA, 0xBB, 0xCC)};

    QTest::mouseClick(find<QAbstractButton>("ButtonColor1"), Qt::LeftButton);
    EXPECT_EQ(mensor->converter.theme().background, RgbColor(0x10, 0x20, 0x30));
    EXPECT_EQ(fake.colors.openedWith.back(), QColor(0xD7, 0xFF, 0x82))
        << "after start-up the dialog holds the glow colour";
    for (QWidget* side :
         std::initializer_list<QWidget*>{&mensor->support, &mensor->note, &mensor->suggestion})
        EXPECT_EQ(side->palette().color(QPalette::Window), QColor(0x10, 0x20, 0x30));
    EXPECT_EQ(mensor->converter.palette().color(QPalette::Window), QColor(0x10, 0x20, 0x30));

    QTest::mouseClick(find<QAbstractButton>("ButtonColor2"), Qt::LeftButton); // cancelled
    EXPECT_EQ(mensor->converter.theme().glow, DefaultThemeGlow);
    EXPECT_EQ(fake.colors.openedWith.back(), QColor(0x10, 0x20, 0x30));

    QTest::mouseClick(find<QAbstractButton>("ButtonColor2"), Qt::LeftButton);
    EXPECT_EQ(mensor->converter.theme().glow, RgbColor(0xAA, 0xBB, 0xCC));

    QTest::mouseClick(find<QAbstractButton>("ButtonRestoreColor"), Qt::LeftButton);
    EXPECT_EQ(mensor->converter.theme().background, DefaultThemeBackground);
    EXPECT_EQ(mensor->converter.theme().glow, DefaultThemeGlow);
    EXPECT_EQ(mensor->support.palette().color(QPalette::Window), QColor(0x4F, 0x4F, 0x00));
    QTest::mouseClick(find<QAbstractButton>("ButtonColor1"), Qt::LeftButton);
    EXPECT_EQ(fake.colors.openedWith.back(), QColor(0xAA, 0xBB, 0xCC))
        << "restoring leaves the dialog's colour alone";
}

TEST_F(SettingsWindowTest, SystemColourIsKeptForTheRunAndSavedByIndex)
{
    writeSettings(FileLines({"30", "40", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0",
                             "$8000000F", "", "", "0"}));
    start();
    EXPECT_EQ(mensor->converter.theme().background, clBtnFace);
    EXPECT_EQ(mensor->converter.palette().color(QPalette::Window), ToQColor(clBtnFace));
    stop();
    EXPECT_TRUE(savedSettings().contains("\r\n$0000000F\r\n$0082FFD7\r\n"));
}

TEST_F(SettingsWindowTest, ALaterStartAppliesTheTheme)
{
    writeSettings(FileLines({"30", "40", "0", "0", "0", "0"})); // no colours: the default theme
    start();
    EXPECT_EQ(find<GlowLabel>("GlowLabel2")->textColor(), QColor(0x3A, 0x3A, 0x00));
    EXPECT_EQ(find<GlossyButton>("ButtonExit")->color(), QColor(0x8C, 0x33, 0x00));
}
