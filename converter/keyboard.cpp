#include "converter/keyboard.h"

#include <QAbstractButton>
#include <QAction>
#include <QEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QShortcutEvent>

namespace mensor {

namespace {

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
        if (QAbstractButton* button = target(widget->window()->focusWidget()))
            button->click();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void SetRadioGroupTabStop(const QList<QAbstractButton*>& buttons)
{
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
        button->setFocusPolicy(button == stop ? Qt::StrongFocus : Qt::ClickFocus);
}

bool SelectFirstOnNavigation(QListWidget* list, int key)
{
    const bool navigation = key == Qt::Key_Down || key == Qt::Key_Up || key == Qt::Key_PageDown ||
                            key == Qt::Key_PageUp;
    if (!navigation || list->count() == 0 || !list->selectedItems().isEmpty())
        return false;
    list->setCurrentRow(0);
    return true;
}

QMenu* CreateInputContextMenu(QLineEdit* field)
{
    QMenu* menu = field->createStandardContextMenu();
    for (QAction* action : menu->actions()) {
        const QString text = action->text();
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
