#include "widgets/accessible/result_teller.h"

#include "environment/environment.h"
#include "widgets/accessible/announcer.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QTimer>

namespace mensor {

namespace {

constexpr int kSettleMilliseconds = 500;
// An action's result comes with the next tick, or with the one after a
// modal window it opened; a change later than this was not the user's.
constexpr qint64 kActionReachMilliseconds = 1000;

} // namespace

ResultTeller::ResultTeller(QLineEdit& result, Announcer& announcer, Clock& clock, QObject* parent)
    : QObject(parent), m_result(result), m_announcer(announcer), m_clock(clock),
      m_settle(new QTimer(this))
{
    m_settle->setObjectName(QStringLiteral("ResultSettle"));
    m_settle->setSingleShot(true);
    m_settle->setInterval(kSettleMilliseconds);
    connect(m_settle, &QTimer::timeout, this, &ResultTeller::tell);
    connect(&m_result, &QLineEdit::textChanged, this, &ResultTeller::resultChanged);
    // Qt tells a window when the modal window that blocked it has gone.
    m_result.window()->installEventFilter(this);
}

bool ResultTeller::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::WindowUnblocked && m_waitsForModal &&
        !QApplication::activeModalWidget()) {
        m_waitsForModal = false;
        // The window the user comes back to is spoken first.
        m_settle->start();
    }
    return QObject::eventFilter(watched, event);
}

void ResultTeller::userActed()
{
    m_actedAt = m_clock.now();
}

void ResultTeller::resultChanged()
{
    if (!m_actedAt.isValid())
        return;
    // A clock set back since the action leaves the action out of reach.
    const qint64 since = m_actedAt.msecsTo(m_clock.now());
    if (since >= 0 && since <= kActionReachMilliseconds)
        m_settle->start();
}

void ResultTeller::tell()
{
    // A window the result opened (the support window) speaks first; the
    // result is told once the user is back. Nothing can change while it is
    // open, so nothing wakes until it has gone.
    if (QApplication::activeModalWidget()) {
        m_waitsForModal = true;
        return;
    }
    m_actedAt = QDateTime();
    const QString text = m_result.text();
    if (!text.isEmpty() && !m_result.hasFocus())
        m_announcer.announce(text);
}

} // namespace mensor
