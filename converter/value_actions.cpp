/*
 * Connects the buttons around the value and the result to small handlers, and filters what reaches
 * the value field. The handlers write only to the fields, the list selections or the clipboard;
 * the state of the result's buttons follows from EditTo's textChanged, so no handler has to update
 * it. The decimal separator is asked of the ticker each time it is needed.
 */
#include "converter/value_actions.h"

#include "converter/category_lists.h"
#include "converter/conversion_ticker.h"
#include "converter/core/cycle_rules.h"
#include "converter/field_text.h"
#include "converter/keyboard.h"
#include "environment/environment.h"
#include "ui_converter_window.h"
#include "widgets/accessible/announcer.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>

namespace mensor {

ValueActions::ValueActions(Ui::ConverterWindow& ui, const ConversionTicker& ticker,
                           Clipboard& clipboard, Announcer& announcer, QObject* parent)
    : QObject(parent), m_ui(ui), m_input(ui.EditFrom), m_ticker(ticker), m_clipboard(clipboard),
      m_announcer(announcer)
{
    m_input->installEventFilter(this);
    connect(m_ui.EditTo, &QLineEdit::textChanged, this, &ValueActions::enableResultButtons);
    const std::pair<QAbstractButton*, void (ValueActions::*)()> clicks[] = {
        {m_ui.ButtonResetFrom, &ValueActions::resetValue},
        {m_ui.ButtonResetTo, &ValueActions::resetResult},
        {m_ui.ButtonTransferTo, &ValueActions::useResultAsValue},
        {m_ui.ButtonViceVersoTo, &ValueActions::swapMeasures},
        {m_ui.ButtonCopyTo, &ValueActions::copyResult},
        {m_ui.ButtonMemoryPaste, &ValueActions::pasteClipboardNumber},
    };
    for (const auto& [button, handler] : clicks)
        connect(button, &QAbstractButton::clicked, this, handler);
    // Alt+R runs the Reset of the group with the focus.
    new SharedMnemonic(
        {{m_ui.ButtonResetFrom, m_ui.GroupBoxFrom}, {m_ui.ButtonResetTo, m_ui.GroupBoxTo}},
        m_ui.ButtonResetFrom, this);
    // textChanged comes only with a change, so the initial state has to be set by hand.
    enableResultButtons();
}

bool ValueActions::eventFilter(QObject* watched, QEvent* event)
{
    // Compares with m_input and leaves m_ui alone, as events may still arrive when the form has
    // gone.
    if (watched != m_input)
        return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::ContextMenu) {
        QMenu* menu = CreateInputContextMenu(m_input);
        // popup returns at once, so the menu can't be deleted here; it deletes itself on closing.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Only typed characters are filtered; navigation and focus keys pass.
        const bool character = !key->text().isEmpty() && key->key() != Qt::Key_Delete &&
                               key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab;
        if (character && !acceptsTyped(key->text().front()))
            return true;
    }
    return QObject::eventFilter(watched, event);
}

bool ValueActions::acceptsTyped(QChar typed) const
{
    const QLineEdit* edit = m_input;
    // A typed character replaces the selection and so lands at its start, wherever the cursor is.
    // With "2.5" selected in "12.5" from left to right, the cursor is at 4 but the character goes
    // to 1.
    const int caret = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    return AcceptsTypedCharacter(typed, edit->text(), caret, m_ticker.separator());
}

void ValueActions::enableResultButtons()
{
    const bool enabled = !m_ui.EditTo->text().isEmpty();
    for (QWidget* button : std::initializer_list<QWidget*>{
             m_ui.ButtonTransferTo, m_ui.ButtonCopyTo, m_ui.ButtonResetTo, m_ui.ButtonViceVersoTo})
        button->setEnabled(enabled);
}

void ValueActions::resetValue()
{
    ShowFieldText(m_ui.EditFrom, QStringLiteral("1"));
}

void ValueActions::resetResult()
{
    // Clearing triggers enableResultButtons, which disables this Reset along with the other three
    // buttons.
    m_ui.EditTo->clear();
}

void ValueActions::useResultAsValue()
{
    const QString result = m_ui.EditTo->text();
    // The result becomes input here, so it is rewritten with the separator that acceptsTyped also
    // goes by.
    if (!result.isEmpty())
        ShowFieldText(m_ui.EditFrom, WithDecimalSeparator(result, m_ticker.separator()));
}

void ValueActions::swapMeasures()
{
    // By position: each list may show a measure at a row of its own.
    const int from = SelectedPosition(m_ui.ListBoxFrom);
    const int to = SelectedPosition(m_ui.ListBoxTo);
    // Both positions were read beforehand: after this call the old selection of the first list is
    // lost.
    SelectPosition(m_ui.ListBoxFrom, to);
    SelectPosition(m_ui.ListBoxTo, from);
}

void ValueActions::copyResult()
{
    m_clipboard.setText(m_ui.EditTo->text());
    //: Said by the screen reader after the result went to the clipboard.
    m_announcer.announce(tr("Copied"));
}

void ValueActions::pasteClipboardNumber()
{
    // Takes the text shown in EditMemoryPaste rather than asking the clipboard. It doesn't come as
    // key presses, so the character filter isn't involved.
    ShowFieldText(m_ui.EditFrom, m_ui.EditMemoryPaste->text());
}

} // namespace mensor
