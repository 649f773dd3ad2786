#include "app/mensor_app.h"
#include "side/support_window.h"
#include "tests/gui/fakes.h"
#include "tests/gui/test_rerun.h"
#include "widgets/activity_bar.h"
#include "widgets/glow_label.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBackingStore>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QProcessEnvironment>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

using namespace mensor;
using namespace mensor::testing_support;

namespace {

// Runs this test again in a process of its own at twice the pixel density;
// true when the checks held there.
bool PassesAtTwiceTheDensity(QString* output)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return PassesIn(environment, output);
}

// True in the run at twice the density; elsewhere runs the test there
// and reports how it went.
bool AtTwiceTheDensity()
{
    if (qApp->devicePixelRatio() == 2)
        return true;
    QString output;
    EXPECT_TRUE(PassesAtTwiceTheDensity(&output)) << output.toStdString();
    return false;
}

// The share of 2 x 2 pixel blocks in `area` that are not one flat colour: an
// image drawn at one pixel per point and then doubled has none.
double FineBlocks(const QImage& image, const QRect& area)
{
    int fine = 0;
    int blocks = 0;
    for (int y = area.top(); y + 1 <= area.bottom(); y += 2) {
        for (int x = area.left(); x + 1 <= area.right(); x += 2) {
            const QRgb c = image.pixel(x, y);
            ++blocks;
            if (image.pixel(x + 1, y) != c || image.pixel(x, y + 1) != c ||
                image.pixel(x + 1, y + 1) != c)
                ++fine;
        }
    }
    return blocks ? double(fine) / blocks : 0;
}

} // namespace

TEST(HighDensity, WindowsAndGlowsDrawAtTheScreensDensity)
{
    if (!AtTwiceTheDensity())
        return;
    FakeEnvironment fake;
    Mensor mensor(fake.environment(), SampleInstallation());
    mensor.converter.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&mensor.converter));
    const QPixmap window = mensor.converter.grab();
    EXPECT_EQ(window.size(), mensor.converter.size() * 2);

    // The halo around the heading, below its letters: smooth at this density,
    // not doubled pixels of a halo made for one pixel per point.
    auto* heading = mensor.converter.findChild<GlowLabel*>(QStringLiteral("GlowLabel2"));
    ASSERT_NE(heading, nullptr);
    const QImage glow = heading->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(glow.size(), heading->size() * 2);
    const QRect belowLetters(0, glow.height() - 8, glow.width(), 8);
    EXPECT_GT(FineBlocks(glow, belowLetters), 0.1);
}

// The window icon offers the window system twice the pixels, not a small
// icon it would have to enlarge.
TEST(HighDensity, WindowIconComesAtTheScreensDensity)
{
    if (!AtTwiceTheDensity())
        return;
    const QPixmap icon = QApplication::windowIcon().pixmap(QSize(64, 64));
    EXPECT_EQ(icon.devicePixelRatio(), 2);
    EXPECT_EQ(icon.size(), QSize(128, 128));
}

// The about and support pictures use the files drawn at twice the scale: the
// labels show them pixel for pixel, at their designed size in points.
TEST(HighDensity, PicturesDrawAtTheScreensDensity)
{
    if (!AtTwiceTheDensity())
        return;
    FakeEnvironment fake;
    Mensor mensor(fake.environment(), SampleInstallation());
    mensor.converter.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&mensor.converter));
    auto* about = mensor.converter.findChild<QAbstractButton*>(QStringLiteral("ButtonAbout"));
    ASSERT_NE(about, nullptr);
    QTest::mouseClick(about, Qt::LeftButton);
    SupportWindow support(SampleInstallation(), fake.links);
    support.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&support));

    const struct
    {
        const char* name;
        const QLabel* label;
        const char* file;
    } pictures[] = {
        {"about", mensor.converter.findChild<QLabel*>(QStringLiteral("ImageAbout")),
         ":/images/about@2x.png"},
        {"support", support.findChild<QLabel*>(QStringLiteral("ImageSupport")),
         ":/images/support@2x.png"},
    };
    for (const auto& picture : pictures) {
        SCOPED_TRACE(picture.name);
        ASSERT_NE(picture.label, nullptr);
        const QPixmap shown = picture.label->pixmap();
        EXPECT_EQ(shown.devicePixelRatio(), 2);
        EXPECT_EQ(shown.deviceIndependentSize().toSize(), picture.label->size());
        const QImage drawn(QString::fromLatin1(picture.file));
        EXPECT_TRUE(shown.toImage().convertToFormat(drawn.format()) == drawn);
    }
}

// An activity bar repaints only the columns each tick moves it by, copied from
// a picture of the whole bar it keeps: after many ticks and colour changes the
// window holds the bar as designed, at one and at two pixels per point.
TEST(HighDensity, ActivityBarMovedTickByTickLooksAsDesigned)
{
    QWidget window;
    window.resize(157, 20);
    auto* bar = new ActivityBar(&window);
    bar->setGeometry(10, 7, 137, 6);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const qreal ratio = window.devicePixelRatio();
    // The pixels as the window's backing store holds them after the repaints.
    const auto shown = [&] {
        QApplication::processEvents();
        QPaintDevice* store = window.backingStore()->paintDevice();
        EXPECT_EQ(store->devType(), QInternal::Image);
        const QRect area(bar->geometry().topLeft() * ratio, bar->size() * ratio);
        return static_cast<QImage*>(store)->copy(area).convertToFormat(QImage::Format_RGB32);
    };
    // The designed look: the background, and over the filled part the bar's
    // colour along the middle fading into the gradient colour at both edges.
    const auto designed = [&] {
        QImage image(bar->size() * ratio, QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        QPainter painter(&image);
        painter.fillRect(bar->rect(), bar->backgroundColor());
        QLinearGradient glow(0, 0, 0, bar->height());
        glow.setColorAt(0, bar->gradientColor());
        glow.setColorAt(0.5, bar->barColor());
        glow.setColorAt(1, bar->gradientColor());
        painter.fillRect(QRect(0, 0, bar->width() * bar->position() / 100, bar->height()), glow);
        return image;
    };
    EXPECT_TRUE(shown() == designed()) << "as first shown";

    const struct
    {
        const char* name;
        std::function<void()> change;
    } steps[] = {
        {"up",
         [&] {
             bar->setPosition(bar->position() + 1);
         }},
        {"bar colour",
         [&] {
             bar->setBarColor(QColor(0xFF, 0x80, 0x40));
         }},
        {"down",
         [&] {
             bar->setPosition(bar->position() - 1);
         }},
        {"gradient colour",
         [&] {
             bar->setGradientColor(QColor(0x10, 0x20, 0x80));
         }},
        {"up again",
         [&] {
             bar->setPosition(bar->position() + 1);
         }},
        {"background colour",
         [&] {
             bar->setBackgroundColor(QColor(0x30, 0x30, 0x30));
         }},
        {"to the end",
         [&] {
             bar->setPosition(100);
         }},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        for (int i = 0; i < 23; ++i) {
            step.change();
            QApplication::processEvents(); // each tick painted on its own
        }
        EXPECT_TRUE(shown() == designed()) << "at position " << bar->position();
    }
    if (ratio != 2)
        AtTwiceTheDensity();
}
