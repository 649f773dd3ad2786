// What a screen reader finds in the program's windows and hears as they
// change, read through Qt's accessibility interfaces as the platform bridge
// reads them.
#include "app/mensor_app.h"
#include "tests/gui/accessibility_fixture.h"
#include "tests/gui/converter_fixture.h"
#include "widgets/accessible/line_edit_accessible.h"

#include <QAccessible>
#include <QApplication>
#include <QColorDialog>
#include <QInputDialog>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

using namespace mensor;
using namespace mensor::testing_support;

namespace {

bool IsControl(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::EditableText:
    case QAccessible::List:
    case QAccessible::Slider:
    case QAccessible::ScrollBar:
    case QAccessible::Link:
        return true;
    default:
        return false;
    }
}

// Everything a screen reader reaches from `root`, depth first.
QList<QAccessibleInterface*> Walk(QAccessibleInterface* root)
{
    QList<QAccessibleInterface*> all{root};
    for (int i = 0; i < root->childCount(); ++i) {
        if (QAccessibleInterface* child = root->child(i))
            all << Walk(child);
    }
    return all;
}

QString Label(QAccessibleInterface* face)
{
    QObject* object = face->object();
    return QStringLiteral("%1 %2").arg(object ? QLatin1String(object->metaObject()->className())
                                              : QLatin1String("?"),
                                       object ? object->objectName() : QString());
}

// The program's four windows, shown on fake seams.
class WindowsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mensor = std::make_unique<Mensor>(fake.environment(), SampleInstallation());
        for (QWidget* window : windows()) {
            window->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        }
    }
    void TearDown() override
    {
        for (QWidget* window : windows())
            window->hide();
    }
    QList<QWidget*> windows() const
    {
        return {&mensor->converter, &mensor->support, &mensor->note, &mensor->suggestion};
    }
    template <class T> T* find(QWidget* window, const char* name) const
    {
        T* widget = window->findChild<T*>(QLatin1String(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    FakeEnvironment fake;
    std::unique_ptr<Mensor> mensor;
};

} // namespace

// Every window: a window or dialog; every panel a pane or group, never a
// frame or filler; every control that shows has a spoken name, not a symbol;
// the ornaments are not there at all.
TEST_F(WindowsTest, EveryWindowIsReadAsWindowPanesAndNamedControls)
{
    const QRegularExpression symbolsOnly(QStringLiteral("^[^\\p{L}\\p{N}]*$|^[Xx]$"));
    for (QWidget* window : windows()) {
        SCOPED_TRACE(window->objectName().toStdString());
        QAccessibleInterface* root = Face(window);
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->role(),
                  window == &mensor->converter ? QAccessible::Window : QAccessible::Dialog);
        EXPECT_FALSE(root->text(QAccessible::Name).isEmpty());
        for (QAccessibleInterface* face : Walk(root)) {
            const QString what = Label(face);
            // Qt's own parts of a text box keep their roles.
            if (face->object() && face->object()->objectName().startsWith(u"qt_"))
                continue;
            EXPECT_NE(face->role(), QAccessible::Border) << what.toStdString();
            EXPECT_NE(face->role(), QAccessible::Client) << what.toStdString();
            EXPECT_NE(face->role(), QAccessible::NoRole) << what.toStdString() << " is ornament";
            if (!IsControl(face->role()) || face->state().invisible ||
                face->parent()->role() == QAccessible::ScrollBar)
                continue;
            const QString name = face->text(QAccessible::Name);
            EXPECT_FALSE(symbolsOnly.match(name).hasMatch())
                << what.toStdString() << " is called \"" << name.toStdString() << '"';
        }
    }
}

