#include "fonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QStringList>

namespace mensor {

void InstallFonts()
{
    // Wine's Tahoma is not registered with fontconfig by its package, so the
    // program loads it itself. Arial and Times New Roman need nothing: the
    // font configuration maps them to Liberation Sans and Serif.
    const QStringList wineFonts = {QStringLiteral("tahoma.ttf"), QStringLiteral("tahomabd.ttf")};
    for (const QString& file : wineFonts) {
        const QString path = QStringLiteral("/usr/share/wine/fonts/") + file;
        if (QFile::exists(path))
            QFontDatabase::addApplicationFont(path);
    }
}

} // namespace mensor
