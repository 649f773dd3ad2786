/*
 * Changes how keys act on standard Qt widgets, mostly through event filters that the classes
 * install on those widgets in their constructors. A filter that returns true has used up the
 * event, so the widget's own handling doesn't run; whatever it doesn't want goes on to
 * QObject::eventFilter. The free functions set Tab stops, select a first row and trim a context
 * menu.
 */
#include "converter/keyboard.h"

#include "conversion/name_match.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QShortcutEvent>
#include <string>
#include <vector>

namespace mensor {

namespace {

// Shift doesn't matter: Ctrl+C and Ctrl+Shift+Z count, while Ctrl+Alt+C and Ctrl+Ins don't. The
// range test relies on Qt's key codes for A to Z being consecutive.
bool TypesAControlCharacter(const QKeyCombination& keys)
{
    const bool control = keys.keyboardModifiers() & Qt::ControlModifier;
    const bool alt = keys.keyboardModifiers() & Qt::AltModifier;
    return control && !alt && keys.key() >= Qt::Key_A && keys.key() <= Qt::Key_Z;
}

} // namespace

SharedMnemonic::SharedMnemonic(QList<std::pair<QAbstractButton*, QWidget*>> buttons,
                               QAbstractButton* fallback, QObject* parent)
    : QObject(parent), m_buttons(std::move(buttons)), m_fallback(fallback)
{
    for (const auto& [button, group] : std::as_const(m_buttons))
        button->installEventFilter(this);
}

// A disabled button is skipped, so focus inside its group leads to the fallback, as does a null
// `focused`. The comparison with the group itself is needed because isAncestorOf doesn't count a
// widget as its own ancestor.
QAbstractButton* SharedMnemonic::target(const QWidget* focused) const
{
    for (const auto& [button, group] : m_buttons) {
        if (focused && button->isEnabled() && (focused == group || group->isAncestorOf(focused)))
            return button;
    }
    return m_fallback;
}

bool SharedMnemonic::eventFilter(QObject* watched, QEvent* event)
{
    // The platform would only move the focus between the two on an ambiguous
    // mnemonic; the one the user means is known from the focus.
    if (event->type() == QEvent::Shortcut && static_cast<QShortcutEvent*>(event)->isAmbiguous()) {
        const auto* widget = static_cast<QWidget*>(watched);
        // Either button may receive the ambiguous event, so the choice rests on the window's focus
        // and not on `watched`.
        if (QAbstractButton* button = target(widget->window()->focusWidget()))
            button->click();
        return true;
    }
    // An unambiguous mnemonic takes this way and clicks its button as usual.
    return QObject::eventFilter(watched, event);
}

void SetRadioGroupTabStop(const QList<QAbstractButton*>& buttons)
{
    // The first pass looks for a checked button that isn't hidden; the second fills in the first
    // one shown only if that failed. A checked but hidden button can't be the stop, or Tab would
    // miss the group.
    QAbstractButton* stop = nullptr;
    for (QAbstractButton* button : buttons) {
        if (button->isChecked() && !button->isHidden())
            stop = button;
    }
    for (QAbstractButton* button : buttons) {
        if (!stop && !button->isHidden())
            stop = button;
    }
    for (QAbstractButton* button : buttons)
        SetTabStopPolicy(button, button == stop ? Qt::StrongFocus : Qt::ClickFocus);
}

ReadingOrderArrows::ReadingOrderArrows(QList<QAbstractButton*> buttons, QObject* parent)
    : QObject(parent), m_buttons(std::move(buttons))
{
    for (QAbstractButton* button : std::as_const(m_buttons))
        button->installEventFilter(this);
}

bool ReadingOrderArrows::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // Arrow keys may carry the keypad modifier, so it is tolerated; with Shift, Ctrl or Alt the
    // key is left to the button.
    if (key->modifiers() & ~Qt::KeypadModifier)
        return QObject::eventFilter(watched, event);
    int step = 0;
    if (key->key() == Qt::Key_Down || key->key() == Qt::Key_Right)
        step = 1;
    else if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Left)
        step = -1;
    else
        return QObject::eventFilter(watched, event);
    QList<QAbstractButton*> shown;
    for (QAbstractButton* button : std::as_const(m_buttons)) {
        if (!button->isHidden())
            shown << button;
    }
    const auto here = shown.indexOf(static_cast<QAbstractButton*>(watched));
    if (here >= 0 && shown.size() > 1) {
        const auto count = shown.size();
        // Adding count keeps the left operand from going negative, as % would then give a negative
        // index. With three buttons, Up on the first gives (0 - 1 + 3) % 3 = 2, and Down on the
        // last gives (2 + 1 + 3) % 3 = 0.
        QAbstractButton* next = shown[(here + step + count) % count];
        next->setFocus(Qt::TabFocusReason);
        next->click();
    }
    // Taken even when there is nowhere to go, so that the button's built-in arrow handling doesn't
    // move the focus by layout.
    return true;
}

