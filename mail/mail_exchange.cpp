#include "mail/mail_exchange.h"

#include <QEventLoop>
#include <thread>

namespace mensor {

namespace {

// Hands the transport's news to the exchange's thread; the worker never
// touches a widget.
class QueuedProgress : public MailProgress
{
public:
    QueuedProgress(MailExchange& exchange, const std::atomic<bool>& abort)
        : m_exchange(&exchange), m_abort(abort)
    {}
    void status(const QString& text) override
    {
        QMetaObject::invokeMethod(
            m_exchange, [exchange = m_exchange, text] { emit exchange->status(text); },
            Qt::QueuedConnection);
    }
    void connected() override
    {
        QMetaObject::invokeMethod(
            m_exchange, [exchange = m_exchange] { emit exchange->connected(); },
            Qt::QueuedConnection);
    }
    bool abortRequested() override { return m_abort; }

private:
    MailExchange* m_exchange;
    const std::atomic<bool>& m_abort;
};

} // namespace

MailExchange::MailExchange(MailTransport& transport, QObject* parent)
    : QObject(parent), m_transport(transport)
{}

MailOutcome MailExchange::run(const MailAccount& account, const MailSubmission& submission)
{
    m_abort = false;
    m_running = true;
    QEventLoop loop;
    QueuedProgress progress(*this, m_abort);
    MailOutcome outcome;
    std::atomic<bool> done{false};
    std::thread worker([&] {
        outcome = m_transport.submit(account, submission, progress);
        done = true;
        // Queued after every status text, so the loop sees them all first.
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec();
    if (!done)
        m_abort = true; // the application is quitting: do not keep it waiting
    worker.join();
    m_running = false;
    if (m_abort && outcome.kind != MailOutcome::Kind::Sent)
        outcome.kind = MailOutcome::Kind::Aborted;
    return outcome;
}

} // namespace mensor
