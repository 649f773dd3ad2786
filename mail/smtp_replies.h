#pragma once

#include "mail/mail_transport.h"

#include <QByteArray>
#include <QByteArrayList>

namespace mensor {

// Shorter secrets are left in what the server says: they would blank
// ordinary letters, and protect little.
inline constexpr qsizetype kShortestMaskedSecret = 4;

// `text` with each secret of at least kShortestMaskedSecret bytes masked
// where it stands as a whole word; inside a longer word it is a coincidence.
QByteArray WithoutSecrets(QByteArray text, const QByteArrayList& secrets);

// What one SMTP exchange keeps while libcurl runs it: the message it hands
// out piece by piece, and the server's replies, followed line by line, shown
// to the user without secrets and remembered for the outcome.
class SmtpSession
{
public:
    // `encrypted`: TLS from the first byte, so every reply is the server's.
    SmtpSession(MailProgress& progress, const QByteArray& message, QByteArrayList secrets,
                bool encrypted);

    // Copies the next piece of the message into `buffer`; 0 at its end.
    size_t read(char* buffer, size_t room);
    bool abortRequested() { return m_progress.abortRequested(); }

    // libcurl's own notes, one line each.
    void note(const QByteArray& text);
    // Server replies arrive line by line, possibly in pieces.
    void incoming(const QByteArray& data);
    // The program's own command lines; only the switch to TLS matters here.
    void outgoing(const QByteArray& data);

    bool greeted() const { return m_greeted; }
    // libcurl has taken the last byte of the message to send, after the
    // server asked for it. Before that no server can have taken the message:
    // it ends only with the lone dot that follows it.
    bool handedOver() const { return m_messageAsked && m_sent == m_message.size(); }
    const QByteArray& lastRefusal() const { return m_lastRefusal; }
    const QByteArray& clearRefusal() const { return m_clearRefusal; }
    const QByteArray& deliveryReply() const { return m_deliveryReply; }

    QByteArray redacted(const QByteArray& text) const { return WithoutSecrets(text, m_secrets); }

private:
    void tell(const QByteArray& line);
    void reply(const QByteArray& line);
    void completed(int code, const QByteArray& whole);

    MailProgress& m_progress;
    const QByteArray& m_message;
    qsizetype m_sent = 0;
    const QByteArrayList m_secrets;
    QByteArray m_partial;
    QByteArray m_replyCode;
    QByteArrayList m_replyLines;
    bool m_greeted = false;
    bool m_connected = false;
    bool m_messageAsked = false; // the server asked for the message (354)
    bool m_startTlsSent = false;
    bool m_encrypted = false;
    QByteArray m_lastRefusal;
    QByteArray m_clearRefusal; // a refusal read before encryption
    QByteArray m_deliveryReply;
};

} // namespace mensor
