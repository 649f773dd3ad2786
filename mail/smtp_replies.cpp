/*
 * Follows one SMTP exchange: hands the message out in pieces, and turns arriving bytes into lines,
 * lines into whole replies, and replies into state flags and remembered texts. Text for the user
 * passes through one function that masks the secrets first. The flags depend on replies arriving
 * in protocol order, since the same code means different things at different stages.
 */
#include "mail/smtp_replies.h"

#include <algorithm>
#include <cstring>

namespace mensor {

QByteArray WithoutSecrets(QByteArray text, const QByteArrayList& secrets)
{
    // Positions outside the text count as word borders. Bytes from 0x80 up count as letters, so a
    // UTF-8 character next to a match keeps it unmasked.
    const auto inWord = [&text](qsizetype at) {
        if (at < 0 || at >= text.size())
            return false;
        const auto c = static_cast<unsigned char>(text.at(at));
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c >= 0x80;
    };
    for (const QByteArray& secret : secrets) {
        if (secret.size() < kShortestMaskedSecret)
            continue;
        for (qsizetype at = text.indexOf(secret); at >= 0; at = text.indexOf(secret, at)) {
            if (!inWord(at - 1) && !inWord(at + secret.size())) {
                text.replace(at, secret.size(), "***");
                // Steps past the mask just written, so the search goes on behind it.
                at += 3;
            } else {
                ++at;
            }
        }
    }
    return text;
}

// The message is kept by reference and must outlive the session.
SmtpSession::SmtpSession(MailProgress& progress, const QByteArray& message, QByteArrayList secrets,
                         bool encrypted)
    : m_progress(progress), m_message(message), m_secrets(std::move(secrets)),
      m_encrypted(encrypted)
{}

size_t SmtpSession::read(char* buffer, size_t room)
{
    const size_t count = std::min(room, size_t(m_message.size() - m_sent));
    std::memcpy(buffer, m_message.constData() + m_sent, count);
    m_sent += qsizetype(count);
    return count;
}

void SmtpSession::note(const QByteArray& text)
{
    // A closing newline yields an empty last piece, which tell() drops.
    for (const QByteArray& line : text.split('\n'))
        tell(line);
}

void SmtpSession::incoming(const QByteArray& data)
{
    m_partial += data;
    qsizetype end;
    // An unfinished line stays in m_partial until a later call brings its newline.
    while ((end = m_partial.indexOf('\n')) >= 0) {
        const QByteArray line = m_partial.left(end).trimmed();
        m_partial.remove(0, end + 1);
        reply(line);
    }
}

void SmtpSession::outgoing(const QByteArray& data)
{
    if (data.startsWith("STARTTLS"))
        m_startTlsSent = true;
}

void SmtpSession::tell(const QByteArray& line)
{
    const QByteArray text = line.simplified();
    if (!text.isEmpty())
        m_progress.status(QString::fromUtf8(redacted(text)));
}

void SmtpSession::reply(const QByteArray& line)
{
    const bool coded = line.size() >= 3 && std::all_of(line.cbegin(), line.cbegin() + 3,
                                                       [](char c) { return c >= '0' && c <= '9'; });
    if (!coded) {
        tell(line);
        return;
    }
    const QByteArray code = line.left(3);
    // The login prompts carry Base64 and are never shown.
    if (code != "334")
        tell(line);
    // A changed code starts a new reply, so lines left from an unfinished one are dropped.
    if (code != m_replyCode)
        m_replyLines.clear();
    m_replyCode = code;
    const QByteArray text = line.mid(4).trimmed();
    if (!text.isEmpty())
        m_replyLines.append(text);
    // "250-SIZE 1000" then "250 HELP" completes once, as "250 SIZE 1000 HELP".
    if (line.size() > 3 && line.at(3) == '-')
        return; // more lines of this reply follow
    QByteArray whole = code;
    if (!m_replyLines.isEmpty())
        whole += ' ' + m_replyLines.join(' ');
    m_replyLines.clear();
    m_replyCode.clear();
    completed(code.toInt(), whole);
}

void SmtpSession::completed(int code, const QByteArray& whole)
{
    // Only the first 220 is the greeting; one after STARTTLS is handled below. The first 250 after
    // it reports the connection, once.
    if (code == 220 && !m_greeted) {
        m_greeted = true;
    } else if (code == 250 && m_greeted && !m_connected) {
        m_connected = true;
        m_progress.connected();
    }
    // The first reply completed after 354 is kept as the delivery reply, whatever its code.
    if (code == 354)
        m_messageAsked = true;
    else if (m_messageAsked && m_deliveryReply.isEmpty())
        m_deliveryReply = whole;
    if (code >= 400)
        m_lastRefusal = whole;
    // Until the server has agreed to STARTTLS anyone on the way may have
    // written its replies.
    if (!m_encrypted) {
        // Tested before m_encrypted changes, so a refusal of STARTTLS itself still counts as read
        // in the clear.
        if (code >= 400 && m_clearRefusal.isEmpty())
            m_clearRefusal = whole;
        m_encrypted = m_startTlsSent && code == 220;
    }
}

} // namespace mensor
