// The about panel sliding over the window with its links, and the envelope
// above it that opens the mail window.
#include "app/mensor_app.h"
#include "tests/gui/help_about_fixture.h"
#include "widgets/link_label.h"
#include "widgets/picture.h"

#include <QAccessible>
#include <QApplication>
#include <QEnterEvent>
#include <QTextDocument>
#include <QTextDocumentFragment>

using namespace mensor;
using namespace mensor::testing_support;

namespace {

// The panel slides down like a blind, so a link's top is the panel's height minus its offset: with
// 212 it goes from -212 while closed to 580 - 212 = 368 when open.
struct Rider
{
    const char* name;
    int left;
    int width;
    // Measured to the label's top, not its bottom. The smallest, 16, still leaves 3 pixels below a
    // label 13 high.
    int offset; // above the panel's bottom edge
};

constexpr Rider kLinks[] = {
    {"LabelURL_QX", 50, 301, 212},
    {"LabelEMAIL_RW", 38, 133, 65},
    {"LabelURL_PP1", 20, 371, 30},
    {"LabelURL_PP2", 1, 402, 16},
};

} // namespace

// --- The about panel ---

TEST_F(HelpAboutTest, AboutPanelStartsClosedAboveTheWindowBody)
{
    EXPECT_EQ(caption("ButtonAbout"), "Show About");
    // Down is the direction before any click and stays so after the first one, so the direction
    // alone does not tell a closed panel from an opening one.
    EXPECT_EQ(about().direction(), AboutPanel::Direction::Down);
    EXPECT_EQ(about().height(), 0);
    EXPECT_FALSE(timerActive("TimerAbout"));
    EXPECT_EQ(find<QTimer>("TimerAbout")->interval(), 100);
    // The panel hangs from y = 16 and only its height changes. The picture and links inside it
    // have positions relative to the panel, hence their negative tops while the height is 0.
    EXPECT_EQ(find<QWidget>("PanelAbout")->geometry(), QRect(0, 16, 405, 0));
    EXPECT_EQ(find<QWidget>("ImageAbout")->geometry(), QRect(0, -580, 409, 580));
    for (const Rider& link : kLinks) {
        SCOPED_TRACE(link.name);
        EXPECT_EQ(find<QWidget>(link.name)->geometry(),
                  QRect(link.left, -link.offset, link.width, 13));
    }
    EXPECT_EQ(hitAt({100, 300}), "ListBoxFrom") << "nothing covers the body";
}

TEST_F(HelpAboutTest, AboutPictureIsLoadedOnlyWhenThePanelFirstOpens)
{
    // The label exists from the start with its full geometry; only its pixmap waits for the first
    // opening.
    QLabel* picture = find<QLabel>("ImageAbout");
    EXPECT_TRUE(picture->pixmap().isNull());
    click("ButtonHelp");
    EXPECT_TRUE(picture->pixmap().isNull()) << "the help line needs no picture";

    click("ButtonAbout");
    EXPECT_FALSE(picture->pixmap().isNull());
    EXPECT_EQ(picture->pixmap().size(), QSize(409, 580));
}

TEST_F(HelpAboutTest, AboutPictureIsTheOneOfTheProgramsLanguage)
{
    // The window must be opened in German before the click, since that first click is what loads
    // the picture.
    open(QStringLiteral("de"));
    click("ButtonAbout");
    const QLabel* picture = find<QLabel>("ImageAbout");
    // The expected image goes through the same PictureFor call at the label's own size, so any
    // fitting to the screen affects both sides alike. QPixmap has no comparison by content, hence
    // the images.
    const QImage german =
        PictureFor(QStringLiteral(":/images/about_de.png"), picture->size(), *picture).toImage();
    EXPECT_EQ(picture->pixmap().toImage(), german);
}

