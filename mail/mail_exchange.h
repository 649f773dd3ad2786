#pragma once

#include "mail/mail_transport.h"

#include <QObject>
#include <atomic>

namespace mensor {

// Runs one submission on a worker thread while the caller's event loop goes
// on, so the window stays painted and shows the exchange as it happens.
class MailExchange : public QObject
{
    Q_OBJECT

public:
    explicit MailExchange(MailTransport& transport, QObject* parent = nullptr);

    // Returns when the exchange has ended. Status texts arrive meanwhile as
    // signals on this object's thread. Should the event loop be told to end
    // first (the program is quitting), the exchange is aborted and awaited.
    MailOutcome run(const MailAccount& account, const MailSubmission& submission);
    // Ends a running exchange as soon as the transport allows; any thread.
    void abort() { m_abort = true; }
    bool running() const { return m_running; }

signals:
    void status(const QString& text);
    void connected();

private:
    MailTransport& m_transport;
    std::atomic<bool> m_abort{false};
    bool m_running = false;
};

} // namespace mensor
