// How the windows read: bold captions in a face that draws bold, captions that
// fit their controls, and a failure message that shows in full.
#include "config/installation.h"
#include "side/note_window.h"
#include "side/support_window.h"
#include "tests/gui/converter_fixture.h"
#include "widgets/glow_label.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

using namespace mensor;
using namespace mensor::testing_support;

namespace {

// A group box keeps its caption in "title", labels and buttons in "text". property() gives an
// invalid value for a name the widget lacks, which is how the two are told apart. A widget with
// neither yields an empty string.
QString CaptionOf(const QWidget* widget)
{
    const QVariant title = widget->property("title");
    return (title.isValid() ? title : widget->property("text")).toString();
}

// How much a text darkens a white image when drawn in `font`.
double Ink(const QFont& font, const QString& text)
{
    // One byte per pixel, and the same size for each call, so that the sums for two fonts can be
    // compared.
    QImage image(300, 60, QImage::Format_Grayscale8);
    image.fill(Qt::white);
    {
        // The block ends the painter before the pixels are read.
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        // With the mnemonic flag an ampersand marks the next letter, as in the control itself, and
        // is not drawn as a character.
        painter.drawText(image.rect(), Qt::AlignCenter | Qt::TextShowMnemonic, text);
    }
    // White is 255 and adds nothing, a black pixel adds 255, and a smoothed edge of value 128 adds
    // 127.
    double ink = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            ink += 255 - image.constScanLine(y)[x];
    }
    return ink;
}

// Bold as drawn, not only as named: a face that calls itself bold but draws the
// regular strokes leaves no more ink than the regular face.
::testing::AssertionResult DrawsInBold(const QWidget* widget)
{
    // QFontInfo tells which face the system really found, while font() would only repeat what was
    // asked for.
    const QFontInfo info(widget->font());
    if (!info.bold())
        return ::testing::AssertionFailure()
               << "resolves to the regular face of " << info.family().toStdString();
    const QString caption = CaptionOf(widget);
    // Without this check an empty caption would pass: both sums would be 0, their ratio not a
    // number, and a comparison of that with 1.2 is false.
    if (caption.isEmpty())
        return ::testing::AssertionFailure() << "no caption to draw";
    QFont regular = widget->font();
    regular.setBold(false);
    // Everything but the weight is the same in both drawings. Sums of 13000 and 10000 give 1.3 and
    // pass; 11000 and 10000 give 1.1 and fail.
    const double ratio = Ink(widget->font(), caption) / Ink(regular, caption);
    if (ratio < 1.2)
        return ::testing::AssertionFailure()
               << info.family().toStdString() << " " << info.styleName().toStdString()
               << " draws with " << ratio << " times the ink of its regular face";
    return ::testing::AssertionSuccess();
}

// The width a radio button's style leaves for its caption, beside the indicator.
int CaptionRoom(const QRadioButton* button)
{
    // initFrom() copies the button's size, state and font metrics but not its text, which is set
    // by hand. The style then answers for the button as it is now.
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    return button->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, button).width();
}

// The caption fits the rectangle its widget draws it in.
::testing::AssertionResult CaptionFits(const QWidget* widget)
{
    // Measures the caption in the widget's current font and compares it with the space inside the
    // widget's frame and margins. A failure names both sizes.
    QRect room = widget->contentsRect();
    // Three pixels go on each side, so a label 100 wide has 94 for its caption.
    if (qobject_cast<const GlowLabel*>(widget))
        room.adjust(3, 3, -3, -3); // the halo's margin
    const auto* label = qobject_cast<const QLabel*>(widget);
    const bool wraps = label && label->wordWrap();
    const QString caption = CaptionOf(widget);
    // The great height keeps the rectangle from limiting wrapped text. The width can still come
    // out larger than the room when a single word is too long to break, so it is checked for
    // wrapping labels too.
    const QRect needed = widget->fontMetrics().boundingRect(
        QRect(0, 0, room.width(), 10000), Qt::TextShowMnemonic | (wraps ? Qt::TextWordWrap : 0),
        caption);
    // heightForWidth() expects the width of the whole label, not of the room within it. A caption
    // that does not wrap needs the height of one line.
    const int height =
        wraps ? label->heightForWidth(widget->width()) : widget->fontMetrics().height();
    if (needed.width() > room.width() || height > room.height())
        return ::testing::AssertionFailure()
               << '"' << caption.toStdString() << "\" needs " << needed.width() << "x" << height
               << ", has " << room.width() << "x" << room.height();
    return ::testing::AssertionSuccess();
}

} // namespace

TEST_F(ConverterTest, BoldCaptionsDrawInBold)
{
    for (const char* name : {"GroupBoxFrom", "GroupBoxTo", "GlowLabel2"})
        EXPECT_TRUE(DrawsInBold(find<QWidget>(name))) << name;

    SupportWindow support(SampleInstallation(), fake.links);
    const auto* donate = support.findChild<QLabel*>(QStringLiteral("Label_URL_PayPal"));
    ASSERT_NE(donate, nullptr);
    EXPECT_TRUE(DrawsInBold(donate));
    EXPECT_TRUE(donate->font().underline());
}

