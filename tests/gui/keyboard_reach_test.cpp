// Everything the pointer reaches, the keyboard reaches too: the title-bar
// buttons with a visible focus, Enter on the painted buttons, nothing hidden
// under the about picture or a rolled-up window, and measures found by name.
#include "converter/chrome/about_panel.h"
#include "converter/chrome/title_bar_chrome.h"
#include "side/support_window.h"
#include "tests/gui/help_about_fixture.h"
#include "tests/gui/mail_window_fixture.h"
#include "widgets/flat_color_button.h"
#include "widgets/glossy_button.h"
#include "widgets/title_button.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <map>
#include <set>

using namespace mensor;
using namespace mensor::testing_support;

namespace {

// Title bar buttons by object name. ButtonMessage belongs to the group here, but rolling the
// window up hides it, which leaves six of these seven for the rolled-up test.
const QStringList kTitleBarGroup{"ButtonMessage", "ButtonRoll",         "ButtonColor1",
                                 "ButtonColor2",  "ButtonRestoreColor", "ButtonMinimize",
                                 "ButtonClose"};

QString FocusName()
{
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
}

// The controls Tab visits from `start` until it comes back to it.
QStringList TabRound(QWidget* start)
{
    start->setFocus(Qt::TabFocusReason);
    // The first entry is the control that really holds the focus: had `start` refused it, the list
    // would begin with another name.
    QStringList visited{FocusName()};
    // At most 60 Tabs, so a round that never gets back to `start` still ends. The list then holds
    // 61 names, which a comparison with the expected stops shows.
    for (int i = 0; i < 60; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (QApplication::focusWidget() == start)
            break;
        visited << FocusName();
    }
    return visited;
}

// Whether the button looks different with the keyboard focus on it.
bool ShowsFocus(QWidget* button)
{
    // The plain picture needs the focus gone first, or a button that already had it would be
    // compared with itself. The button keeps the focus afterwards, which makes it the focused one
    // when the mail test sends its Enter.
    button->clearFocus();
    const QImage plain = button->grab().toImage();
    button->setFocus(Qt::TabFocusReason);
    // Tells a button that refused the focus from one that took it without looking any different.
    EXPECT_TRUE(button->hasFocus()) << button->objectName().toStdString();
    return button->grab().toImage() != plain;
}

class KeyboardReachTest : public HelpAboutTest
{
protected:
    void SetUp() override
    {
        HelpAboutTest::SetUp();
        // Only the active window has a focus widget. Until the window is active, setFocus() does
        // not show up in QApplication::focusWidget(), so the wait comes before any test body; a
        // failed wait skips the body.
        converter->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(converter.get()));
    }

    TitleBarChrome& chrome() const { return *converter->findChild<TitleBarChrome*>(); }

    // Shown or not, for every widget of the window.
    std::map<QString, bool> shown() const
    {
        std::map<QString, bool> states;
        // Visibility here includes the parents: a control in a hidden group counts as hidden too.
        // Widgets without an object name have no key of their own and are left out.
        for (const QWidget* widget : converter->findChildren<QWidget*>()) {
            if (!widget->objectName().isEmpty())
                states[widget->objectName()] = widget->isVisible();
        }
        return states;
    }
};

} // namespace

TEST_F(KeyboardReachTest, TitleBarButtonsShowWhereTheFocusIs)
{
    for (const QString& name : kTitleBarGroup)
        EXPECT_TRUE(ShowsFocus(find<QWidget>(name.toLatin1().constData()))) << name.toStdString();

    FakeLinks links;
    SupportWindow support(SampleInstallation(), links);
    support.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&support));
    auto* close = support.findChild<QWidget*>(QStringLiteral("ButtonClose"));
    EXPECT_TRUE(TabRound(close).size() > 1) << "Tab leaves and comes back";
    EXPECT_TRUE(ShowsFocus(close)) << "the support window's close button";
}

TEST_F(MailWindowTest, TheFocusedSendButtonShowsItAndEnterSendsOnce)
{
    window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    fill(Proposal());
    window().checkSendAllowed();
    EXPECT_TRUE(ShowsFocus(sendButton()));

    QTest::keyClick(sendButton(), Qt::Key_Return);
    // Exactly one: none would mean that Enter was ignored, two that the focused button and the
    // default button both acted on it.
    EXPECT_EQ(fake.mail.submissions.size(), 1);
    EXPECT_TRUE(window().isVisible()) << "not closed by the default button";
}