// What a few controls are called and what they tell beyond their name.
TEST_F(WindowsTest, ControlsSayWhatTheyAreFor)
{
    ConverterWindow& converter = mensor->converter;
    SuggestionWindow& mail = mensor->suggestion;
    const struct
    {
        const char* row;
        QWidget* window;
        const char* object;
        QAccessible::Text text;
        QString expected;
    } rows[] = {
        {"input by its label", &converter, "EditFrom", QAccessible::Name, "Enter a Value:"},
        {"result by its label", &converter, "EditTo", QAccessible::Name, "equals to:"},
        {"exactness by its label", &converter, "ScrollBarExactness", QAccessible::Name,
         "Exactness:"},
        {"roll-up", &converter, "ButtonRoll", QAccessible::Name, "Roll up"},
        {"paste", &converter, "ButtonMemoryPaste", QAccessible::Name,
         "Paste the number from the clipboard"},
        {"transfer", &converter, "ButtonTransferTo", QAccessible::Name, "Use the result as input"},
        {"minimise", &converter, "ButtonMinimize", QAccessible::Name, "Minimise"},
        {"title-bar X", &converter, "ButtonClose", QAccessible::Name, "Close"},
        {"first reset", &converter, "ButtonResetFrom", QAccessible::Name, "Reset the value"},
        {"second reset", &converter, "ButtonResetTo", QAccessible::Name, "Reset the result"},
        {"heading", &converter, "GlowLabel2", QAccessible::Name, "Mensor"},
        {"about picture", &converter, "ImageAbout", QAccessible::Name, "About Mensor"},
        {"first category", &converter, "RadioButtonAreas", QAccessible::Description, "1 of 7"},
        {"last category", &converter, "RadioButtonTemperature", QAccessible::Description, "7 of 7"},
        {"support X", &mensor->support, "ButtonClose", QAccessible::Name, "Close"},
        {"era field", &mail, "EditMailEra", QAccessible::Name, "Era (Name of Empire)"},
        {"old measure field", &mail, "EditMailOld", QAccessible::Name,
         "One unit of (Name of Old Measure)"},
        {"amount field", &mail, "EditMailAmount", QAccessible::Name, "equals to (Float Number)"},
        {"modern field", &mail, "EditMailModern", QAccessible::Name,
         "units of the today measure of (Modern Measure Name)"},
        {"address field", &mail, "EditEMail", QAccessible::Name, "Your E-Mail Address:"},
        {"colour square", &converter, "ButtonColor1", QAccessible::Name, "Background colour"},
        {"envelope", &converter, "ButtonMessage", QAccessible::Name, "Write us a suggestion"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.row);
        QWidget* widget = row.window->findChild<QWidget*>(QLatin1String(row.object));
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(Face(widget)->text(row.text), row.expected);
    }
    EXPECT_NE(Face(find<QWidget>(&converter, "ButtonViceVersoTo"))->text(QAccessible::Description),
              Face(find<QWidget>(&converter, "ButtonTransferTo"))->text(QAccessible::Description));
    EXPECT_TRUE(Face(find<QWidget>(&mail, "EditEMail"))
                    ->text(QAccessible::Description)
                    .startsWith(u"Required."));
    EXPECT_FALSE(Face(find<QWidget>(&mail, "EditMailEra"))
                     ->text(QAccessible::Description)
                     .startsWith(u"Required."));
    EXPECT_FALSE(
        Face(find<QWidget>(&converter, "ImageAbout"))->text(QAccessible::Description).isEmpty());

    auto* bar = find<QScrollBar>(&converter, "ScrollBarExactness");
    bar->setValue(10);
    EXPECT_EQ(Face(bar)->text(QAccessible::Value), "up to 10 decimals");
    ASSERT_NE(Face(bar)->valueInterface(), nullptr);
    EXPECT_EQ(Face(bar)->valueInterface()->currentValue().toInt(), 10);
}

// The links are links, and their action opens them as a click does.
TEST_F(WindowsTest, LinksAreLinksThatOpen)
{
    for (const auto& [window, object] :
         {std::pair<QWidget*, const char*>{&mensor->converter, "LabelURL_QX"},
          {&mensor->converter, "LabelEMAIL_RW"},
          {&mensor->support, "Label_URL_PayPal"}}) {
        SCOPED_TRACE(object);
        QAccessibleInterface* face = Face(find<QWidget>(window, object));
        EXPECT_EQ(face->role(), QAccessible::Link);
        EXPECT_TRUE(face->state().linked);
        ASSERT_NE(face->actionInterface(), nullptr);
        ASSERT_TRUE(face->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction()));
        fake.links.opened.clear();
        face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_EQ(fake.links.opened.size(), 1);
    }
}