// Each button is checked in turn and all eight are measured again each time, because the checked
// one turns bold and bold text is wider. Measuring only the unchecked state would miss a caption
// that is cut off once chosen.
TEST_F(ConverterTest, EveryCategoryCaptionFitsCheckedAndUnchecked)
{
    const QList<QRadioButton*> buttons =
        find<QWidget>("GroupBoxFrom")->findChildren<QRadioButton*>();
    ASSERT_EQ(buttons.size(), 8);
    for (QRadioButton* checked : buttons) {
        checked->click();
        ASSERT_TRUE(checked->isChecked()) << checked->text().toStdString();
        EXPECT_TRUE(DrawsInBold(checked)) << checked->text().toStdString();
        for (const QRadioButton* button : buttons) {
            EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()), CaptionRoom(button))
                << button->text().toStdString() << (button == checked ? " (checked)" : "");
        }
    }
}

TEST_F(ConverterTest, CaptionsFitTheirControls)
{
    // Both windows must outlive the table below, which holds plain pointers to them.
    SupportWindow support(Installation{}, fake.links);
    NoteWindow note;
    // The window is part of each entry because a name is unique only within its window:
    // ButtonClose appears in two of them.
    const struct
    {
        const QWidget* window;
        const char* name;
    } captions[] = {
        {converter.get(), "LabelTitle"},
        {converter.get(), "ButtonMinimize"},
        {converter.get(), "ButtonClose"},
        {converter.get(), "GlowLabel1"},
        {converter.get(), "GlowLabel2"},
        {converter.get(), "GlowLabel3"},
        {converter.get(), "LabelFrom"},
        {converter.get(), "ButtonResetFrom"},
        {converter.get(), "LabelTo"},
        {converter.get(), "ButtonTransferTo"},
        {converter.get(), "ButtonCopyTo"},
        {converter.get(), "ButtonResetTo"},
        {converter.get(), "ButtonViceVersoTo"},
        {converter.get(), "LabelExactness"},
        {converter.get(), "ButtonExit"},
        {&support, "Label_URL_PayPal"},
        {&support, "ButtonClose"},
        {&note, "LabelNote"},
    };
    for (const auto& c : captions) {
        const auto* widget = c.window->findChild<QWidget*>(QLatin1String(c.name));
        ASSERT_NE(widget, nullptr) << c.name;
        EXPECT_TRUE(CaptionFits(widget)) << c.name;
    }
}

TEST_F(ConverterTest, FailureMessageShowsInFullBetweenTheButtonsAndTheExactness)
{
    const auto* label = find<QLabel>("LabelCycleMessage");
    // geometry() is relative to the parent widget, so this comparison counts on the label and its
    // neighbours having the same parent.
    for (const char* neighbour : {"ButtonViceVersoTo", "LabelExactness"})
        EXPECT_FALSE(label->geometry().intersects(find<QWidget>(neighbour)->geometry()))
            << neighbour;
    EXPECT_TRUE(label->parentWidget()->rect().contains(label->geometry()));

    const QString reason = QStringLiteral("' is not a valid floating point value");
    const struct
    {
        const char* name;
        QString input;
        bool whole; // else the quoted input is shortened in its middle
    } cases[] = {
        {"one sign", QStringLiteral("-"), true},
        {"pasted text with a space", QStringLiteral("7895ab c"), true},
        {"a longer paste", QStringLiteral("12,5 Roman feet or so"), true},
        {"a paste too long for the lines", QStringLiteral("4").repeated(60) + u'x', false},
    };
    showActusInMeters();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setInput(c.input);
        tick();
        const QString message = u'\'' + c.input + reason;
        // The tooltip carries the message uncut even when the label has to shorten it.
        ASSERT_EQ(label->toolTip(), message);
        const QString shown = label->text();
        // The label breaks lines where the message has spaces, so turning the breaks back into
        // spaces must restore the message. replace() changes the string in place, hence the copy:
        // the text with its breaks is measured below.
        const QString read = QString(shown).replace(u'\n', u' '); // line by line
        if (c.whole) {
            EXPECT_EQ(read, message);
        } else {
            // The cut must leave the opening quote with the first digits, and the last digits with
            // the whole reason, so that only the middle of the input is lost.
            EXPECT_TRUE(read.startsWith(QStringLiteral("'444"))) << read.toStdString();
            EXPECT_TRUE(read.endsWith(QStringLiteral("44x") + reason)) << read.toStdString();
        }
        // Drawn where the label draws it, nothing of it falls outside.
        const QRect area = label->contentsRect();
        // boundingRect() gives the rectangle the text would take with this alignment, and that may
        // reach beyond the area it was given. Text too tall or too wide therefore shows up here.
        EXPECT_TRUE(
            area.contains(label->fontMetrics().boundingRect(area, label->alignment(), shown)))
            << shown.toStdString();
    }
}