// Each kind of painted button in a dialog whose default button would take
// an Enter that the focused button leaves alone.
TEST(PaintedButtonKeys, EnterReturnAndSpacePressTheFocusedButtonOnce)
{
    QDialog dialog;
    auto* fallback = new QPushButton(QStringLiteral("Default"), &dialog);
    fallback->setDefault(true);
    const struct
    {
        const char* kind;
        QAbstractButton* button;
    } rows[] = {
        {"title button", new TitleButton(&dialog)},
        {"glossy button", new GlossyButton(&dialog)},
        {"flat colour button", new FlatColorButton(&dialog)},
    };
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    // Never cleared, so it adds up over all nine pairs of button and key: one stray click on the
    // default button fails every check after it.
    QSignalSpy defaults(fallback, &QAbstractButton::clicked);

    for (const auto& row : rows) {
        row.button->setFocusPolicy(Qt::TabFocus);
        row.button->setFocus(Qt::TabFocusReason);
        QSignalSpy clicks(row.button, &QAbstractButton::clicked);
        for (Qt::Key key : {Qt::Key_Enter, Qt::Key_Return, Qt::Key_Space}) {
            SCOPED_TRACE(std::string(row.kind) + " " + QKeySequence(key).toString().toStdString());
            clicks.clear();
            // Qt reports Enter as the key of the number pad, with this modifier, and Return as the
            // main key.
            const Qt::KeyboardModifiers modifiers =
                key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
            QTest::keyPress(row.button, key, modifiers);
            // Held down: the repeats press nothing more.
            for (int repeat = 0; repeat < 3; ++repeat) {
                // The last argument marks the event as an auto-repeat. One press, three of these
                // and one release must add up to a single click, whether a button acts on the
                // press or on the release.
                QKeyEvent press(QEvent::KeyPress, key, modifiers, QString(), true);
                QApplication::sendEvent(row.button, &press);
            }
            QTest::keyRelease(row.button, key, modifiers);
            EXPECT_EQ(clicks.size(), 1);
            EXPECT_EQ(defaults.size(), 0);
            EXPECT_TRUE(dialog.isVisible());
        }
    }
}

TEST_F(KeyboardReachTest, WithTheAboutPanelOpenTabReachesOnlyWhatStaysInSight)
{
    const QStringList closed = TabRound(find<QWidget>("EditFrom"));
    find<QWidget>("ListBoxFrom")->setFocus(Qt::TabFocusReason);
    about().toggleAbout(); // as if clicked, without moving the focus
    // 29 steps take the panel all the way. Three steps are 60 pixels and the last five are 100, so
    // each step moves it 20.
    slide(29);
    EXPECT_EQ(FocusName(), "ButtonAbout") << "out from under the picture";

    const QStringList open = TabRound(find<QWidget>("ButtonAbout"));
    // The about text itself is a stop too, for its words.
    const std::set<QString> inSight{
        "ImageAbout",   "LabelURL_QX",        "LabelEMAIL_RW",  "LabelURL_PP1",
        "LabelURL_PP2", "ButtonTop",          "ButtonHelp",     "ButtonAbout",
        "ButtonExit",   "ButtonMessage",      "ButtonRoll",     "ButtonColor1",
        "ButtonColor2", "ButtonRestoreColor", "ButtonMinimize", "ButtonClose"};
    // Compared as sets, so the order is free, but a stop too many fails as surely as one too few.
    EXPECT_EQ(std::set<QString>(open.begin(), open.end()), inSight)
        << open.join(u' ').toStdString();

    // On the way up, 100 pixels left: the links that ride in view, and the
    // controls below the panel's edge.
    click("ButtonAbout");
    slide(24);
    const QStringList partly = TabRound(find<QWidget>("ButtonAbout"));
    EXPECT_TRUE(partly.contains("LabelURL_PP2")) << partly.join(u' ').toStdString();
    EXPECT_FALSE(partly.contains("LabelURL_QX")) << "above the panel's top";
    EXPECT_FALSE(partly.contains("EditFrom")) << "still under the picture";
    EXPECT_TRUE(partly.contains("ListBoxFrom")) << "in sight again";

    slide(5);
    EXPECT_EQ(TabRound(find<QWidget>("EditFrom")), closed) << "all back once it is closed";
}

TEST_F(KeyboardReachTest, RolledUpOnlyTheTitleBarTakesTheFocus)
{
    click("ButtonHelp"); // the help line shows, the about panel and paste pair do not
    const std::map<QString, bool> before = shown();
    // EditFrom is about to be hidden, so the roll happens while the focus is on a control that
    // cannot keep it.
    find<QWidget>("EditFrom")->setFocus(Qt::TabFocusReason);

    click("ButtonRoll");
    ASSERT_TRUE(chrome().rolled());
    for (const char* name : {"GroupBoxFrom", "EditFrom", "ListBoxTo", "ButtonTop", "ButtonExit",
                             "ButtonMessage", "JLabelHelp", "GlowLabel2"})
        EXPECT_FALSE(find<QWidget>(name)->isVisible()) << name;
    const QStringList rolled = TabRound(find<QWidget>("ButtonRoll"));
    for (const QString& name : rolled)
        EXPECT_TRUE(kTitleBarGroup.contains(name)) << name.toStdString();
    EXPECT_EQ(rolled.size(), 6) << "all of the title bar but the envelope below it";

    click("ButtonRoll");
    EXPECT_EQ(shown(), before) << "everything as it was";
}

