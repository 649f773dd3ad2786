#include "converter/fonts.h"

#include <QApplication>
#include <QFontMetrics>
#include <QStringList>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <optional>

namespace mensor {

namespace {

// 95 %: the widest bold caption, "Temperatures", fits the 69 pixels the style
// leaves beside a radio indicator in the design's 89-pixel button; 5 % less width
// is not seen as a different face.
constexpr int kInterfaceStretch = 95;

QStringList BreakIntoLines(const QString& text, const QFont& font, int width)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        // The space a line was broken at ends the line; it is not drawn.
        lines << text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines;
}

} // namespace

QFont InterfaceFont()
{
    QFont font{QString(kSansFamily), 8};
    font.setStretch(kInterfaceStretch);
    return font;
}

void InstallFonts()
{
    QApplication::setFont(InterfaceFont());
}

QString FitIntoBox(const QString& text, const QFont& font, QSize box)
{
    const qsizetype maxLines = std::max(1, box.height() / QFontMetrics(font).lineSpacing());
    const auto laidOut = [&](const QString& candidate) -> std::optional<QString> {
        const QStringList lines = BreakIntoLines(candidate, font, box.width());
        if (lines.size() > maxLines)
            return std::nullopt;
        return lines.join(u'\n');
    };
    if (const std::optional<QString> whole = laidOut(text))
        return *whole;

    qsizetype open = text.indexOf(u'\'');
    qsizetype close = text.lastIndexOf(u'\'');
    if (open < 0 || close <= open) {
        open = -1;
        close = text.size();
    }
    const QString head = text.left(open + 1);
    const QString quoted = text.mid(open + 1, close - open - 1);
    const QString tail = text.mid(close);
    const auto shortened = [&](qsizetype kept) -> QString {
        return head + quoted.left(kept - kept / 2) + QChar(0x2026) + quoted.right(kept / 2) + tail;
    };
    std::optional<QString> best = laidOut(shortened(0));
    if (!best) // not even the words around the quote fit: one line, cut at its end
        return QFontMetrics(font).elidedText(text, Qt::ElideRight, box.width());
    // The most characters of the quoted part that still fit.
    qsizetype low = 0;
    qsizetype high = quoted.size() - 1;
    while (low < high) {
        const qsizetype kept = (low + high + 1) / 2;
        if (const std::optional<QString> fitting = laidOut(shortened(kept))) {
            best = fitting;
            low = kept;
        } else {
            high = kept - 1;
        }
    }
    return *best;
}

} // namespace mensor
