#include "converter/fonts.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>

namespace mensor {

namespace {

// 95 %: the widest bold caption, "Temperatures", fits the 69 pixels the style
// leaves beside a radio indicator in the design's 89-pixel button; 5 % less width
// is not seen as a different face.
constexpr int kInterfaceStretch = 95;

} // namespace

QFont InterfaceFont()
{
    QFont font{QString(kSansFamily), 8};
    font.setStretch(kInterfaceStretch);
    return font;
}

void AddBundledFonts(const QString& folder)
{
    const QStringList families = QFontDatabase::families();
    if (families.contains(kSansFamily) && families.contains(kSerifFamily))
        return;
    const QDir fonts(folder);
    for (const QString& name : fonts.entryList({QStringLiteral("*.ttf")}, QDir::Files, QDir::Name))
        QFontDatabase::addApplicationFont(fonts.filePath(name));
}

void InstallFonts()
{
    AddBundledFonts(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("fonts")));
    QApplication::setFont(InterfaceFont());
}

} // namespace mensor
