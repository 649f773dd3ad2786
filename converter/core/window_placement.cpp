#include "converter/core/window_placement.h"

#include <algorithm>

namespace mensor {

namespace {

constexpr qint64 kGrabWidth = 40;
constexpr qint64 kGrabHeight = 8;

// The length shared by the half-open spans [first, firstEnd) and
// [second, secondEnd); zero or less when they do not meet.
qint64 Overlap(qint64 first, qint64 firstEnd, qint64 second, qint64 secondEnd)
{
    return std::min(firstEnd, secondEnd) - std::max(first, second);
}

} // namespace

bool TitleBarReachable(int left, int top, int width, int titleHeight,
                       const QList<QRect>& screenAreas)
{
    const qint64 right = qint64{left} + width;
    const qint64 bottom = qint64{top} + titleHeight;
    return std::any_of(screenAreas.begin(), screenAreas.end(), [&](const QRect& area) {
        // right() and bottom() are the last pixels inside: no width() that
        // could itself overflow for an extreme rectangle.
        return Overlap(left, right, area.left(), qint64{area.right()} + 1) >= kGrabWidth &&
               Overlap(top, bottom, area.top(), qint64{area.bottom()} + 1) >= kGrabHeight;
    });
}

QPoint SideWindowPlace(const QSize& size, const QRect& owner, const QRect& available)
{
    QRect placed(QPoint(), size);
    placed.moveCenter(owner.center());
    if (available.isEmpty())
        return placed.topLeft();
    const int left = std::clamp(placed.left(), available.left(),
                                std::max(available.left(), available.right() - size.width() + 1));
    const int top = std::clamp(placed.top(), available.top(),
                               std::max(available.top(), available.bottom() - size.height() + 1));
    return {left, top};
}

} // namespace mensor