TEST_F(HelpAboutTest, ShowAboutOpensThePanelIn29StepsOf20Pixels)
{
    click("ButtonAbout");
    EXPECT_EQ(caption("ButtonAbout"), "Hide About");
    EXPECT_EQ(about().direction(), AboutPanel::Direction::Down);
    EXPECT_TRUE(timerActive("TimerAbout"));

    // The full height of 580 divided by 20 gives 29 steps. Step 1 leaves the panel 20 high with
    // the picture at -560; step 29 leaves it 580 high with the picture at 0.
    for (int step = 1; step <= 29; ++step) {
        SCOPED_TRACE(step);
        EXPECT_TRUE(timerActive("TimerAbout"));
        slide(1);
        const int height = 20 * step;
        EXPECT_EQ(about().height(), height);
        EXPECT_EQ(find<QWidget>("PanelAbout")->geometry(), QRect(0, 16, 405, height));
        EXPECT_EQ(find<QWidget>("ImageAbout")->y(), height - 580)
            << "the picture's bottom edge rides on the panel's";
    }
    // The loop saw the timer running just before step 29, so that step itself must stop it, not an
    // idle thirtieth one.
    EXPECT_FALSE(timerActive("TimerAbout"));
    for (const Rider& link : kLinks) {
        SCOPED_TRACE(link.name);
        EXPECT_EQ(find<QWidget>(link.name)->geometry(),
                  QRect(link.left, 580 - link.offset, link.width, 13));
        EXPECT_TRUE(find<QWidget>(link.name)->isVisible());
    }
    slide(1);
    EXPECT_EQ(about().height(), 580) << "a late step leaves the open panel alone";
}

TEST_F(HelpAboutTest, OpenPanelCoversTheBodyButNotTheEnvelopeOrTheBottomRow)
{
    openAbout();
    // The open panel reaches from y = 16 to 596. Both points lie inside it, the second only 4
    // pixels below its top, while the bottom row's buttons are hit at y = 620, below its end.
    EXPECT_EQ(hitAt({100, 300}), "ImageAbout");
    EXPECT_EQ(hitAt({20, 20}), "ImageAbout");
    // The envelope's corner is at (355, 28), so this point is 5 pixels inside it and also within
    // the panel's area.
    EXPECT_EQ(hitAt({360, 33}), "ButtonMessage") << "the envelope stays above the panel";
    EXPECT_EQ(hitAt({130, 620}), "ButtonHelp");
    EXPECT_EQ(hitAt({220, 620}), "ButtonAbout");
    EXPECT_EQ(hitAt({330, 620}), "ButtonExit");
}

TEST_F(HelpAboutTest, HideAboutMidwayTurnsTheSlideAround)
{
    click("ButtonAbout");
    slide(10);
    ASSERT_EQ(about().height(), 200);

    // The same button reverses a slide under way: the panel goes back from 200 without first
    // opening fully, and the timer keeps running.
    click("ButtonAbout");
    EXPECT_EQ(caption("ButtonAbout"), "Show About");
    EXPECT_EQ(about().direction(), AboutPanel::Direction::Up);
    EXPECT_TRUE(timerActive("TimerAbout"));
    // Nine steps take 180 off the 200, so one is left. The timer must survive until the height is
    // really 0.
    slide(9);
    EXPECT_EQ(about().height(), 20);
    EXPECT_TRUE(timerActive("TimerAbout"));
    slide(1);
    EXPECT_EQ(about().height(), 0);
    EXPECT_FALSE(timerActive("TimerAbout"));
    EXPECT_EQ(find<QWidget>("ImageAbout")->y(), -580);
    EXPECT_EQ(find<QWidget>("LabelURL_QX")->y(), -212);
    EXPECT_EQ(hitAt({100, 300}), "ListBoxFrom") << "the closed panel frees the body";

    // Turning a closing panel opens it again from where it is.
    click("ButtonAbout");
    // Five steps down give 100, two up leave 60, and the 26 below add the missing 520 to reach
    // 580. A turn that restarted from either end would miss that sum.
    slide(5);
    click("ButtonAbout");
    slide(2);
    click("ButtonAbout");
    EXPECT_EQ(about().direction(), AboutPanel::Direction::Down);
    slide(26);
    EXPECT_EQ(about().height(), 580);
    EXPECT_FALSE(timerActive("TimerAbout"));
}

TEST_F(HelpAboutTest, ClickOnTheOpenPictureClosesThePanel)
{
    openAbout();
    // The point is given in the picture's coordinates and lies above the topmost link, which
    // starts at 368, so the picture itself takes the click.
    QTest::mouseClick(find<QWidget>("ImageAbout"), Qt::LeftButton, {}, {200, 100});
    EXPECT_EQ(caption("ButtonAbout"), "Show About");
    EXPECT_EQ(about().direction(), AboutPanel::Direction::Up);
    EXPECT_TRUE(timerActive("TimerAbout"));
    // The click only starts the closing; a fully open panel needs all 29 steps to get back to 0.
    slide(29);
    EXPECT_EQ(about().height(), 0);
    EXPECT_FALSE(timerActive("TimerAbout"));
}