TEST_F(KeyboardReachTest, AboutPanelSlidingWhileRolledUpEndsWhereItWent)
{
    // Both rows start with the panel closed. The first rolls up with 26 of 29 steps still to go,
    // the second after turning back from 60 pixels.
    const struct
    {
        const char* name;
        int clicks; // on Show About, 60 pixels into the opening
        bool open;
    } rows[] = {{"opening", 1, true}, {"closing", 2, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        click("ButtonAbout");
        slide(3);
        if (row.clicks == 2)
            click("ButtonAbout");
        click("ButtonRoll");
        // More steps than either row has left, so the slide finishes while the panel is out of
        // sight.
        slide(29);
        EXPECT_FALSE(find<QWidget>("PanelAbout")->isVisible());
        click("ButtonRoll");
        EXPECT_EQ(find<QWidget>("PanelAbout")->isVisible(), row.open);
        EXPECT_EQ(find<QWidget>("LabelURL_PP2")->isVisible(), row.open);
        // Only the first row ends open; closing it here gives the second its closed start.
        if (row.open) {
            click("ButtonAbout");
            slide(29);
        }
    }
}

// --- Type-ahead in the measure lists ---

struct TypeAheadRow
{
    const char* name;
    const char* typed;
    const char* found;  // the selected entry afterwards
    bool fresh = false; // in a list without a selection, else from "Rome: Actus"
};

// GoogleTest calls this to print the parameter in its messages, where it would otherwise dump the
// raw bytes.
void PrintTo(const TypeAheadRow& row, std::ostream* out)
{
    *out << row.name;
}

class TypeAheadTest : public ConverterTest, public ::testing::WithParamInterface<TypeAheadRow>
{
protected:
    void SetUp() override
    {
        ConverterTest::SetUp();
        converter->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(converter.get()));
        // Quick typing, however slowly the machine delivers the keys.
        m_interval = QApplication::keyboardInputInterval();
        // In milliseconds: a minute between keys still counts as one search, so "stadion" is not
        // cut into single letters.
        QApplication::setKeyboardInputInterval(60000);
    }
    // The interval belongs to the whole application and would carry over to later tests in the
    // same process.
    void TearDown() override { QApplication::setKeyboardInputInterval(m_interval); }

    int m_interval = 0;
};

TEST_P(TypeAheadTest, TypingFindsAMeasureByItsName)
{
    const TypeAheadRow& row = GetParam();
    // Choosing a category gives a list with nothing selected, the start for "egypt"; the other
    // rows begin on "Rome: Actus".
    if (row.fresh)
        click("RadioButtonDistances");
    else
        showActusInMeters();
    QListWidget* list = find<QListWidget>("ListBoxFrom");
    list->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(list, QString::fromUtf8(row.typed));
    const QList<QListWidgetItem*> selected = list->selectedItems();
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(selected.front()->text(), QString::fromUtf8(row.found));
    // Qt keeps the current item apart from the selection, and the arrow keys go on from the
    // current one.
    EXPECT_EQ(list->currentItem(), selected.front());
}

// A search may match the part after the colon, a later word in it or the entry from its start:
// "pes", "mile" and "rome: p" each find a row. "xq" matches nothing and must leave "Rome: Actus"
// selected.
INSTANTIATE_TEST_SUITE_P(
    Measures, TypeAheadTest,
    ::testing::Values(TypeAheadRow{"OwnName", "pes", "Rome: Pes / Pes Monetalis"},
                      TypeAheadRow{"RoundFromTheTop", "stadion", "Greece: Stadion"},
                      TypeAheadRow{"UpperCase", "STADION", "Greece: Stadion"},
                      TypeAheadRow{"WordOfTheName", "mile", "Today: British Mile"},
                      TypeAheadRow{"WithoutAccents", "pechys b", "Greece: Pēchys Basilēïos"},
                      TypeAheadRow{"WholeEntry", "rome: p", "Rome: Palmus"},
                      TypeAheadRow{"SameLetterSteps", "ddd", "Rome: Dupondius"},
                      TypeAheadRow{"NoMatchKeepsTheSelection", "xq", "Rome: Actus"},
                      TypeAheadRow{"FreshListFromTheTop", "egypt", "Egypt: Djeba", true}),
    [](const ::testing::TestParamInfo<TypeAheadRow>& info) { return info.param.name; });
