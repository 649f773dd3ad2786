// The suggestion mail window: its controls, the send button following the
// fields, its opening and what it keeps between openings.
#include "converter/core/settings_file.h"
#include "side/suggestion_form.h"
#include "tests/gui/accessibility_fixture.h"
#include "tests/gui/language_scope.h"
#include "tests/gui/mail_window_fixture.h"

#include <QTimer>

using namespace mensor;
using namespace mensor::testing_support;

// Shows the rule for enabling Send: a usable address together with either a note or all four
// measure fields. The address check is a light one: there must be a dot somewhere, even before the
// @, and the text must not begin with a dot or the @.
TEST_F(MailWindowTest, SendButtonFollowsTheFields)
{
    const QString address = QStringLiteral("reader@example.net");
    // The fields are given by position: the address, the four measure fields, then the note. The
    // rows with three measure fields leave out the third of the four.
    const struct
    {
        const char* name;
        MailFields fields;
        bool enabled;
    } cases[] = {
        {"proposal", Proposal(), true},
        {"note only", {address, {}, {}, {}, {}, QStringLiteral("x")}, true},
        {"note of one line break", {address, {}, {}, {}, {}, QStringLiteral("\n")}, true},
        {"three measure fields", {address, "Rome", "Pes", {}, "Meter", {}}, false},
        {"three measure fields and a note", {address, "Rome", "Pes", {}, "Meter", "x"}, true},
        {"nothing but the address", {address, {}, {}, {}, {}, {}}, false},
        {"default address", Proposal(kDefaultAddress), false},
        {"no address", Proposal(QString()), false},
        {"no dot", Proposal(QStringLiteral("reader@example")), false},
        {"begins with @", Proposal(QStringLiteral("@example.net")), false},
        {"begins with a dot", Proposal(QStringLiteral(".reader@example")), false},
        {"only dot before the @", Proposal(QStringLiteral("r.eader@example")), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Sets every field, so no case depends on the one before.
        fill(c.fields);
        window().checkSendAllowed();
        EXPECT_EQ(sendButton()->isEnabled(), c.enabled);
    }
}

// Send, disabled and no Tab stop until the rule allows it, says so once.
TEST_F(MailWindowTest, SendSaysOnceThatItIsAvailable)
{
    // Listens before anything is typed, so an announcement that comes too early is counted as
    // well.
    Told told(find<Announcer>("Announcer"));
    type(edit("EditEMail"), "reader@example.org");
    window().checkSendAllowed();
    EXPECT_EQ(told.shown, 0) << "not yet: no note and no measure";
    type(memo(), "A note");
    window().checkSendAllowed();
    // The second check finds the button already enabled. Only the change from disabled to enabled
    // is announced, so the count has to stay at 1.
    window().checkSendAllowed();
    EXPECT_EQ(told.shown, 1);
    EXPECT_EQ(told.last, "Send is available now");
    EXPECT_TRUE(sendButton()->isEnabled());
}

TEST_F(MailWindowTest, CheckTicksWhileShownOnly)
{
    EXPECT_FALSE(sendButton()->isEnabled()) << "disabled until the first check";
    EXPECT_TRUE(window().checking());
    // The check is not called here, so only the window's own timer can enable the button. With a
    // tick every half second, 2 seconds leave room for several.
    fill(Proposal());
    QTRY_VERIFY_WITH_TIMEOUT(sendButton()->isEnabled(), 2000);
    QTest::mouseClick(find<QAbstractButton>("ButtonClose"), Qt::LeftButton);
    EXPECT_FALSE(window().isVisible());
    // A closed window must not go on checking fields that nobody can change.
    EXPECT_FALSE(window().checking());
}

TEST_F(MailWindowTest, DesignedControlsAndTabOrder)
{
    EXPECT_EQ(window().size(), QSize(555, 223));
    const struct
    {
        const char* name;
        QRect place; // within the body panel
    } controls[] = {
        {"PanelTop", {0, 0, 547, 41}},
        {"EditMailEra", {8, 60, 89, 21}},
        {"EditMailOld", {144, 60, 97, 21}},
        {"EditMailAmount", {320, 60, 65, 21}},
        {"EditMailModern", {416, 60, 121, 21}},
        {"MemoMail", {8, 120, 385, 65}},
        {"PanelMailWhiteSend", {416, 120, 121, 49}},
        {"Panel1", {416, 168, 57, 41}},
        {"GradientBottom", {0, 184, 547, 30}},
        {"EditEMail", {136, 188, 257, 21}},
        {"ButtonClose", {480, 187, 62, 25}},
    };
    const QWidget* body = find<QWidget>("PanelMailYellow");
    for (const auto& c : controls) {
        SCOPED_TRACE(c.name);
        const QWidget* control = find<QWidget>(c.name);
        // The controls sit in nested panels, so positions are converted to the body's coordinates:
        // a control at (3, 4) in a panel at (10, 20) counts as (13, 24).
        EXPECT_EQ(QRect(control->mapTo(body, QPoint()), control->size()), c.place);
    }

    // Tab from the first field visits each control once, the send button last.
    fill(Proposal());
    // Tab skips disabled widgets, so without an enabled send button the round would be one stop
    // short.
    window().checkSendAllowed();
    edit("EditMailEra")->setFocus();
    QStringList visited{QApplication::focusWidget()->objectName()};
    // Seven steps from the first field give eight names. Each key goes to the widget that has the
    // focus by then, so the test follows the real order.
    for (int step = 0; step < 7; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(visited,
              QStringList({"EditMailEra", "EditMailOld", "EditMailAmount", "EditMailModern",
                           "MemoMail", "EditEMail", "ButtonClose", "ButtonMail"}));
    EXPECT_EQ(find<QWidget>("LabelMailEra")->cursor().shape(), Qt::SizeAllCursor);
    EXPECT_EQ(find<QWidget>("PanelTop")->cursor().shape(), Qt::SizeAllCursor);
    EXPECT_NE(status()->cursor().shape(), Qt::SizeAllCursor);
}

TEST_F(MailWindowTest, OpensFromTheEnvelopeAndClosesByEnter)
{
    // The fixture has the window open already; it is hidden so that the click on the envelope is
    // what opens it.
    window().hide();
    mensor->converter.show();
    // Stays false if the timer never fires inside the dialog, which then fails the test.
    bool seenChecking = false;
    fake.modal.onShow = [&](QDialog& dialog) {
        // The real modal loop, ended by Enter in a one-line field.
        QTimer::singleShot(100, &dialog, [&] {
            seenChecking = window().checking();
            QTest::keyClick(edit("EditMailOld"), Qt::Key_Return);
        });
        // Blocks until the dialog closes, which is why the timer is set up before it. Enter ends
        // the loop, and only then does the click on the envelope return.
        dialog.exec();
    };
    QTest::mouseClick(
        mensor->converter.findChild<QAbstractButton*>(QStringLiteral("ButtonMessage")),
        Qt::LeftButton);
    EXPECT_EQ(fake.modal.shown, QStringList{"TEpsilon"});
    EXPECT_TRUE(seenChecking);
    EXPECT_FALSE(window().isVisible());
    EXPECT_FALSE(window().checking());
    EXPECT_EQ(edit("EditEMail")->text(), kDefaultAddress) << "the remembered address";
}

TEST_F(MailWindowTest, EachOpeningShowsReady)
{
    // A refusal leaves the server's text in the status, so there is something old for the next
    // opening to replace.
    fake.mail.outcome = {MailOutcome::Kind::Refused, QStringLiteral("554 No")};
    send(Proposal());
    EXPECT_EQ(status()->text(), "554 No");
    QTest::mouseClick(find<QAbstractButton>("ButtonClose"), Qt::LeftButton);
    // The same window object is shown again. Status and hint go back to their ready texts while
    // the typed fields survive.
    window().show();
    EXPECT_TRUE(status()->isVisible());
    EXPECT_EQ(status()->text(), MailReadyText());
    EXPECT_EQ(
        status()->toolTip(),
        "The button above this white field, when enabled, allows you to send us your message");
    EXPECT_EQ(edit("EditMailEra")->text(), "Rome") << "fields kept between openings";
}

TEST_F(MailWindowTest, TypingIntoTheDefaultAddressReplacesIt)
{
    QLineEdit* address = edit("EditEMail");
    ASSERT_EQ(address->text(), kDefaultAddress);
    // The focus goes elsewhere first, so that the click really enters the address field.
    edit("EditMailEra")->setFocus();
    QTest::mouseClick(address, Qt::LeftButton, {}, QPoint(20, 10));
    // Lets the event loop finish whatever the click has queued before the keys arrive.
    QTest::qWait(20);
    QTest::keyClicks(address, QStringLiteral("me@example.net"));
    EXPECT_EQ(address->text(), "me@example.net");

    // A typed address is the user's own: entering the field keeps it.
    edit("EditMailEra")->setFocus();
    // Far to the right of the text, so the cursor lands at its end and "x" is appended. Had
    // entering the field selected the address, only "x" would be left.
    QTest::mouseClick(address, Qt::LeftButton, {}, QPoint(200, 10));
    QTest::qWait(20);
    QTest::keyClicks(address, QStringLiteral("x"));
    EXPECT_EQ(address->text(), "me@example.netx");
}

namespace {

// A language whose words for the empty address field look like an address.
class AddressLikeTranslator : public QTranslator
{
public:
    // A QTranslator without a loaded file calls itself empty, and Qt treats installing an empty
    // one as a failure.
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* source, const char* = nullptr,
                      int = -1) const override
    {
        // The null string means "no translation", so Qt goes on to the other translators and
        // finally the source text. Only the one phrase is changed.
        return QByteArrayView(source) == "(my e-mail address)" ? QStringLiteral("(me@my.mail)")
                                                               : QString();
    }
};

} // namespace

// The settings file keeps the default words in English; the field shows them
// in the user's language, screen readers quote them so, and Send takes them
// for an address in no language.
TEST_F(MailWindowTest, DefaultAddressInTheUsersLanguage)
{
    {
        // Lives in its own block, so that German is gone before the other translator is installed.
        LanguageScope german(LanguageScope::German);
        ASSERT_TRUE(german.loaded);
        // The window is built after the language is loaded, so its first text is already the
        // German one.
        start(SampleInstallation());
        const QString shown = edit("EditEMail")->text();
        EXPECT_NE(shown, kDefaultAddress);
        EXPECT_EQ(shown, DefaultAddressText());
        // The description has to quote the shown words, in German quotation marks, and not the
        // English ones from the file.
        EXPECT_TRUE(edit("EditEMail")->accessibleDescription().contains(u'„' + shown + u'“'))
            << edit("EditEMail")->accessibleDescription().toStdString();
        EXPECT_EQ(mensor->converter.rememberedAddress(), kDefaultAddress) << "what the file keeps";

        window().setAddress(QStringLiteral("me@example.net"));
        EXPECT_EQ(edit("EditEMail")->text(), "me@example.net") << "a real address as it is";
    }
    AddressLikeTranslator addressLike;
    QCoreApplication::installTranslator(&addressLike);
    // Both forms have to be refused: the translated words, and the English ones the settings file
    // keeps.
    for (const QString& address : {QStringLiteral("(me@my.mail)"), kDefaultAddress}) {
        SCOPED_TRACE(address.toStdString());
        fill(Proposal(address));
        window().checkSendAllowed();
        EXPECT_FALSE(sendButton()->isEnabled());
    }
    // The application object is shared, so the translator is taken out before it can affect later
    // tests.
    QCoreApplication::removeTranslator(&addressLike);
}
