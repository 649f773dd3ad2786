/*
 * Drives the converter window with key events and reads back where the focus, the selection and
 * the values went. The fixture makes the window active before each of its tests, because nothing
 * holds the keyboard focus in an inactive one; the tests then send their keys to the focused
 * widget or to a named list. Tab order, spoken names, arrow keys, type-ahead and the Reset
 * shortcut are tested from states set up by clicks, typed values and ticks. The folding test uses
 * no window: it compares the shared name matcher with Qt's own Unicode folding.
 */
#include "app/mensor_app.h"
#include "conversion/name_match.h"
#include "converter/category_lists.h"
#include "converter/keyboard.h"
#include "tests/core/name_match_cases.h"
#include "tests/gui/converter_fixture.h"
#include "widgets/focus_ring.h"

#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QRadioButton>
#include <QTranslator>
#include <map>
#include <string>

using namespace mensor;
using namespace mensor::testing_support;

namespace {

class KeyboardTest : public ConverterTest
{
protected:
    void SetUp() override
    {
        ConverterTest::SetUp();
        converter->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(converter.get()));
    }

    QString focused() const
    {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    }

    // The controls Tab visits from the input field until it comes back.
    QStringList tabWalk() const
    {
        QWidget* edit = find<QWidget>("EditFrom");
        edit->setFocus(Qt::TabFocusReason);
        QStringList visited{focused()};
        // Ends after 30 Tabs even if the field is never reached again; the longest order expected
        // below has 23 stops.
        for (int i = 0; i < 30; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            if (QApplication::focusWidget() == edit)
                break;
            visited << focused();
        }
        return visited;
    }
};

} // namespace

TEST_F(KeyboardTest, TabRunsThroughTheGroupsInReadingOrderWithOneStopForTheCategories)
{
    EXPECT_EQ(
        tabWalk(),
        QStringList({"EditFrom", "ButtonResetFrom", "RadioButtonAreas", "ListBoxFrom", "EditTo",
                     "ScrollBarExactness", "ListBoxTo", "ButtonTop", "ButtonHelp", "ButtonAbout",
                     "ButtonExit", "ButtonMessage", "ButtonColor1", "ButtonColor2",
                     "ButtonRestoreColor", "ButtonRoll", "ButtonMinimize", "ButtonClose"}))
        << "the disabled result buttons are skipped; the title bar comes last";

    showActusInMeters();
    // A result enables the four buttons that work on it, and the number on the clipboard brings
    // the paste button at the next tick: 18 stops become 23.
    fake.clipboard.content = QStringLiteral("7");
    tick();
    EXPECT_EQ(tabWalk(), QStringList({"EditFrom",           "ButtonMemoryPaste",
                                      "ButtonResetFrom",    "RadioButtonDistances",
                                      "ListBoxFrom",        "EditTo",
                                      "ButtonTransferTo",   "ButtonCopyTo",
                                      "ButtonResetTo",      "ButtonViceVersoTo",
                                      "ScrollBarExactness", "ListBoxTo",
                                      "ButtonTop",          "ButtonHelp",
                                      "ButtonAbout",        "ButtonExit",
                                      "ButtonMessage",      "ButtonColor1",
                                      "ButtonColor2",       "ButtonRestoreColor",
                                      "ButtonRoll",         "ButtonMinimize",
                                      "ButtonClose"}))
        << "Tab lands on the checked category";
}

// What a screen reader announces for a control.
QString SpokenName(QWidget* widget)
{
    // Null for a widget Qt cannot describe to a screen reader, which then counts as nameless.
    // Trimming makes a name of blanks count as none too. Qt keeps the interface, so it is not
    // deleted here.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name).trimmed() : QString();
}

TEST_F(KeyboardTest, EveryControlTabReachesHasAName)
{
    showActusInMeters();
    fake.clipboard.content = QStringLiteral("7");
    tick(); // the result and paste buttons become reachable too
    QWidget* edit = find<QWidget>("EditFrom");
    edit->setFocus(Qt::TabFocusReason);
    QStringList visited;
    for (int i = 0; i < 30; ++i) {
        QWidget* control = QApplication::focusWidget();
        visited << control->objectName();
        EXPECT_FALSE(SpokenName(control).isEmpty()) << control->objectName().toStdString();
        QTest::keyClick(control, Qt::Key_Tab);
        if (QApplication::focusWidget() == edit)
            break;
    }
    // Guards against a round that ends early and so checks next to nothing; this same state gives
    // 23 stops in the tab order test.
    EXPECT_GE(visited.size(), 15) << visited.join(u' ').toStdString();
    EXPECT_EQ(SpokenName(edit), "Enter a Value:") << "called by its label";
}

