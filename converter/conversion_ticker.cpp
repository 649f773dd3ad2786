#include "converter/conversion_ticker.h"

#include "converter/category_lists.h"
#include "converter/category_switch.h"
#include "converter/field_text.h"
#include "environment/environment.h"
#include "ui_converter_window.h"
#include "widgets/accessible/announcer.h"
#include "widgets/plain_text.h"
#include "widgets/text_fit.h"

#include <QLocale>
#include <QTimer>

namespace mensor {

namespace {

constexpr int kTickMilliseconds = 100;

} // namespace

ConversionTicker::ConversionTicker(Ui::ConverterWindow& ui, const CategorySwitch& categories,
                                   Clipboard& clipboard, Announcer& announcer, QObject* parent)
    : QObject(parent), m_ui(ui), m_categories(categories), m_clipboard(clipboard),
      m_announcer(announcer), m_cycle(QLocale().decimalPoint().front()), m_timer(new QTimer(this))
{
    m_timer->setObjectName(QStringLiteral("TimerProgress"));
    m_timer->setInterval(kTickMilliseconds);
    // Direct: a timer never fires again while its own timeout is being
    // handled, so the tick opens no modal window itself (the support window
    // comes from the event loop, see ConverterWindow), and ticks go on in it.
    // Queued, every tick would cost the idle window a posted event and an
    // extra turn of its event loop.
    connect(m_timer, &QTimer::timeout, this, &ConversionTicker::tick);
}

void ConversionTicker::start()
{
    m_timer->start();
}

void ConversionTicker::stop()
{
    m_timer->stop();
}

void ConversionTicker::resume()
{
    m_timer->start();
    tick();
}

bool ConversionTicker::isTicking() const
{
    return m_timer->isActive();
}

void ConversionTicker::tick()
{
    m_ui.XProgress1->setPosition(m_cycle.stepActivity(m_ui.XProgress1->position()));
    m_ui.XProgress2->setPosition(m_ui.XProgress1->position());

    const CycleConversion conversion = m_cycle.convert(input());
    if (conversion.messageChanged)
        showFailure(m_cycle.failure());
    if (conversion.outcome == CycleConversion::Outcome::Failed)
        return; // the tick ends here; the old result stays
    if (conversion.outcome == CycleConversion::Outcome::Converted &&
        m_ui.EditTo->text() != conversion.text)
        ShowFieldText(m_ui.EditTo, conversion.text);

    // Selected, so that typing on after emptying the field replaces the "1".
    if (m_ui.EditFrom->text().isEmpty()) {
        m_ui.EditFrom->setText(QStringLiteral("1"));
        m_ui.EditFrom->selectAll();
    }
    const PasteOffer offer = m_cycle.watchClipboard(m_clipboard.text());
    if (offer.changed)
        showPasteOffer(offer.number);
}

CycleInput ConversionTicker::input() const
{
    CycleInput in;
    in.input = m_ui.EditFrom->text();
    in.category = m_categories.checkedOrdinal();
    in.decimals = m_ui.ScrollBarExactness->value();
    // By their keys: the texts are in the user's language.
    const SelectedMeasure from = SelectedMeasureOf(m_ui.ListBoxFrom);
    const SelectedMeasure to = SelectedMeasureOf(m_ui.ListBoxTo);
    in.fromPosition = from.position;
    in.toPosition = to.position;
    in.fromKey = from.key;
    in.toKey = to.key;
    return in;
}

void ConversionTicker::showFailure(const FailureMessage& failure)
{
    const QString& message = failure.text;
    QLabel* label = m_ui.LabelCycleMessage;
    // The message quotes the input as typed or pasted: text, never markup.
    label->setTextFormat(Qt::PlainText);
    label->setToolTip(PlainToolTip(message));
    // Over as many lines as the label holds; only a value or a name too long
    // for them is shortened, and the tooltip keeps it whole.
    label->setAccessibleName(message);
    ShowNotice(label, FitIntoBox(failure.pattern, failure.arguments, label->font(),
                                 label->contentsRect().size()));
    if (!message.isEmpty()) {
        m_announcer.announce(message, Announcer::Urgency::Assertive);
        Q_EMIT conversionFailed(message);
    }
}

void ConversionTicker::showPasteOffer(const std::optional<QString>& number)
{
    if (number) {
        ShowFieldText(m_ui.EditMemoryPaste, *number);
        m_ui.ButtonMemoryPaste->setAccessibleName(
            ConversionTicker::tr("Paste %1 from the clipboard").arg(*number));
    }
    m_ui.EditMemoryPaste->setVisible(number.has_value());
    m_ui.ButtonMemoryPaste->setVisible(number.has_value());
}

} // namespace mensor
