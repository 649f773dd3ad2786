#include "widgets/picture.h"

#include <QFile>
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

QString PictureInLanguage(const QString& path, const QString& language)
{
    const qsizetype dot = path.lastIndexOf(u'.');
    if (language.isEmpty() || language == QLatin1StringView("en") || dot < 0)
        return path;
    QString drawn = path;
    drawn.insert(dot, u'_' + language);
    return QFile::exists(drawn) ? drawn : path;
}

} // namespace mensor