// The fields' text comes as one run from the first character to the last,
// so the line a screen reader builds from the runs is the whole number.
TEST_F(WindowsTest, FieldTextRunsCoverTheWholeText)
{
    for (const auto& [object, text] : {std::pair<const char*, QString>{"EditFrom", "-12.5"},
                                       {"EditTo", "-664.6153846154"},
                                       {"EditFrom", "1"}}) {
        SCOPED_TRACE(text.toStdString());
        auto* field = find<QLineEdit>(&mensor->converter, object);
        field->setText(text);
        QAccessibleTextInterface* textFace = Face(field)->textInterface();
        ASSERT_NE(textFace, nullptr);
        EXPECT_EQ(textFace->characterCount(), text.size());
        EXPECT_EQ(textFace->text(0, textFace->characterCount()), text);
        for (int offset = 0; offset < text.size(); ++offset) {
            int start = -1;
            int end = -1;
            textFace->attributes(offset, &start, &end);
            EXPECT_EQ(start, 0) << offset;
            EXPECT_EQ(end, text.size()) << offset;
        }
    }
}

// Qt's own dialogs keep Qt's description of their fields: ours is made for
// the windows' fields, and would take what Qt gives theirs (spin boxes,
// validators) away.
TEST_F(WindowsTest, QtDialogsKeepQtsDescriptionOfTheirFields)
{
    for (QWidget* window : windows()) {
        for (QLineEdit* field : window->findChildren<QLineEdit*>()) {
            SCOPED_TRACE(field->objectName().toStdString());
            EXPECT_NE(dynamic_cast<LineEditAccessible*>(Face(field)), nullptr) << "ours keep ours";
        }
    }
    QColorDialog colors;
    colors.setOption(QColorDialog::DontUseNativeDialog);
    QInputDialog input;
    input.setInputMode(QInputDialog::TextInput);
    for (QDialog* dialog : std::initializer_list<QDialog*>{&colors, &input}) {
        const QList<QLineEdit*> fields = dialog->findChildren<QLineEdit*>();
        ASSERT_FALSE(fields.isEmpty()) << dialog->metaObject()->className();
        for (QLineEdit* field : fields) {
            SCOPED_TRACE(dialog->metaObject()->className());
            QAccessibleInterface* face = Face(field);
            ASSERT_NE(face, nullptr);
            EXPECT_EQ(dynamic_cast<LineEditAccessible*>(face), nullptr);
        }
    }
}

// With the caret in the result, swapping the measures moves the lists'
// selections but not their current rows, which read as focused and would
// draw a screen reader away from the caret; coming into a list, its current
// row catches up, so the selected measure is what is spoken.
TEST_F(ConverterTest, ViceVersaLeavesTheFocusAndTheCurrentRows)
{
    showActusInMeters();
    converter->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(converter.get()));
    auto* result = find<QLineEdit>("EditTo");
    result->setFocus(Qt::TabFocusReason);
    const struct
    {
        const char* list;
        QString selected;
    } lists[] = {{"ListBoxFrom", "Today: Metric Meter"}, {"ListBoxTo", "Rome: Actus"}};
    QList<QListWidgetItem*> currentBefore;
    for (const auto& row : lists)
        currentBefore << find<QListWidget>(row.list)->currentItem();

    find<QAbstractButton>("ButtonViceVersoTo")->click(); // as its Alt+V does
    EXPECT_EQ(QApplication::focusWidget(), result);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(lists[i].list);
        auto* list = find<QListWidget>(lists[i].list);
        ASSERT_EQ(list->selectedItems().size(), 1);
        EXPECT_EQ(list->selectedItems().front()->text(), lists[i].selected);
        EXPECT_EQ(list->currentItem(), currentBefore[i]) << "moved while the caret is elsewhere";
        list->setFocus(Qt::TabFocusReason);
        ASSERT_NE(list->currentItem(), nullptr);
        EXPECT_EQ(list->currentItem()->text(), lists[i].selected) << "caught up on entry";
    }
}

