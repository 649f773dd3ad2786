// The glass of the converter window: the two glass layers under its controls,
// in the theme's colours and draggable, and the glass buttons' pressed look.
#include "converter/colors.h"
#include "tests/gui/converter_fixture.h"
#include "widgets/glass_layer.h"
#include "widgets/glossy_button.h"
#include "widgets/window_drag.h"

#include <QImage>
#include <QMouseEvent>

using namespace mensor;
using namespace mensor::testing_support;

namespace {

// The colour the widget paints itself at `at`, without what lies beneath:
// premultiplication undone, so a translucent tint reads as its own colour.
QColor PaintedColor(QWidget* widget, QPoint at)
{
    QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    widget->render(&image, {}, {}, QWidget::DrawChildren);
    return QColor::fromRgba(qUnpremultiply(image.pixel(at)));
}

QColor PaintedCentre(QWidget* widget)
{
    return PaintedColor(widget, widget->rect().center());
}

::testing::AssertionResult Near(const QColor& painted, const QColor& expected)
{
    const int off = std::max({std::abs(painted.red() - expected.red()),
                              std::abs(painted.green() - expected.green()),
                              std::abs(painted.blue() - expected.blue())});
    if (off <= 3)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "painted " << painted.name().toStdString()
                                         << ", expected " << expected.name().toStdString();
}

class GlassTest : public ConverterTest
{
protected:
    GlassLayer* glassy() const { return find<GlassLayer>("Glassy"); }
    GlassLayer* glassyExit() const { return find<GlassLayer>("GlassyExit"); }

    // Both layers carry `body` and `exit` and paint them, not an older tint.
    void expectTints(const QColor& body, const QColor& exit) const
    {
        EXPECT_EQ(glassy()->transpColor(), body);
        EXPECT_EQ(glassyExit()->transpColor(), exit);
        EXPECT_TRUE(Near(PaintedCentre(glassy()), body)) << "Glassy";
        EXPECT_TRUE(Near(PaintedCentre(glassyExit()), exit)) << "GlassyExit";
    }
};

TEST_F(GlassTest, FirstStartShowsTheDesignedTints)
{
    expectTints(ToQColor(0x00004F4F), ToQColor(0x00003C77));
}

TEST_F(GlassTest, TintsFollowTheThemeAtOnce)
{
    const TColor chosen = 0x00503010;
    const struct
    {
        const char* name;
        const char* button;
        TColor background;
    } rows[] = {
        {"background chosen", "ButtonColor1", chosen},
        {"defaults restored", "ButtonRestoreColor", DefaultThemeBackground},
    };
    fake.colors.answers.push_back(ToQColor(chosen));
    PaintedCentre(glassy()); // painted once, so a stale pane would show
    PaintedCentre(glassyExit());
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        click(row.button);
        expectTints(ToQColor(row.background),
                    ToQColor(Colorize(row.background, clRed, 65, ColorToRGB)));
    }
}

TEST_F(GlassTest, GlassLiesBelowEveryOtherControl)
{
    // Siblings stack in the order of their parent's children, the first lowest.
    for (GlassLayer* layer : {glassy(), glassyExit()}) {
        SCOPED_TRACE(layer->objectName().toStdString());
        const QList<QWidget*> siblings =
            layer->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        EXPECT_EQ(siblings.front(), layer);
    }
    // And a pointer over a control reaches the control, not the glass.
    for (const char* name : {"GroupBoxFrom", "GroupBoxTo", "GlowLabel2", "ButtonExit"}) {
        SCOPED_TRACE(name);
        QWidget* control = find<QWidget>(name);
        const QPoint centre = control->mapTo(converter.get(), control->rect().center());
        QWidget* hit = converter->childAt(centre);
        EXPECT_TRUE(hit == control || control->isAncestorOf(hit))
            << "hit " << (hit ? hit->objectName().toStdString() : "nothing");
    }
}

TEST_F(GlassTest, GlassLayersAreDragAreasWithTheMoveArrow)
{
    int requests = 0;
    auto* dragger = converter->findChild<WindowDragger*>();
    ASSERT_NE(dragger, nullptr);
    dragger->setMoveRequest([&requests](QWidget&) {
        ++requests;
        return true;
    });
    for (GlassLayer* layer : {glassy(), glassyExit()}) {
        SCOPED_TRACE(layer->objectName().toStdString());
        EXPECT_EQ(layer->cursor().shape(), Qt::SizeAllCursor);
        const QPoint at(2, layer->height() - 3); // bare glass, no control above it
        requests = 0;
        QTest::mouseMove(layer, at);
        QTest::mouseMove(layer, at + QPoint(1, -1));
        EXPECT_EQ(requests, 0) << "no button held";
        QTest::mousePress(layer, Qt::LeftButton, {}, at);
        QTest::mouseMove(layer, at + QPoint(1, -1));
        QTest::mouseRelease(layer, Qt::LeftButton, {}, at + QPoint(1, -1));
        EXPECT_EQ(requests, 1);
    }
}

TEST(GlossyButtonTest, PressedGlassTurnsBlackAndTheFaceFollowsItsColour)
{
    GlossyButton button;
    button.setText(QStringLiteral("Stay on Top"));
    button.resize(89, 27);
    button.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&button));
    const QPoint face(10, 20); // below the gloss, clear of the caption and frame

    const QColor white = PaintedColor(&button, face);
    EXPECT_GT(white.lightness(), 170) << white.name().toStdString();

    QTest::mousePress(&button, Qt::LeftButton, {}, button.rect().center());
    ASSERT_TRUE(button.isDown());
    const QColor pressed = PaintedColor(&button, face);
    EXPECT_LT(pressed.lightness(), 40) << pressed.name().toStdString();
    QTest::mouseRelease(&button, Qt::LeftButton, {}, button.rect().center());
    EXPECT_GT(PaintedColor(&button, face).lightness(), 170) << "released";

    // A new face colour is painted at once, not the look cached before it.
    button.setColor(QColor(0xB5, 0x3E, 0x20));
    const QColor red = PaintedColor(&button, face);
    EXPECT_GT(red.red(), 2 * red.green()) << red.name().toStdString();
}

} // namespace
