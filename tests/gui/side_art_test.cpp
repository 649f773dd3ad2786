// The side windows decode their picture and find their glyph when they are
// first shown, so that a start pays for neither.
#include "converter/installation.h"
#include "fakes.h"
#include "side/beta_window.h"
#include "side/delta_window.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTest>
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
