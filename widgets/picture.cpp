#include "widgets/picture.h"

#include <QIcon>
#include <QWidget>

namespace mensor {

QPixmap PictureFor(const QString& path, const QSize& points, const QWidget& widget)
{
    // QIcon knows the @2x naming and returns a pixmap whose ratio matches
    // the screen, with its size in device pixels.
    const QIcon icon(path);
    if (icon.isNull())
        return {};
    return icon.pixmap(points, widget.devicePixelRatioF());
}

} // namespace mensor
