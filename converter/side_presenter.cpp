/*
 * Computes the top-left corner of a side window from plain rectangles, without touching a widget.
 */
#include "side_presenter.h"

#include <algorithm>

namespace mensor {

QPoint SideWindowPlace(const QSize& size, const QRect& owner, const QRect& available)
{
    QRect placed(QPoint(), size);
    placed.moveCenter(owner.center());
    if (available.isEmpty())
        return placed.topLeft();
    // QRect's right() is left + width - 1, hence the + 1. The inner max keeps clamp's upper bound
    // from falling below its lower one.
    const int left = std::clamp(placed.left(), available.left(),
                                std::max(available.left(), available.right() - size.width() + 1));
    const int top = std::clamp(placed.top(), available.top(),
                               std::max(available.top(), available.bottom() - size.height() + 1));
    return {left, top};
}

} // namespace mensor
