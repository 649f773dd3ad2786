#include "widgets/text_fit.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <cmath>
#include <optional>

namespace mensor {

namespace {

constexpr char kDesignedFont[] = "mensorDesignedFont";
constexpr char kDesignedGeometry[] = "mensorDesignedGeometry";
constexpr char kDesignedWrap[] = "mensorDesignedWrap";
constexpr qreal kFloorShare = 0.85;
constexpr qreal kFloorPoints = 6.5;
constexpr qreal kPointStep = 0.25;
constexpr int kNarrowerPercent = 94;
constexpr int kTallRoom = 100000;
constexpr int kSharedRows = 3;

bool InPoints(const QFont& font)
{
    return font.pointSizeF() > 0;
}

qreal SizeOf(const QFont& font)
{
    return InPoints(font) ? font.pointSizeF() : font.pixelSize();
}

QFont Sized(QFont font, qreal size)
{
    if (InPoints(font))
        font.setPointSizeF(size);
    else
        font.setPixelSize(static_cast<int>(std::lround(size)));
    return font;
}

// The sizes tried, from the font's own down to the floor.
std::vector<QFont> Candidates(const QFont& font)
{
    std::vector<QFont> sizes{font};
    const qreal step = InPoints(font) ? kPointStep : 1.0;
    const qreal floor = ReadableFloor(font);
    for (qreal size = SizeOf(font) - step; size >= floor - 1e-9; size -= step)
        sizes.push_back(Sized(font, size));
    if (SizeOf(sizes.back()) > floor + 1e-9)
        sizes.push_back(Sized(font, InPoints(font) ? floor : std::ceil(floor)));
    // Hinted faces come in whole pixels, so the last step narrows the letters
    // a little instead, as much as a size step would.
    QFont narrower = sizes.back();
    const int stretch = font.stretch() > 0 ? font.stretch() : 100;
    narrower.setStretch(stretch * kNarrowerPercent / 100);
    sizes.push_back(narrower);
    return sizes;
}

QSize NeededOnOneLine(const QFont& font, const QString& text)
{
    const QFontMetrics metrics(font);
    return {metrics.size(Qt::TextShowMnemonic, text).width(), metrics.height()};
}

QSize NeededWrapped(const QFont& font, const QString& text, int width)
{
    // The leading under the last line is blank: it may fall outside.
    const QFontMetrics metrics(font);
    return metrics
        .boundingRect(QRect(0, 0, width, kTallRoom), Qt::TextShowMnemonic | Qt::TextWordWrap, text)
        .size()
        .shrunkBy({0, 0, 0, std::max(0, metrics.leading())});
}

bool Within(QSize needed, QSize room)
{
    return needed.width() <= room.width() && needed.height() <= room.height();
}

// The rectangle a control draws its caption in, in its own coordinates.
QRect CaptionArea(const QWidget* control)
{
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        const int margin = label->margin();
        return label->contentsRect().adjusted(margin, margin, -margin, -margin);
    }
    const auto* button = qobject_cast<const QAbstractButton*>(control);
    if (!button)
        return control->contentsRect();
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    if (qobject_cast<const QPushButton*>(button)) {
        QRect area =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        // An icon stands left of the caption, a few pixels apart.
        if (!button->icon().isNull())
            area.setLeft(area.left() + button->iconSize().width() + 4);
        return area;
    }
    const QStyle::SubElement contents = qobject_cast<const QRadioButton*>(button)
                                            ? QStyle::SE_RadioButtonContents
                                            : QStyle::SE_CheckBoxContents;
    return button->style()->subElementRect(contents, &option, button);
}

Qt::Alignment HorizontalAlignment(const QWidget* control)
{
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->alignment() & Qt::AlignHorizontal_Mask;
    if (qobject_cast<const QPushButton*>(control))
        return Qt::AlignHCenter;
    return Qt::AlignLeft;
}

// Where a control stands as designed: its designed width at its place now
// (an owner may move it up and down).
QRect DesignedRect(const QWidget* control)
{
    const QVariant designed = control->property(kDesignedGeometry);
    if (!designed.isValid())
        return control->geometry();
    const QRect rect = designed.toRect();
    return {rect.left(), control->y(), rect.width(), control->height()};
}

// The text a control of the toolkit's own draws, or none for other widgets.
std::optional<QString> CaptionOf(const QWidget* control)
{
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    return std::nullopt;
}

// Whether fitting `control` may widen it towards its left or right side.
bool MayGrowTowards(const QWidget* control, Qt::AlignmentFlag side)
{
    const std::optional<QString> caption = CaptionOf(control);
    if (!caption || caption->isEmpty())
        return false;
    const Qt::Alignment align = HorizontalAlignment(control);
    return side == Qt::AlignLeft ? !(align & Qt::AlignLeft) : !(align & Qt::AlignRight);
}

// The span of the parent, left and right of `control`, that no other control
// on the same rows takes: where its caption may reach. What spans its whole
// width (a picture, a gradient, a panel) is its background. Every control
// counts at its designed size, and a gap that a neighbour may widen into as
// well is shared at its middle, so that no fit depends on which control was
// fitted first.
std::pair<int, int> FreeSpan(const QWidget* control)
{
    const QWidget* parent = control->parentWidget();
    const QRect own = DesignedRect(control);
    int left = 0;
    int right = parent ? parent->width() : own.right() + 1;
    if (!parent)
        return {left, right};
    for (const QObject* child : parent->children()) {
        const auto* sibling = qobject_cast<const QWidget*>(child);
        if (!sibling || sibling == control || sibling->isWindow())
            continue;
        const QRect other = DesignedRect(sibling);
        // Rows that only touch (a pixel or two, as stacked buttons do) are not the same row.
        const int shared =
            std::min(other.bottom(), own.bottom()) - std::max(other.top(), own.top());
        // A band across its whole width (a gradient) lies under it.
        const bool under = other.left() <= own.left() && other.right() >= own.right();
        if (under || shared < kSharedRows)
            continue;
        if (other.center().x() > own.center().x()) {
            int limit = other.left();
            if (MayGrowTowards(sibling, Qt::AlignLeft) && limit > own.right() + 1)
                limit = (own.right() + 1 + limit) / 2;
            right = std::min(right, limit);
        } else {
            int limit = other.right() + 1;
            if (MayGrowTowards(sibling, Qt::AlignRight) && limit < own.left())
                limit = (limit + own.left()) / 2;
            left = std::max(left, limit);
        }
    }
    return {left, right};
}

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

// `text` with no more than `kept` of its characters: its start and its end
// around an ellipsis.
QString Shortened(const QString& text, qsizetype kept)
{
    if (text.size() <= kept)
        return text;
    return text.left(kept - kept / 2) + QChar(0x2026) + text.right(kept / 2);
}

} // namespace

