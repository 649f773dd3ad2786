#pragma once

#include <QPixmap>
#include <QString>

class QWidget;

namespace mensor {

// The picture at `path` sized `points` for where `widget` is shown: the @2x
// file on a dense screen (QPixmap's own loader never picks it), otherwise the
// plain file, scaled only when neither matches.
QPixmap PictureFor(const QString& path, const QSize& points, const QWidget& widget);

// Pictures with text drawn in them are drawn again for each language the
// program speaks, beside the English one: ":/images/about.png" has
// ":/images/about_de.png" and ":/images/about_de@2x.png". `path` as drawn in
// `language` ("de"; empty or "en" for English); `path` itself, the English
// picture, where that language has none.
QString PictureInLanguage(const QString& path, const QString& language);

} // namespace mensor
