// The converter window's conversion cycle, its input filter and the actions
// on the input and the result.
#include "conversion/calculate.h"
#include "converter/category_lists.h"
#include "converter/converter_window.h"
#include "converter/core/cycle_rules.h"
#include "converter/fonts.h"
#include "ui_converter_window.h"
#include "widgets/plain_text.h"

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

std::string Utf8(const QString& text)
{
    return text.toStdString();
}

} // namespace

void TAlpha::TimerProgressTimer()
{
    const int position = StepActivity(m_ui->XProgress1->position(), m_progressStep);
    m_ui->XProgress1->setPosition(position);
    m_ui->XProgress2->setPosition(m_ui->XProgress1->position());

    const QString input = m_ui->EditFrom->text();
    const int category = m_categoryButtons[0]->group()->checkedId();
    const int fromRow = SelectedRow(m_ui->ListBoxFrom);
    const int toRow = SelectedRow(m_ui->ListBoxTo);
    if (!input.isEmpty() && IsCategory(category) && fromRow >= 0 && toRow >= 0) {
        const std::string source = Utf8(m_ui->ListBoxFrom->item(fromRow)->text());
        const std::string target = Utf8(m_ui->ListBoxTo->item(toRow)->text());
        const std::string inputText = Utf8(input);
        const std::string separator = Utf8(QString(m_separator));
        const CalcResult result = Calculate({.category = static_cast<TMeasureCategory>(category),
                                             .source = source,
                                             .target = target,
                                             .sourcePos = fromRow,
                                             .targetPos = toRow,
                                             .input = inputText,
                                             .decimals = m_ui->ScrollBarExactness->value(),
                                             .decimalSeparator = separator});
        if (!result.ok()) {
            // The tick ends here; the old result stays.
            showCycleMessage(QString::fromStdString(result.message));
            return;
        }
        showCycleMessage({});
        const QString text = QString::fromLatin1(result.text);
        if (m_ui->EditTo->text() != text)
            ShowText(m_ui->EditTo, text);
    }

    // Selected, so that typing on after emptying the field replaces the "1".
    if (m_ui->EditFrom->text().isEmpty()) {
        m_ui->EditFrom->setText(QStringLiteral("1"));
        m_ui->EditFrom->selectAll();
    }
    updatePasteOffer();
}

void TAlpha::showCycleMessage(const QString& message)
{
    QLabel* label = m_ui->LabelCycleMessage;
    if (m_cycleMessage == message)
        return;
    m_cycleMessage = message;
    // The message quotes the input as typed or pasted: text, never markup.
    label->setTextFormat(Qt::PlainText);
    label->setToolTip(PlainToolTip(message));
    // Over as many lines as the label holds; only an input too long for them
    // is shortened, and the tooltip keeps it whole.
    label->setText(FitIntoBox(message, label->font(), label->contentsRect().size()));
    if (!message.isEmpty())
        Q_EMIT conversionFailed(message);
}

void TAlpha::updatePasteOffer()
{
    const QString clipboard = m_env.clipboard->text();
    if (m_clipboardSeenValid && clipboard == m_clipboardSeen)
        return;
    m_clipboardSeen = clipboard;
    m_clipboardSeenValid = true;
    const std::optional<QString> offer = ClipboardOffer(clipboard, m_separator);
    if (offer)
        ShowText(m_ui->EditMemoryPaste, *offer);
    m_ui->EditMemoryPaste->setVisible(offer.has_value());
    m_ui->ButtonMemoryPaste->setVisible(offer.has_value());
}

void TAlpha::EditToChange()
{
    setResultButtonsEnabled(!m_ui->EditTo->text().isEmpty());
    m_supportTrigger.resultChanged();
}

void TAlpha::setResultButtonsEnabled(bool enabled)
{
    for (FlatColorButton* button : m_resultButtons)
        button->setEnabled(enabled);
}

void TAlpha::showSupportWindow()
{
    if (!m_support)
        return;
    presentSideWindow(*m_support);
}

void TAlpha::ScrollBarExactnessChange()
{
    m_ui->LabelExactnessDecimals->setText(ExactnessText(m_ui->ScrollBarExactness->value()));
}

void TAlpha::ButtonResetFromclick()
{
    ShowText(m_ui->EditFrom, QStringLiteral("1"));
}

void TAlpha::ButtonResetToclick()
{
    m_ui->EditTo->clear();
}

void TAlpha::ButtonTransferToclick()
{
    const QString result = m_ui->EditTo->text();
    if (!result.isEmpty())
        ShowText(m_ui->EditFrom, WithDecimalSeparator(result, m_separator));
}

void TAlpha::ButtonViceVersoToclick()
{
    const int from = SelectedRow(m_ui->ListBoxFrom);
    const int to = SelectedRow(m_ui->ListBoxTo);
    SelectRow(m_ui->ListBoxFrom, to);
    SelectRow(m_ui->ListBoxTo, from);
}

void TAlpha::ButtonCopyToclick()
{
    m_env.clipboard->setText(m_ui->EditTo->text());
}

void TAlpha::ButtonMemoryPasteClick()
{
    ShowText(m_ui->EditFrom, m_ui->EditMemoryPaste->text());
}

bool TAlpha::EditFromKeyPress(QChar typed)
{
    QLineEdit* edit = m_ui->EditFrom;
    const int caret = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    return AcceptsTypedCharacter(typed, edit->text(), caret, m_separator);
}

} // namespace mensor
