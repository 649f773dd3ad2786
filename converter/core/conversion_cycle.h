#pragma once

#include <QChar>
#include <QString>
#include <QStringList>
#include <optional>

namespace mensor {

// What one tick reads from the converter window.
struct CycleInput
{
    QString input;         // the input field's text
    int category = -1;     // the checked category's ordinal; -1 when none is checked
    int fromPosition = -1; // the selected measures' catalogue positions, -1 for none
    int toPosition = -1;
    QString fromKey; // the English names of the selected measures
    QString toKey;
    int decimals = 0; // the exactness, 0 to 10
};

// What a tick's conversion came to.
struct CycleConversion
{
    enum class Outcome
    {
        NotReady,  // empty input, no category or a list without selection
        Converted, // `text` is the result text
        Failed,    // `text` is the failure message; the tick ends here
    };
    Outcome outcome = Outcome::NotReady;
    QString text;
    // The message line has to change to ConversionCycle::message(). A
    // failure that repeats on every tick changes it only once.
    bool messageChanged = false;
};

// A failure message in the user's language, and the parts it is made of:
// its sentence with "%1", "%2"... and the texts quoted there (the typed value,
// a measure's name), so that the message line can shorten those alone.
struct FailureMessage
{
    QString text; // empty for none
    QString pattern;
    QStringList arguments;

    bool operator==(const FailureMessage&) const = default;
};

// What the paste pair shows after a look at the clipboard.
struct PasteOffer
{
    // False while the clipboard holds the text seen last: leave the pair as it is.
    bool changed = false;
    // The clipboard's number in the locale's notation; none hides the pair.
    std::optional<QString> number;
};

// The converter's 100 ms cycle without its window: the activity bars' step,
// the conversion of what the window shows, the failure message on display
// and the clipboard text seen last. The window reads its controls, calls
// this and paints what comes back.
class ConversionCycle
{
public:
    explicit ConversionCycle(QChar separator) : m_separator(separator) {}

    // The locale's decimal separator: in typed input and in the paste offer.
    QChar separator() const { return m_separator; }
    void setSeparator(QChar separator) { m_separator = separator; }

    // The activity bars' next position, one step on from `position`; the
    // direction turns at 0 and 100.
    int stepActivity(int position);

    // Converts when there is an input, a category and both selections. The
    // names are the entries' keys; Temperatures goes by the positions.
    CycleConversion convert(const CycleInput& input);
    // The failure message on display, empty for none.
    const QString& message() const { return m_failure.text; }
    const FailureMessage& failure() const { return m_failure; }

    // Looks at the clipboard's text; only a text other than the last one
    // seen changes the offer.
    PasteOffer watchClipboard(const QString& clipboardText);

private:
    QChar m_separator;
    int m_progressStep = 1;
    FailureMessage m_failure;
    std::optional<QString> m_clipboardSeen; // none before the first look
};

} // namespace mensor