QString WithArguments(const QString& pattern, const QStringList& arguments)
{
    QString text;
    text.reserve(pattern.size());
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c == u'%' && i + 1 < pattern.size()) {
            const int number = pattern.at(i + 1).digitValue();
            if (number >= 1 && number <= arguments.size()) {
                text += arguments.at(number - 1);
                ++i;
                continue;
            }
        }
        text += c;
    }
    return text;
}

QString FitIntoBox(const QString& pattern, const QStringList& arguments, const QFont& font,
                   QSize box)
{
    const qsizetype maxLines = std::max(1, box.height() / QFontMetrics(font).lineSpacing());
    const auto laidOut = [&](qsizetype kept) -> std::optional<QString> {
        QStringList shortened;
        for (const QString& argument : arguments)
            shortened << Shortened(argument, kept);
        const QStringList lines =
            BreakIntoLines(WithArguments(pattern, shortened), font, box.width());
        if (lines.size() > maxLines)
            return std::nullopt;
        return lines.join(u'\n');
    };
    qsizetype longest = 0;
    for (const QString& argument : arguments)
        longest = std::max(longest, argument.size());
    if (const std::optional<QString> whole = laidOut(longest))
        return *whole;
    std::optional<QString> best = laidOut(0);
    if (!best) // not even the sentence's own words fit: one line, cut at its end
        return QFontMetrics(font).elidedText(WithArguments(pattern, arguments), Qt::ElideRight,
                                             box.width());
    // The most characters of each argument that still fit.
    qsizetype low = 0;
    qsizetype high = longest - 1;
    while (low < high) {
        const qsizetype kept = (low + high + 1) / 2;
        if (const std::optional<QString> fitting = laidOut(kept)) {
            best = fitting;
            low = kept;
        } else {
            high = kept - 1;
        }
    }
    return *best;
}

qreal ReadableFloor(const QFont& font)
{
    const qreal size = SizeOf(font);
    if (!InPoints(font))
        return size * kFloorShare;
    return std::max(size * kFloorShare, std::min(size, kFloorPoints));
}