// A failed conversion's message and "Copied" after Copy appear as
// notifications, which screen readers speak as they show.
TEST_F(ConverterTest, FailureMessageAndCopyAreAnnounced)
{
    showActusInMeters();
    auto* message = find<QLabel>("LabelCycleMessage");
    auto* announcer = find<Announcer>("Announcer");
    Told announced(announcer);
    setInput(QStringLiteral("-"));
    tick();
    tick();
    EXPECT_EQ(announced.shown, 1) << "said once, however often it fails";
    EXPECT_EQ(Face(announcer)->role(), QAccessible::Notification);
    EXPECT_EQ(Face(announcer)->text(QAccessible::Name), "'-' is not a valid floating point value");
    EXPECT_TRUE(message->isVisible());
    EXPECT_EQ(Face(message)->text(QAccessible::Name), "'-' is not a valid floating point value");
    EXPECT_NE(Face(message)->role(), QAccessible::Notification)
        << "shown again on unrolling, a notification would be said again";

    setInput(QStringLiteral("2"));
    tick();
    EXPECT_FALSE(message->isVisible()) << "nothing left to read";

    Told copiedShown(announcer);
    click("ButtonCopyTo");
    click("ButtonCopyTo");
    EXPECT_EQ(copiedShown.shown, 2) << "each copy is said";
    EXPECT_EQ(Face(announcer)->role(), QAccessible::Notification);
    EXPECT_EQ(Face(announcer)->text(QAccessible::Name), "Copied");
    EXPECT_TRUE(announcer->size().isEmpty()) << "heard, not seen";
}

// The three toggles are pressed in while their state is on.
TEST_F(ConverterTest, TogglesReportTheirState)
{
    for (const char* name : {"ButtonHelp", "ButtonTop", "ButtonAbout", "ButtonRoll"}) {
        SCOPED_TRACE(name);
        QAccessibleInterface* face = Face(find<QWidget>(name));
        EXPECT_TRUE(face->state().checkable);
        EXPECT_FALSE(face->state().checked);
        click(name);
        EXPECT_TRUE(face->state().checked);
        click(name);
        EXPECT_FALSE(face->state().checked);
    }
}

// The running help keeps one name, the whole help, and its shadow is not
// there to be read.
TEST_F(ConverterTest, RunningHelpKeepsOneNameAndNoShadow)
{
    click("ButtonHelp");
    auto* help = find<QLabel>("JLabelHelp");
    const QString before = help->text();
    ASSERT_TRUE(QTest::qWaitFor([&] { return help->text() != before; }, 5000)) << "the help turns";
    EXPECT_EQ(Face(find<QWidget>("JLabelHelp"))->text(QAccessible::Name),
              "1. Enter a value. - 2. Select a measure of any category. - 3. Select an output "
              "measure.");
    QAccessibleInterface* window = Face(converter.get());
    for (int i = 0; i < window->childCount(); ++i)
        EXPECT_NE(window->child(i)->object()->objectName(), "JLabelHelpShade");
}

// The support window opens once the result's change has gone out to all
// who listen, not from inside it.
TEST_F(ConverterTest, SupportWindowOpensAfterTheResultIsTold)
{
    fake.random.fallback = 500;
    int openWhenTold = -1;
    QObject::connect(find<QLineEdit>("EditTo"), &QLineEdit::textChanged, converter.get(),
                     [&] { openWhenTold = int(fake.modal.shown.size()); });
    showActusInMeters();
    ASSERT_EQ(fake.modal.shown, QStringList{"TBeta"});
    EXPECT_EQ(openWhenTold, 0);
}