bool SelectFirstOnNavigation(QListWidget* list, int key)
{
    const bool navigation = key == Qt::Key_Down || key == Qt::Key_Up || key == Qt::Key_PageDown ||
                            key == Qt::Key_PageUp;
    // Once something is selected the key is refused, and the list moves the selection itself.
    if (!navigation || list->count() == 0 || !list->selectedItems().isEmpty())
        return false;
    list->setCurrentRow(0);
    return true;
}

MeasureTypeAhead::MeasureTypeAhead(QListWidget* list) : QObject(list), m_list(list)
{
    list->installEventFilter(this);
}

bool MeasureTypeAhead::type(const QString& text)
{
    // The elapsed time must be read before the timer restarts below. Each key restarts it, so the
    // limit applies to the pause between two keys, not to the whole word.
    const bool goesOn = m_sinceLastKey.isValid() &&
                        m_sinceLastKey.elapsed() < QApplication::keyboardInputInterval();
    m_sinceLastKey.start();
    m_typed = goesOn ? m_typed + text : text;
    // The texts as the list shows them, in whatever language.
    std::vector<std::string> names;
    names.reserve(static_cast<std::size_t>(m_list->count()));
    for (int row = 0; row < m_list->count(); ++row)
        names.push_back(m_list->item(row)->text().toStdString());
    // The current row counts only if something is selected; otherwise -1 tells the search that
    // there is no starting entry.
    const int current = m_list->selectedItems().isEmpty() ? -1 : m_list->currentRow();
    const int found = NameIndex(names).TypeAhead(m_typed.toStdString(), current, goesOn);
    // The selection stays, and so does m_typed: a further quick key extends the text that found
    // nothing.
    if (found < 0)
        return false;
    m_list->setCurrentRow(found);
    m_list->scrollToItem(m_list->item(found));
    return true;
}

bool MeasureTypeAhead::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_list || event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers commands =
        key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const QString text = key->text();
    // Shift isn't among the commands, so capitals are searched for. Return and Escape carry
    // unprintable text and go on to the list.
    if (commands || text.isEmpty() || !text.front().isPrint())
        return QObject::eventFilter(watched, event);
    // A blank goes on with a name ("meh n"); alone it is the list's own key.
    const bool searching = m_sinceLastKey.isValid() && !m_typed.isEmpty() &&
                           m_sinceLastKey.elapsed() < QApplication::keyboardInputInterval();
    if (text.front().isSpace() && !searching)
        return QObject::eventFilter(watched, event);
    // The result is ignored on purpose of the filter: even a letter that finds nothing is taken,
    // or the list's own keyboard search would run as well.
    type(text);
    return true;
}

QMenu* CreateInputContextMenu(QLineEdit* field)
{
    QMenu* menu = field->createStandardContextMenu();
    for (QAction* action : menu->actions()) {
        const QString text = action->text();
        // Qt puts the shortcut behind a tab in the action's text: "&Copy\tCtrl+C" becomes "&Copy".
        // Only the label changes; the action still works. The caller owns the menu.
        const qsizetype tab = text.indexOf(u'\t');
        if (tab < 0)
            continue;
        const QKeySequence shortcut(text.mid(tab + 1), QKeySequence::NativeText);
        if (!shortcut.isEmpty() && TypesAControlCharacter(shortcut[0]))
            action->setText(text.left(tab));
    }
    return menu;
}

} // namespace mensor
