#pragma once

#include <QObject>

class QTimer;

namespace mensor {

// A timer of the converter window that waits while nobody can see the
// window. Its owner turns it on and off; the window pauses and resumes it
// through that owner. Whether it is on is the owner's state, kept apart from
// whether it runs, so a click while the window is paused still switches it.
class PausableTimer : public QObject
{
public:
    PausableTimer(const QString& name, int milliseconds, QObject* parent);

    QTimer* timer() const { return m_timer; }
    // Turns it on; one that is on already keeps its rhythm.
    void start();
    void stop();
    bool isOn() const { return m_on; }
    // Paused, it does not run; resumed, it runs again if it is on.
    void setPaused(bool paused);

private:
    QTimer* m_timer;
    bool m_on = false;
    bool m_paused = false;
};

} // namespace mensor
