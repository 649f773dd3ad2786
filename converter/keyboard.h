#pragma once

#include <QList>
#include <QObject>

class QAbstractButton;
class QLineEdit;
class QListWidget;
class QMenu;
class QWidget;

namespace mensor {

// One mnemonic for two buttons that share a caption ("&Reset" in both
// groups): the button of the group that holds the focus runs, or `fallback`'s
// when the focus is in neither group.
class SharedMnemonic : public QObject
{
public:
    // Each pair is a button and the group it belongs to.
    SharedMnemonic(QList<std::pair<QAbstractButton*, QWidget*>> buttons, QAbstractButton* fallback,
                   QObject* parent);

    // The button that the mnemonic runs with the focus on `focused`.
    QAbstractButton* target(const QWidget* focused) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QList<std::pair<QAbstractButton*, QWidget*>> m_buttons;
    QAbstractButton* m_fallback;
};

// Only one button of a radio group is a Tab stop: the checked one, or the
// first shown one while none is checked. The arrow keys move within the group.
void SetRadioGroupTabStop(const QList<QAbstractButton*>& buttons);

// A list without a selection selects its first entry on the first arrow or
// page key, instead of stepping past the entry that only has the keyboard
// cursor. Returns whether the key was taken.
bool SelectFirstOnNavigation(QListWidget* list, int key);

// The input field's context menu: the platform's entries, without the
// shortcuts that the field's character filter refuses (Ctrl with a letter
// types a control character).
QMenu* CreateInputContextMenu(QLineEdit* field);

} // namespace mensor