TEST_F(HelpAboutTest, LinksShowTheMakerAndOpenTheirTargets)
{
    const Installation maker = SampleInstallation();
    const QString account =
        QStringLiteral("Verified PayPal Account: maker@example.org (Example Holder)");
    // The two donation labels differ in caption but share target and hint: the account line is the
    // hint of both and also the caption of the second.
    const struct
    {
        const char* name;
        QString text;
        QString target;
        QString hint;
    } rows[] = {
        {"LabelURL_QX", maker.makerName, maker.makerSite,
         QStringLiteral("Click here to visit Example Maker of Measures")},
        {"LabelEMAIL_RW", maker.makerAddress, QStringLiteral("mailto:maker@example.org"),
         QStringLiteral("Click here to send me an e-mail with suggestions and/or corrections")},
        {"LabelURL_PP1",
         QStringLiteral("If you like this software, please support the development with a "
                        "donation to me."),
         maker.donationPage, account},
        {"LabelURL_PP2", account, maker.donationPage, account},
    };
    openAbout();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto* link = find<LinkLabel>(row.name);
        EXPECT_EQ(link->text(), row.text);
        EXPECT_EQ(link->toolTip(), row.hint);
        EXPECT_TRUE(link->font().underline());
        EXPECT_EQ(link->palette().color(QPalette::WindowText), QColor(0x80, 0xFF, 0x00));
        // Enter and leave are sent straight to the label, so the colour change does not depend on
        // where the real pointer is.
        QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
        QApplication::sendEvent(link, &enter);
        EXPECT_EQ(link->palette().color(QPalette::WindowText), QColor(0xD1, 0xFF, 0xC4))
            << "under the pointer";
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(link, &leave);

        // Emptied for each row, so the comparison after the click also proves that one click opens
        // exactly one target.
        fake.links.opened.clear();
        QTest::mouseClick(link, Qt::LeftButton, {}, {2, 6});
        EXPECT_EQ(fake.links.opened, QList<QUrl>{QUrl(row.target)});
    }
    EXPECT_EQ(about().height(), 580) << "a link click leaves the panel open";
}

TEST_F(HelpAboutTest, OnlyWebAndMailLinksOpen)
{
    const struct
    {
        const char* name;
        QString site;
        bool opens;
    } rows[] = {
        {"https", "https://example.org/maker", true},
        {"http in capitals", "HTTP://example.org", true},
        {"mailto", "mailto:maker@example.org", true},
        {"a local file", "file:///usr/bin/xterm", false},
        {"a script", "javascript:alert(1)", false},
        {"another program's scheme", "ms-settings:privacy", false},
        {"a share", "smb://host/share", false},
        {"no scheme", "example.org", false},
        {"empty", "", false},
    };
    openAbout();
    // One label serves all the rows. Passing from the last address that opens to the first that
    // does not shows that role, underline and focus are taken back, not merely left unset.
    auto* link = find<LinkLabel>("LabelURL_QX");
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Installation maker = SampleInstallation();
        maker.makerSite = row.site;
        converter->setInstallation(maker);
        fake.links.opened.clear();
        // Two ways in are tried, the mouse and a direct call, so an address that opens is recorded
        // twice and a refused one must be stopped on both.
        QTest::mouseClick(link, Qt::LeftButton, {}, {2, 6});
        link->activate();
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(link);
        if (row.opens) {
            // Both sides are QUrl values, and QUrl lowers the case of the scheme, so the row in
            // capitals compares equal however it was spelled.
            EXPECT_EQ(fake.links.opened, QList<QUrl>({QUrl(row.site), QUrl(row.site)}));
            EXPECT_EQ(accessible->role(), QAccessible::Link);
        } else {
            EXPECT_TRUE(fake.links.opened.isEmpty());
            EXPECT_EQ(accessible->role(), QAccessible::StaticText);
            EXPECT_FALSE(accessible->state().linked);
            // Without an action name a screen reader has nothing to offer for pressing, which
            // matches the plain text role.
            EXPECT_TRUE(accessible->actionInterface()->actionNames().isEmpty());
        }
        EXPECT_EQ(link->text(), maker.makerName) << "the caption shows either way";
        EXPECT_EQ(link->font().underline(), row.opens);
        EXPECT_EQ(link->focusPolicy(), row.opens ? Qt::TabFocus : Qt::NoFocus);
    }
}

TEST_F(HelpAboutTest, RealAboutTimerSlidesThePanelOpen)
{
    click("ButtonAbout");
    // At 100 ms a step the 29 steps take about 2.9 seconds; the limit of 10 leaves room for a slow
    // machine.
    ASSERT_TRUE(QTest::qWaitFor([&] { return about().height() == 580; }, 10000));
    EXPECT_FALSE(timerActive("TimerAbout"));
    EXPECT_EQ(find<QWidget>("ImageAbout")->y(), 0);
    EXPECT_EQ(find<QWidget>("LabelURL_PP2")->y(), 564);
}

