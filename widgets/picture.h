#pragma once

#include <QPixmap>
#include <QString>

class QWidget;

namespace mensor {

// The picture at `path` sized `points` for where `widget` is shown: the @2x
// file on a dense screen (QPixmap's own loader never picks it), otherwise the
// plain file, scaled only when neither matches.
QPixmap PictureFor(const QString& path, const QSize& points, const QWidget& widget);

} // namespace mensor