TEST_F(KeyboardTest, EveryControlOfEveryWindowHasAName)
{
    Mensor mensor(fake.environment(), SampleInstallation());
    for (QWidget* window : std::initializer_list<QWidget*>{&mensor.converter, &mensor.support,
                                                           &mensor.note, &mensor.suggestion}) {
        for (QWidget* widget : window->findChildren<QWidget*>()) {
            // Buttons count even when Tab passes them by, as it does the categories that are not
            // checked.
            const bool control =
                (widget->focusPolicy() & Qt::TabFocus) || qobject_cast<QAbstractButton*>(widget);
            // Asks whether the widget would show once its window does. This test calls no show(),
            // and isVisible() is false for everything in a hidden window, so it would leave
            // nothing to check.
            if (control && widget->isVisibleTo(window)) {
                EXPECT_FALSE(SpokenName(widget).isEmpty())
                    << window->objectName().toStdString() << " "
                    << widget->objectName().toStdString();
            }
        }
    }
}

// The arrows step through the seven categories in reading order, as "n of 7"
// says, whatever the two-column layout, and round at the ends.
TEST_F(KeyboardTest, ArrowKeysMoveWithinTheCategoryGroup)
{
    // In reading order Areas is first, Liquids third, Financial fourth and Temperature seventh, so
    // Down from Liquids goes to the fourth. Right acts like Down and Left like Up; Down from the
    // seventh and Up from the first cross the ends.
    const struct
    {
        const char* from;
        Qt::Key key;
        const char* to;
        TMeasureCategory category;
    } rows[] = {
        {"RadioButtonLiquids", Qt::Key_Down, "RadioButtonFinancial", mcFinancial},
        {"RadioButtonFinancial", Qt::Key_Down, "RadioButtonWeights", mcWeights},
        {"RadioButtonDry", Qt::Key_Right, "RadioButtonTemperature", mcTemperature},
        {"RadioButtonTemperature", Qt::Key_Down, "RadioButtonAreas", mcAreas},
        {"RadioButtonAreas", Qt::Key_Up, "RadioButtonTemperature", mcTemperature},
        {"RadioButtonWeights", Qt::Key_Left, "RadioButtonFinancial", mcFinancial},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.from);
        click(row.from);
        find<QWidget>(row.from)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), row.key);
        EXPECT_EQ(focused(), QLatin1String(row.to));
        EXPECT_TRUE(find<QRadioButton>(row.to)->isChecked());
        // Moving the focus and the check mark is not enough: the category in use must have changed
        // with them.
        EXPECT_EQ(converter->usage().CurrentCategory, row.category);
    }
    // Down from the first goes through all seven, the hidden Time left out.
    click("RadioButtonAreas");
    find<QWidget>("RadioButtonAreas")->setFocus(Qt::TabFocusReason);
    QStringList walk{focused()};
    for (int step = 0; step < 7; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        walk << focused();
    }
    EXPECT_EQ(walk, QStringList({"RadioButtonAreas", "RadioButtonDistances", "RadioButtonLiquids",
                                 "RadioButtonFinancial", "RadioButtonWeights", "RadioButtonDry",
                                 "RadioButtonTemperature", "RadioButtonAreas"}));
}

TEST_F(KeyboardTest, FirstArrowKeyInAFreshListSelectsTheFirstEntry)
{
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_PageDown}) {
        SCOPED_TRACE(QKeySequence(key).toString().toStdString());
        // The detour through Areas gives each key a Distances list without a selection, where the
        // key before had selected the first entry.
        click("RadioButtonAreas");
        click("RadioButtonDistances");
        QListWidget* list = find<QListWidget>("ListBoxFrom");
        list->setFocus(Qt::TabFocusReason);
        QTest::keyClick(list, key);
        // Even Page Down stops at the first entry, since there is no selection to move on from.
        EXPECT_EQ(selectedRow("ListBoxFrom"), 0);
    }
    QTest::keyClick(find<QListWidget>("ListBoxFrom"), Qt::Key_Down);
    EXPECT_EQ(selectedRow("ListBoxFrom"), 1) << "then the keys move on as usual";
}