// --- The envelope ---

TEST_F(HelpAboutTest, EnvelopeOpensTheMailWindowModallyEvenOverTheOpenPanel)
{
    auto* envelope = find<QAbstractButton>("ButtonMessage");
    EXPECT_EQ(envelope->pos(), QPoint(355, 28));
    EXPECT_EQ(envelope->toolTip(), "Allows you to send a message to us");
    EXPECT_FALSE(envelope->icon().isNull());

    click("ButtonMessage");
    EXPECT_EQ(fake.modal.shown, QStringList{"TEpsilon"});

    // The record of shown windows is not cleared between the two clicks, so the second click must
    // make it two entries.
    openAbout();
    EXPECT_EQ(hitAt(envelope->geometry().center()), "ButtonMessage");
    click("ButtonMessage");
    EXPECT_EQ(fake.modal.shown, QStringList({"TEpsilon", "TEpsilon"}));
    EXPECT_EQ(about().height(), 580) << "the panel stays open behind the mail window";
}

TEST(HelpAboutProgram, ConverterOpensTheProgramsMailWindowAndShowsItsMaker)
{
    // The fake environment is declared before the program that uses it, so it is destroyed after
    // it. Here the whole program is built, not just the converter, which tests that its parts are
    // connected.
    FakeEnvironment fake;
    Mensor mensor(fake.environment(), SampleInstallation());
    mensor.start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&mensor.converter));
    QTest::mouseClick(mensor.converter.findChild<QAbstractButton*>(QStringLiteral("ButtonMessage")),
                      Qt::LeftButton);
    EXPECT_EQ(fake.modal.shown, QStringList{"TEpsilon"});
    EXPECT_EQ(mensor.converter.findChild<QLabel*>(QStringLiteral("LabelURL_QX"))->text(),
              "Example Maker of Measures");
}

// Installation values that look like markup show as written and make no link of
// their own; the labels still open the program's targets.
TEST_F(HelpAboutTest, InstallationValuesShowAsWrittenNotAsMarkup)
{
    Installation maker = SampleInstallation();
    maker.makerName = QStringLiteral("<b>Maker</b> &amp; Sons");
    maker.makerAddress =
        QStringLiteral(R"(<a href="https://elsewhere.example.org/">m</a>@example.org)");
    maker.donationHolder = QStringLiteral("<i>Holder</i>");
    converter->setInstallation(maker);
    // The account line is put together from the raw address and holder, so it carries the markup
    // of both and is expected unchanged in caption and hint.
    const QString account = "Verified PayPal Account: " + maker.makerAddress + " (<i>Holder</i>)";
    // What a tooltip shows: Qt reads a hint that looks like markup as markup.
    const auto shownHint = [](const QString& hint) {
        // This undoes escaping the way a tooltip does. An escaped hint comes back as written,
        // whereas a raw one would lose its tags and read "Maker & Sons", failing the comparison.
        return Qt::mightBeRichText(hint) ? QTextDocumentFragment::fromHtml(hint).toPlainText()
                                         : hint;
    };
    // LabelURL_PP1 has no row because its caption holds no installation value; only its hint does,
    // and that is checked after the loop.
    const struct
    {
        const char* name;
        QString text;
        QString hint;
        QUrl target;
    } rows[] = {
        {"LabelURL_QX", maker.makerName, "Click here to visit " + maker.makerName,
         QUrl(maker.makerSite)},
        {"LabelEMAIL_RW", maker.makerAddress,
         "Click here to send me an e-mail with suggestions and/or corrections",
         QUrl("mailto:" + maker.makerAddress)},
        {"LabelURL_PP2", account, account, QUrl(maker.donationPage)},
    };
    openAbout();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto* link = find<LinkLabel>(row.name);
        // By default a QLabel guesses the format from its text and would render these captions as
        // markup, with a link of its own in the address.
        EXPECT_EQ(link->textFormat(), Qt::PlainText);
        EXPECT_EQ(link->text(), row.text);
        EXPECT_EQ(shownHint(link->toolTip()), row.hint);
        fake.links.opened.clear();
        QTest::mouseClick(link, Qt::LeftButton, {}, {2, 6});
        // Exactly one entry, the program's own target: the anchor written inside the address must
        // not open the page it names.
        EXPECT_EQ(fake.links.opened, QList<QUrl>{row.target});
    }
    EXPECT_EQ(shownHint(find<LinkLabel>("LabelURL_PP1")->toolTip()), account);
}
