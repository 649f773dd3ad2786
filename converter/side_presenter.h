#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace mensor {

// Where a side window of `size` goes: centred over `owner` (a frame in screen
// coordinates), but moved inside `available` where it would stick out, and
// kept at its top-left corner when it is larger than `available`.
QPoint SideWindowPlace(const QSize& size, const QRect& owner, const QRect& available);

} // namespace mensor