CaptionFit FitCaption(const QFont& font, const QString& text, QSize room, bool mayWrap,
                      bool wrapFirst)
{
    // A text laid out on lines by design keeps its size as long as it can.
    if (mayWrap && wrapFirst) {
        for (const QFont& candidate : Candidates(font)) {
            if (Within(NeededWrapped(candidate, text, room.width()), room))
                return {candidate, true, true};
        }
    }
    // Painted on every repaint: the common case, a caption that fits, is one
    // measurement.
    const QSize designed = NeededOnOneLine(font, text);
    if (Within(designed, room))
        return {font, false, true};
    const std::vector<QFont> sizes = Candidates(font);
    // A caption's width follows its size nearly in proportion: sizes more
    // than a step above the one that would just fit are not worth a font of
    // their own, which costs start-up time in a language of long words.
    const qreal estimate = SizeOf(font) * room.width() / std::max(1, designed.width());
    const qreal step = InPoints(font) ? kPointStep : 1.0;
    for (const QFont& candidate : sizes) {
        const bool hopeless = &candidate != &sizes.back() && SizeOf(candidate) > estimate + step;
        if (!hopeless && Within(NeededOnOneLine(candidate, text), room))
            return {candidate, false, true};
    }
    const bool twoLines = QFontMetrics(sizes.back()).lineSpacing() * 2 <= room.height() + 1;
    if (mayWrap && twoLines && text.contains(u' ')) {
        for (const QFont& candidate : sizes) {
            if (Within(NeededWrapped(candidate, text, room.width()), room))
                return {candidate, true, true};
        }
    }
    return {sizes.back(), false, false};
}

void FitControlCaption(QWidget* control, const QFont& font)
{
    control->setProperty(kDesignedFont, font);
    auto* label = qobject_cast<QLabel*>(control);
    // Each fit starts from the design, so fitting again never adds up.
    if (!control->property(kDesignedGeometry).isValid()) {
        control->setProperty(kDesignedGeometry, control->geometry());
        control->setProperty(kDesignedWrap, label && label->wordWrap());
    }
    // Only the width: an owner may move the control up and down (a sliding panel).
    const QRect designed = control->property(kDesignedGeometry).toRect();
    control->setGeometry(designed.left(), control->y(), designed.width(), control->height());
    const bool designedWrap = control->property(kDesignedWrap).toBool();
    if (label)
        label->setWordWrap(designedWrap);
    if (control->font() != font)
        control->setFont(font);

    const std::optional<QString> caption = CaptionOf(control);
    if (!caption || caption->isEmpty() || (label && !label->pixmap().isNull()))
        return;
    const QString& text = *caption;
    QRect area = CaptionArea(control);
    const auto [freeLeft, freeRight] = FreeSpan(control);
    const Qt::Alignment align = HorizontalAlignment(control);
    // A label may be drawn wider than it shows: its caption reaches only as
    // far as the room beside it.
    const QRect geometry = control->geometry();
    if (label) {
        const int leftCut = std::max(0, freeLeft - geometry.left());
        const int rightCut = std::max(0, geometry.right() + 1 - freeRight);
        area.adjust(align & Qt::AlignLeft ? 0 : leftCut, 0, align & Qt::AlignRight ? 0 : -rightCut,
                    0);
    }
    const bool mayWrap = label != nullptr;
    CaptionFit fit = FitCaption(font, text, area.size(), mayWrap, designedWrap);
    if (!fit.fits) {
        // Wider, into the free room; the caption keeps its alignment.
        const int missing = NeededOnOneLine(fit.font, text).width() - area.width();
        const int roomLeft = std::max(0, geometry.left() - freeLeft);
        const int roomRight = std::max(0, freeRight - (geometry.right() + 1));
        int growLeft = 0;
        int growRight = 0;
        if (align & Qt::AlignLeft) {
            growRight = std::min(missing, roomRight);
        } else if (align & Qt::AlignRight) {
            growLeft = std::min(missing, roomLeft);
        } else {
            growLeft = std::min((missing + 1) / 2, roomLeft);
            growRight = std::min(missing - growLeft, roomRight);
            growLeft = std::min(missing - growRight, roomLeft);
        }
        if (growLeft + growRight > 0) {
            control->setGeometry(geometry.adjusted(-growLeft, 0, growRight, 0));
            fit = FitCaption(font, text, CaptionArea(control).size(), mayWrap, designedWrap);
        }
    }
    if (label && fit.wraps && !designedWrap)
        label->setWordWrap(true);
    if (control->font() != fit.font)
        control->setFont(fit.font);
}

void FitControlCaption(QWidget* control)
{
    // The font as its owner styles it now (underlined, bold), in its designed size.
    QFont font = control->font();
    const QVariant designed = control->property(kDesignedFont);
    if (designed.isValid()) {
        const QFont size = designed.value<QFont>();
        font = Sized(font, SizeOf(size));
        font.setStretch(size.stretch());
    }
    FitControlCaption(control, font);
}

void FitControlCaptions(QWidget* window, std::initializer_list<const QWidget*> except)
{
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (std::find(except.begin(), except.end(), control) != except.end())
            continue;
        const bool standard = qobject_cast<QLabel*>(control) ||
                              qobject_cast<QRadioButton*>(control) ||
                              qobject_cast<QPushButton*>(control);
        if (standard)
            FitControlCaption(control);
    }
}

} // namespace mensor
