// The side windows decode their picture and find their glyph when they are
// first shown, so that a start pays for neither.
#include "converter/core/installation.h"
#include "side/note_window.h"
#include "side/support_window.h"
#include "tests/gui/fakes.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTest>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <gtest/gtest.h>

using namespace mensor;
using namespace mensor::testing_support;

TEST(SideWindowArt, PictureAndGlyphArriveWithTheFirstShowing)
{
    FakeLinks links;
    TBeta support(Installation{}, links);
    TDelta note;
    const auto* picture = support.findChild<QLabel*>(QStringLiteral("ImageSupport"));
    const auto* close = note.findChild<QAbstractButton*>(QStringLiteral("ButtonClose"));
    ASSERT_NE(picture, nullptr);
    ASSERT_NE(close, nullptr);
    EXPECT_TRUE(picture->pixmap().isNull()) << "decoded at start";
    EXPECT_TRUE(close->icon().isNull()) << "looked up at start";

    support.show();
    note.show();
    EXPECT_EQ(picture->pixmap().size(), QSize(450, 350));
    EXPECT_FALSE(close->icon().isNull());
}

// The donation hint names the maker as the installation file has it: markup in
// it shows as written, and the link still opens the donation page.
TEST(SideWindowArt, SupportHintShowsTheInstallationAsWritten)
{
    FakeLinks links;
    Installation maker;
    maker.makerAddress =
        QStringLiteral(R"(<a href="https://elsewhere.example.org/">m</a>@example.org)");
    maker.donationHolder = QStringLiteral("<b>Holder</b> &lt;Co&gt;");
    maker.donationPage = QStringLiteral("https://www.example.org/donate");
    TBeta support(maker, links);
    auto* donate = support.findChild<QLabel*>(QStringLiteral("Label_URL_PayPal"));
    ASSERT_NE(donate, nullptr);
    EXPECT_EQ(donate->textFormat(), Qt::PlainText);
    // A tooltip reads a hint that looks like markup as markup.
    const QString hint = donate->toolTip();
    ASSERT_TRUE(Qt::mightBeRichText(hint));
    EXPECT_EQ(QTextDocumentFragment::fromHtml(hint).toPlainText(),
              "Verified PayPal Account: " + maker.makerAddress + " (" + maker.donationHolder + ")");
    support.show();
    QTest::mouseClick(donate, Qt::LeftButton);
    EXPECT_EQ(links.opened, QList<QUrl>{QUrl(maker.donationPage)});
}