// The table the command line is tested with, typed into the window's list
// showing its names: the same text finds the same measure in both.
TEST_F(KeyboardTest, TypeAheadFindsWhatTheSharedTableSays)
{
    const int interval = QApplication::keyboardInputInterval();
    click("RadioButtonDistances");
    QListWidget* list = find<QListWidget>("ListBoxFrom");
    list->setFocus(Qt::TabFocusReason);
    for (const NameCase& c : kNameCases) {
        SCOPED_TRACE(c.name);
        // The real entries give way to those of the table, while the list keeps its own key
        // handling.
        list->clear();
        for (std::string_view name : c.names)
            list->addItem(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
        list->clearSelection();
        list->setCurrentRow(c.selected);
        const QString typed =
            QString::fromUtf8(c.typed.data(), static_cast<qsizetype>(c.typed.size()));
        for (qsizetype i = 0; i < typed.size(); ++i) {
            // The first key starts a search of its own; the others follow
            // quickly, however slowly the machine delivers them.
            QApplication::setKeyboardInputInterval(i == 0 ? 0 : 60000);
            // Qt's key codes for letters are their capitals in Unicode: "a" is sent as Key_A,
            // 0x41, with the text "a" beside it. The text keeps the case as typed.
            const auto key = static_cast<Qt::Key>(typed[i].toUpper().unicode());
            QTest::sendKeyEvent(QTest::Click, list, key, QString(typed[i]), Qt::NoModifier);
        }
        const QList<QListWidgetItem*> selected = list->selectedItems();
        ASSERT_EQ(selected.size(), 1);
        EXPECT_EQ(selected.front()->text().toStdString(), c.listFinds);
        EXPECT_EQ(list->currentItem(), selected.front());
    }
    QApplication::setKeyboardInputInterval(interval);
}

namespace {

// How Qt folds: compatibility decomposition, no marks, case folded; then the
// base letters the command line has always used ("ø" as "o", "ß" as "ss").
std::string QtFolded(const QString& text)
{
    // Decomposition splits "ē" into "e" and a combining macron; dropping the mark leaves the bare
    // letter, so "Pēchys" comes out as "pechys" once its case is folded.
    QString folded;
    for (const QChar c : text.normalized(QString::NormalizationForm_KD)) {
        if (c.category() != QChar::Mark_NonSpacing)
            folded.append(c);
    }
    // These letters do not decompose, so they need a table. It lists only small letters because
    // the lookup comes after case folding: "Ø" becomes "ø" and then "o".
    static const std::map<char16_t, const char*> kBase = {
        {u'\u00E6', "ae"}, {u'\u00F0', "d"}, {u'\u00F8', "o"}, {u'\u00FE', "th"},
        {u'\u00DF', "ss"}, {u'\u0111', "d"}, {u'\u0127', "h"}, {u'\u0131', "i"},
        {u'\u0138', "k"},  {u'\u0142', "l"}, {u'\u014B', "n"}, {u'\u0153', "oe"},
        {u'\u0167', "t"},
    };
    std::string out;
    for (const QChar c : folded.toCaseFolded()) {
        const auto base = kBase.find(c.unicode());
        out += base != kBase.end() ? std::string(base->second) : QString(c).toStdString();
    }
    return out;
}

} // namespace

// The lists folded their texts with Qt; the matcher they share with the
// command line must fold at least as much, in every shipped language.
TEST(NameFolding, FoldsAtLeastAsQtDidOnEveryListAndLetter)
{
    // The empty name stands for the captions as written in the source, with no translator
    // installed.
    for (const char* language : {"", "de", "el", "es", "fr", "it"}) {
        SCOPED_TRACE(language);
        QTranslator translator;
        if (*language) {
            ASSERT_TRUE(translator.load(
                QStringLiteral(":/i18n/mensor_%1.qm").arg(QLatin1StringView(language))));
            QCoreApplication::installTranslator(&translator);
        }
        for (TMeasureCategory category : kAllCategories) {
            for (const QString& key : MeasureKeys(category)) {
                const QString shown = MeasureCaption(key);
                EXPECT_EQ(FoldName(shown.toStdString()), QtFolded(shown)) << shown.toStdString();
            }
        }
        QCoreApplication::removeTranslator(&translator);
    }

    // Letters the tables leave as they are; no list has them.
    const QString unfolded = QStringLiteral(
        "\u1D2D\u00BC\u00BD\u00BE\u0181\u0186\u0189\u018A\u018E\u018F\u0190\u0193\u0194\u0196"
        "\u0197\u019C\u019D\u019F\u01A6\u01A9\u01AE\u01B1\u01B2\u01B7\u01EE\u01EF\u01F6"
        "\u01F7\u0220\u023A\u023D\u023E\u0243\u0244\u0245\u037F\u0387\u03CF\u03FD\u03FE"
        "\u03FF");
    // Both ends are included and all lie below U+10000, so each letter is one UTF-16 unit, which
    // is how QtFolded() walks its text.
    const std::pair<char32_t, char32_t> ranges[] = {
        {0x20, 0x24F}, {0x300, 0x3FF}, {0x1D2C, 0x1D6A}, {0x2000, 0x200A}, {0xFF01, 0xFF5E}};
    for (const auto& [first, last] : ranges) {
        for (char32_t c = first; c <= last; ++c) {
            const QString text = QString::fromUcs4(&c, 1);
            // Empty for a combining mark such as U+0300, and FoldName() has to drop it as well.
            const std::string expected = QtFolded(text);
            // Raised letters that fold to plain ASCII must match Qt: U+1D2C gives "a". Where the
            // result starts with a byte of 0x80 or more, as U+1D5D does with "β", FoldName() keeps
            // the raised letter unchanged. U+1D2D would give "ae" and so needs its place in the
            // list of unfolded letters.
            const bool superscript = c >= 0x1D2C && c <= 0x1D6A;
            // Decomposed, U+0140 is "l" with a middle dot and U+0149 an apostrophe with "n";
            // FoldName() drops the extra sign and keeps the letter.
            if (c == 0x13F || c == 0x140 || c == 0x149) // Qt's "l·" and "ʼn"
                EXPECT_EQ(FoldName(text.toStdString()), c == 0x149 ? "n" : "l");
            else if (unfolded.contains(text) ||
                     (superscript && !QString::fromStdString(expected).isEmpty() &&
                      expected.front() & 0x80))
                EXPECT_EQ(FoldName(text.toStdString()), text.toStdString());
            else
                EXPECT_EQ(FoldName(text.toStdString()), expected)
                    << "U+" << std::hex << static_cast<unsigned>(c);
        }
    }
}

TEST_F(KeyboardTest, FocusIsVisibleOnListsScrollBarAndFlatButtons)
{
    for (const char* name : {"ListBoxFrom", "ListBoxTo", "ScrollBarExactness"}) {
        SCOPED_TRACE(name);
        QWidget* control = find<QWidget>(name);
        // The ring is sought under the control's parent; as a sibling of the control it shares the
        // parent's coordinates, so the two geometries can be compared directly.
        const auto framed = [control] {
            for (const FocusRing* ring : control->parentWidget()->findChildren<FocusRing*>()) {
                if (ring->isVisible() && ring->geometry().contains(control->geometry()))
                    return true;
            }
            return false;
        };
        // Three states in turn, so a ring that is always there fails as well as one that never
        // comes or never goes.
        EXPECT_FALSE(framed());
        control->setFocus(Qt::TabFocusReason);
        EXPECT_TRUE(framed());
        find<QWidget>("EditFrom")->setFocus(Qt::TabFocusReason);
        EXPECT_FALSE(framed());
    }

    // The flat buttons draw a dotted frame inside their face.
    QWidget* reset = find<QWidget>("ButtonResetFrom");
    // The focus is on EditFrom here, left there by the loop, so this picture is without the frame.
    const QImage plain = reset->grab().toImage();
    reset->setFocus(Qt::TabFocusReason);
    EXPECT_NE(reset->grab().toImage(), plain);
}

TEST_F(KeyboardTest, AltRResetsTheGroupThatHoldsTheFocus)
{
    showActusInMeters();
    const auto altR = [] {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::AltModifier);
    };

    setInput(QStringLiteral("5"));
    find<QWidget>("ListBoxTo")->setFocus(Qt::TabFocusReason);
    altR();
    EXPECT_TRUE(result().isEmpty()) << "the To group's Reset";
    EXPECT_EQ(input(), "5");

    tick();
    find<QWidget>("ListBoxFrom")->setFocus(Qt::TabFocusReason);
    altR();
    EXPECT_EQ(input(), "1") << "the From group's Reset";
    EXPECT_FALSE(result().isEmpty());

    // Back to 5 first: the reset before left 1, which would make the expected "1" prove nothing.
    setInput(QStringLiteral("5"));
    find<QWidget>("ButtonExit")->setFocus(Qt::TabFocusReason);
    altR();
    EXPECT_EQ(input(), "1") << "outside both groups: the From group's Reset";
    EXPECT_FALSE(result().isEmpty());
}

TEST_F(KeyboardTest, InputMenuShowsNoShortcutTheFieldRefuses)
{
    auto* edit = find<QLineEdit>("EditFrom");
    edit->selectAll();
    std::unique_ptr<QMenu> menu(CreateInputContextMenu(edit));
    QStringList entries;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator())
            entries << action->text();
    }
    // These two also show that the menu was filled, as an empty one would pass the loop below.
    // Entries are compared whole, so "&Paste" followed by a shortcut would not match.
    EXPECT_TRUE(entries.contains("&Paste")) << entries.join(u'|').toStdString();
    EXPECT_TRUE(entries.contains("Select All")) << entries.join(u'|').toStdString();
    for (const QString& entry : entries)
        EXPECT_FALSE(entry.contains("Ctrl+")) << entry.toStdString();
}
