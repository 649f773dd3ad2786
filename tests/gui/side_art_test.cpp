// The side windows decode their picture and find their glyph when they are
// first shown, so that a start pays for neither.
#include "config/installation.h"
#include "side/note_window.h"
#include "side/support_window.h"
#include "tests/gui/fakes.h"
#include "widgets/picture.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTest>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <gtest/gtest.h>
#include <utility>

using namespace mensor;
using namespace mensor::testing_support;

TEST(SideWindowArt, PictureAndGlyphArriveWithTheFirstShowing)
{
    FakeLinks links;
    SupportWindow support(Installation{}, links);
    NoteWindow note;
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
    SupportWindow support(maker, links);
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

// The about and support pictures carry text, so they are drawn again in each
// language the program speaks, at both scales; the program shows the one of
// its language and the English one where none is drawn for it.
namespace {

QImage Decoded(const QString& path)
{
    return QImage(path).convertToFormat(QImage::Format_ARGB32);
}

QString At2x(QString path)
{
    return path.insert(path.lastIndexOf(u'.'), QStringLiteral("@2x"));
}

} // namespace

TEST(SideWindowArt, PicturesWithTextAreDrawnInTheProgramsLanguageEnglishOtherwise)
{
    const struct
    {
        const char* name;
        QString language;
        bool drawn;
    } cases[] = {
        {"German", "de", true},   {"Greek", "el", true},
        {"Spanish", "es", true},  {"French", "fr", true},
        {"Italian", "it", true},  {"Portuguese, none drawn", "pt", false},
        {"English", "en", false}, {"none chosen", "", false},
    };
    const QString pictures[] = {QStringLiteral(":/images/about.png"),
                                QStringLiteral(":/images/support.png")};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const QString& english : pictures) {
            SCOPED_TRACE(english.toStdString());
            const QString path = PictureInLanguage(english, c.language);
            EXPECT_EQ(path != english, c.drawn) << path.toStdString();
            for (const auto& [shown, original] :
                 {std::pair(path, english), std::pair(At2x(path), At2x(english))}) {
                const QImage picture = Decoded(shown);
                ASSERT_FALSE(picture.isNull()) << shown.toStdString();
                EXPECT_EQ(picture.size(), Decoded(original).size());
                EXPECT_EQ(picture != Decoded(original), c.drawn) << shown.toStdString();
            }
        }
    }
}

TEST(SideWindowArt, SupportWindowShowsThePictureOfTheProgramsLanguage)
{
    FakeLinks links;
    SupportWindow support(Installation{}, links, QStringLiteral("de"));
    support.show();
    const auto* picture = support.findChild<QLabel*>(QStringLiteral("ImageSupport"));
    ASSERT_NE(picture, nullptr);
    const QImage german =
        PictureFor(QStringLiteral(":/images/support_de.png"), picture->size(), *picture).toImage();
    EXPECT_EQ(picture->pixmap().toImage(), german);
}
