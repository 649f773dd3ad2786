#pragma once

#include "widgets/focus_policy.h"

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QString>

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

// The arrow keys step through the shown buttons of a radio group in reading
// order, whatever their layout, and round from the last to the first: Down
// and Right to the next, Up and Left to the one before. As in any radio
// group, the button they move to is checked.
class ReadingOrderArrows : public QObject
{
public:
    ReadingOrderArrows(QList<QAbstractButton*> buttons, QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QList<QAbstractButton*> m_buttons;
};

// A list without a selection selects its first entry on the first arrow or
// page key, instead of stepping past the entry that only has the keyboard
// cursor. Returns whether the key was taken.
bool SelectFirstOnNavigation(QListWidget* list, int key);

// Type-ahead in a list of measure names: the letters typed in quick
// succession find the next entry, after the current one and round again, that
// they begin, from the start of its text or of its measure's own name (after
// "Rome: "), or failing that one in which they begin a later word ("mile"
// finds "Today: British Mile"); each typed word may be the beginning of a word
// ("act quad"). Case and accents are ignored. Names are matched as the
// command-line converter matches them (conversion/name_match.h). The entry
// found is selected as by the arrow keys.
class MeasureTypeAhead : public QObject
{
public:
    explicit MeasureTypeAhead(QListWidget* list);

    // Looks for `text` as typed after what went before; returns whether an
    // entry was found.
    bool type(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QListWidget* m_list;
    QString m_typed;
    QElapsedTimer m_sinceLastKey;
};

// The input field's context menu: the platform's entries, without the
// shortcuts that the field's character filter refuses (Ctrl with a letter
// types a control character).
QMenu* CreateInputContextMenu(QLineEdit* field);

} // namespace mensor
