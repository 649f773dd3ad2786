#pragma once

#include <QFont>
#include <QSize>
#include <QString>
#include <QStringList>

class QWidget;

namespace mensor {

// How a caption is set in the room it has: in its own font where that fits;
// else in a smaller size of the same font, down to a floor that still reads
// well; else, where the room is high enough for two lines, wrapped.
struct CaptionFit
{
    QFont font;
    bool wraps = false;
    bool fits = true; // false: too wide even at the floor, wrapped where it may
};

// The smallest size a caption set in `font` may shrink to: 85 % of it, and
// never below 6.5 points (a smaller design font stays as it is).
qreal ReadableFloor(const QFont& font);

// `text` may carry a mnemonic "&"; it takes no room. `wrapFirst`: a text
// wrapped by design tries each size on lines before a smaller one.
CaptionFit FitCaption(const QFont& font, const QString& text, QSize room, bool mayWrap = true,
                      bool wrapFirst = false);

// The toolkit's own controls (labels, radio buttons and check boxes, push
// buttons) draw their captions themselves: this sets the control's font to
// the one its caption fits in, starting from `font` (their designed font);
// lets a label with room for two lines wrap; and, where the caption still
// does not fit, widens the control into the free room beside it, so far as no
// other control stands there. A caption that fits changes nothing.
void FitControlCaption(QWidget* control, const QFont& font);
// The same from the control's font as it is, in the size it had when it was
// first fitted.
void FitControlCaption(QWidget* control);

// FitControlCaption() for every label, radio button and push button of
// `window` that shows a caption, but those in `except` (texts that scroll or
// are laid out by their owner).
void FitControlCaptions(QWidget* window, std::initializer_list<const QWidget*> except = {});

// `pattern` with its "%1", "%2"... replaced by `arguments` in one pass, so an
// argument that holds a "%2" itself stays as it is.
QString WithArguments(const QString& pattern, const QStringList& arguments);

// `pattern` with `arguments` in it, broken into lines (joined by '\n') that fit
// `box` in `font`: at spaces where possible, inside a word too long for a line.
// Where the lines are still too many, the arguments (a measure's name, a
// typed value) give way in their middle to an ellipsis, the longest first,
// before they go into the sentence: the sentence's own words stay whole in
// every language, whatever quotation marks it uses. Only where not even
// those fit is the whole cut at its end on one line.
QString FitIntoBox(const QString& pattern, const QStringList& arguments, const QFont& font,
                   QSize box);

} // namespace mensor
