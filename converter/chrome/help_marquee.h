#pragma once

#include <QObject>

class QAbstractButton;
class QLabel;

namespace mensor {

class PausableTimer;

// The help line under the lists: a button shows or hides it, and while it
// shows, its text scrolls to the left one character every 250 ms.
class HelpMarquee : public QObject
{
    Q_OBJECT

public:
    // `shade` lies under `help` as its shadow and always shows the same text.
    HelpMarquee(QAbstractButton& button, QLabel& help, QLabel& shade, QObject* parent);

    // Shows the line and starts the scrolling, or hides it and stops.
    void toggleHelp();
    // One scroll step: the first character moves to the end.
    void scrollStep();

    // Whether the line shows and scrolls, paused or not.
    bool running() const;
    // While nobody can see the window the line stands still.
    void setPaused(bool paused);

private:
    QAbstractButton& m_button;
    QLabel& m_help;
    QLabel& m_shade;
    PausableTimer* m_timer;
};

} // namespace mensor
