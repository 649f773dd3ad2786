#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace mensor {

// Whether a window whose top-left corner is at (left, top) can still be
// grabbed by its title bar: some screen area shows at least 40 pixels of the
// bar's width and 8 of its height. The place may come from a damaged settings
// file, so every sum is taken in 64 bits and no coordinate can overflow.
bool TitleBarReachable(int left, int top, int width, int titleHeight,
                       const QList<QRect>& screenAreas);

// Where a side window of `size` goes: centred over `owner` (a frame in screen
// coordinates), but moved inside `available` where it would stick out, and
// kept at its top-left corner when it is larger than `available`.
QPoint SideWindowPlace(const QSize& size, const QRect& owner, const QRect& available);

} // namespace mensor
