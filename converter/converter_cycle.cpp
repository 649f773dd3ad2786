// The converter window's conversion cycle, its input filter and the actions
// on the input and the result.
#include "converter/category_lists.h"
#include "converter/converter_window.h"
#include "converter/core/cycle_rules.h"
#include "ui_converter_window.h"
#include "widgets/accessible/announcer.h"
#include "widgets/accessible/marks.h"
#include "widgets/plain_text.h"
#include "widgets/text_fit.h"

#include <QButtonGroup>

namespace mensor {

namespace {

// Sets a field's text the way the platform's edit controls do: the caret at
// the start, so a text longer than the field shows its beginning.
void ShowText(QLineEdit* field, const QString& text)
{
    field->setText(text);
    field->setCursorPosition(0);
}

} // namespace

void ConverterWindow::TimerProgressTimer()
{
    m_ui->XProgress1->setPosition(m_cycle.stepActivity(m_ui->XProgress1->position()));
    m_ui->XProgress2->setPosition(m_ui->XProgress1->position());

    const CycleConversion conversion = m_cycle.convert(cycleInput());
    if (conversion.messageChanged)
        showCycleMessage(m_cycle.failure());
    if (conversion.outcome == CycleConversion::Outcome::Failed)
        return; // the tick ends here; the old result stays
    if (conversion.outcome == CycleConversion::Outcome::Converted &&
        m_ui->EditTo->text() != conversion.text)
        ShowText(m_ui->EditTo, conversion.text);

    // Selected, so that typing on after emptying the field replaces the "1".
    if (m_ui->EditFrom->text().isEmpty()) {
        m_ui->EditFrom->setText(QStringLiteral("1"));
        m_ui->EditFrom->selectAll();
    }
    const PasteOffer offer = m_cycle.watchClipboard(m_env.clipboard->text());
    if (offer.changed)
        showPasteOffer(offer.number);
}

CycleInput ConverterWindow::cycleInput() const
{
    CycleInput in;
    in.input = m_ui->EditFrom->text();
    in.category = m_categoryButtons[mcAreas]->group()->checkedId();
    in.decimals = m_ui->ScrollBarExactness->value();
    // By their keys: the texts are in the user's language.
    const SelectedMeasure from = SelectedMeasureOf(m_ui->ListBoxFrom);
    const SelectedMeasure to = SelectedMeasureOf(m_ui->ListBoxTo);
    in.fromPosition = from.position;
    in.toPosition = to.position;
    in.fromKey = from.key;
    in.toKey = to.key;
    return in;
}

void ConverterWindow::showCycleMessage(const FailureMessage& failure)
{
    const QString& message = failure.text;
    QLabel* label = m_ui->LabelCycleMessage;
    // The message quotes the input as typed or pasted: text, never markup.
    label->setTextFormat(Qt::PlainText);
    label->setToolTip(PlainToolTip(message));
    // Over as many lines as the label holds; only a value or a name too long
    // for them is shortened, and the tooltip keeps it whole.
    label->setAccessibleName(message);
    ShowNotice(label, FitIntoBox(failure.pattern, failure.arguments, label->font(),
                                 label->contentsRect().size()));
    if (!message.isEmpty()) {
        m_announcer->announce(message, Announcer::Urgency::Assertive);
        Q_EMIT conversionFailed(message);
    }
}

void ConverterWindow::showPasteOffer(const std::optional<QString>& number)
{
    if (number) {
        ShowText(m_ui->EditMemoryPaste, *number);
        m_ui->ButtonMemoryPaste->setAccessibleName(tr("Paste %1 from the clipboard").arg(*number));
    }
    m_ui->EditMemoryPaste->setVisible(number.has_value());
    m_ui->ButtonMemoryPaste->setVisible(number.has_value());
}

void ConverterWindow::EditToChange()
{
    setResultButtonsEnabled(!m_ui->EditTo->text().isEmpty());
    // Counted, and perhaps answered with the support window, from the event
    // loop: the result's change reaches everyone listening to it first,
    // screen readers included, which a modal window opened here would hold
    // back until it closed.
    QMetaObject::invokeMethod(
        this, [this] { m_supportTrigger.resultChanged(); }, Qt::QueuedConnection);
}

void ConverterWindow::setResultButtonsEnabled(bool enabled)
{
    for (FlatColorButton* button : m_resultButtons)
        button->setEnabled(enabled);
}

void ConverterWindow::showSupportWindow()
{
    if (!m_support)
        return;
    presentSideWindow(*m_support);
}

void ConverterWindow::ScrollBarExactnessChange()
{
    const QString decimals = ExactnessText(m_ui->ScrollBarExactness->value());
    m_ui->LabelExactnessDecimals->setText(decimals);
    FitControlCaption(m_ui->LabelExactnessDecimals);
    SetValueText(m_ui->ScrollBarExactness, decimals);
}

void ConverterWindow::ButtonResetFromclick()
{
    ShowText(m_ui->EditFrom, QStringLiteral("1"));
}

void ConverterWindow::ButtonResetToclick()
{
    m_ui->EditTo->clear();
}

void ConverterWindow::ButtonTransferToclick()
{
    const QString result = m_ui->EditTo->text();
    if (!result.isEmpty())
        ShowText(m_ui->EditFrom, WithDecimalSeparator(result, m_cycle.separator()));
}

void ConverterWindow::ButtonViceVersoToclick()
{
    // By position: each list may show a measure at a row of its own.
    const int from = SelectedPosition(m_ui->ListBoxFrom);
    const int to = SelectedPosition(m_ui->ListBoxTo);
    SelectPosition(m_ui->ListBoxFrom, to);
    SelectPosition(m_ui->ListBoxTo, from);
}

void ConverterWindow::ButtonCopyToclick()
{
    m_env.clipboard->setText(m_ui->EditTo->text());
    //: Said by the screen reader after the result went to the clipboard.
    m_announcer->announce(tr("Copied"));
}

void ConverterWindow::ButtonMemoryPasteClick()
{
    ShowText(m_ui->EditFrom, m_ui->EditMemoryPaste->text());
}

bool ConverterWindow::EditFromKeyPress(QChar typed)
{
    QLineEdit* edit = m_ui->EditFrom;
    const int caret = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    return AcceptsTypedCharacter(typed, edit->text(), caret, m_cycle.separator());
}

} // namespace mensor
