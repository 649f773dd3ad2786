#include "widgets/caret_rest.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWindow>

namespace mensor {

namespace {

constexpr int kRestMilliseconds = 10000;

class CaretRest : public QObject
{
public:
    explicit CaretRest(QObject* parent) : QObject(parent), m_timer(new QTimer(this))
    {
        setObjectName(QStringLiteral("CaretRest"));
        m_timer->setObjectName(QStringLiteral("TimerCaretRest"));
        m_timer->setSingleShot(true);
        m_timer->setInterval(kRestMilliseconds);
        connect(m_timer, &QTimer::timeout, this, &CaretRest::rest);
        // Keys go to the window with the focus, and a click into another
        // window gives it the focus first: its events are all there is to hear.
        connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* window) {
            if (window)
                window->installEventFilter(this);
            wake();
        });
        connect(qApp, &QGuiApplication::focusObjectChanged, this, &CaretRest::wake);
        if (QWindow* window = QGuiApplication::focusWindow())
            window->installEventFilter(this);
        m_timer->start();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::Wheel:
        case QEvent::InputMethod:
        case QEvent::TouchBegin:
            wake();
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void wake()
    {
        if (m_resting) {
            m_resting = false;
            QApplication::setCursorFlashTime(m_flashTime);
        }
        m_timer->start();
    }

    void rest()
    {
        m_flashTime = QApplication::cursorFlashTime();
        // A caret that does not blink (a flash time of 0) has nothing to rest.
        if (m_flashTime <= 0)
            return;
        m_resting = true;
        // Every field stops its blink timer and shows its caret steadily.
        QApplication::setCursorFlashTime(0);
    }

    QTimer* m_timer;
    bool m_resting = false;
    int m_flashTime = 0; // the desktop's own, while resting
};

} // namespace

void RestCaretWhenIdle()
{
    if (!qApp->findChild<QObject*>(QStringLiteral("CaretRest"), Qt::FindDirectChildrenOnly))
        new CaretRest(qApp);
}

} // namespace mensor
