#pragma once

#include <QDateTime>
#include <QObject>

class QLineEdit;
class QTimer;

namespace mensor {

class Announcer;
class Clock;

// Tells a screen reader the new result once it has settled after the user's
// own action (a measure picked, the value typed, the exactness moved, a
// button pressed), half a second after its last change: not at every tick,
// not for a change nobody asked for (the result a restored conversion shows
// at start), and not where the result field has the focus, which tells its
// text itself. The time since the action is read from `clock`.
class ResultTeller : public QObject
{
public:
    ResultTeller(QLineEdit& result, Announcer& announcer, Clock& clock, QObject* parent);

    // The user did something that may change the result.
    void userActed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void resultChanged();
    void tell();

    QLineEdit& m_result;
    Announcer& m_announcer;
    Clock& m_clock;
    QTimer* m_settle;
    QDateTime m_actedAt;          // invalid until the user acts
    bool m_waitsForModal = false; // a modal window held the news back
};

} // namespace mensor
