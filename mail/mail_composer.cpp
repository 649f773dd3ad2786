#include "mail/mail_composer.h"

#include <QCoreApplication>
#include <QUrl>
#include <algorithm>

namespace mensor {

namespace {

const QString kSpacerTable =
    QStringLiteral("<table style=\"width: 700px; height: 10px; border-style: none; "
                   "border-width: 0px;\"><tr><td style=\"width: 700px; height: 10px; "
                   "border-style: none; border-width: 0px;\"></td></tr></table>");

const QString kFirstLine =
    QStringLiteral("<html><head></head><body bgcolor=\"#FFFFFF\" link=\"#0000FF\" "
                   "vlink=\"#000055\" alink=\"#00FFFF\" text=\"#000000\">") +
    QStringLiteral("<table width=\"100%\" height=\"100%\" border=\"0\" cellpadding=\"0\" "
                   "cellspacing=\"0\" bgcolor=\"#FFFFFF\"><tr><td width=\"100%\" "
                   "height=\"100%\" align=\"center\" valign=\"top\" bgcolor=\"#FFFFFF\">") +
    kSpacerTable +
    QStringLiteral("<table style=\"width: 700px; height: 10px; border-style: solid; "
                   "border-width: 1px; border-color: #FFA200;\" bgcolor=\"#FFD998\">") +
    QStringLiteral("<tr><td align=\"left\" valign=\"top\" style=\"width: 700px; height: 20px; "
                   "border-style: none; border-width: 0px; border-color: #FFA200; padding: "
                   "0px; background-color: #FFA200;\">") +
    QStringLiteral("<font face=\"Verdana, Helvetica, Arial\" style=\"font-size: 10px; "
                   "font-weight: normal\" color=\"#000000\">Integrated Mailing System of the "
                   "Mensor v2</font></td></tr>") +
    QStringLiteral("<tr><td align=\"left\" valign=\"top\" style=\"width: 700px; border-style: "
                   "none; border-width: 0px; border-color: #FFA200; padding: 3px; "
                   "background-color: #FFD998;\">") +
    QStringLiteral("<font face=\"Verdana, Helvetica, Arial\" style=\"font-size: 12px\" "
                   "color=\"#000000\"><font style=\"font-size: 10px;\">to: Tavin<br>From: ");

const QString kAfterSender = QStringLiteral("</font><br><br><br><em><b>User "
                                            "Notification</b></em><br><br>");

// Appends a piece the way the body always grows: the text so far, each line
// ending in CR LF, plus the piece, split again at any line break (CR LF, CR or
// LF); a trailing line break makes no empty line. The lines so far hold no
// break, so only the piece needs splitting. Split by hand: a pattern match
// gives up on text with a lone surrogate, which a field may hold.
void Append(QStringList& lines, const QString& piece)
{
    qsizetype start = 0;
    for (qsizetype i = 0; i < piece.size(); ++i) {
        const QChar c = piece.at(i);
        if (c != u'\r' && c != u'\n')
            continue;
        lines.append(piece.mid(start, i - start));
        if (c == u'\r' && i + 1 < piece.size() && piece.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < piece.size())
        lines.append(piece.mid(start));
}

bool IsAscii(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

} // namespace

QString HtmlEscaped(const QString& text)
{
    QString escaped = text.toHtmlEscaped(); // &, <, > and "
    escaped.replace(u'\'', QStringLiteral("&#39;"));
    return escaped;
}

QStringList ComposeMailBody(const MailFields& fields)
{
    const QString sender = HtmlEscaped(fields.address);
    QStringList lines;
    Append(lines, kFirstLine + sender + kAfterSender);
    const bool sentence = !fields.era.isEmpty() && !fields.oldMeasure.isEmpty() &&
                          !fields.amount.isEmpty() && !fields.modernMeasure.isEmpty();
    if (sentence) {
        Append(lines, HtmlEscaped(fields.era) + QStringLiteral(": 1 ") +
                          HtmlEscaped(fields.oldMeasure) + QStringLiteral(" equals to ") +
                          HtmlEscaped(fields.amount) + u' ' + HtmlEscaped(fields.modernMeasure) +
                          u'.');
    }
    if (!fields.note.isEmpty())
        Append(lines, QStringLiteral("<br><br>") + HtmlEscaped(fields.note));
    Append(lines, QStringLiteral("<br><br>Sincerely,<br><br><i>A User of the Mensor "
                                 "v2</i><br>Contact: ") +
                      sender + QStringLiteral("</font></td></tr></table>") + kSpacerTable +
                      QStringLiteral("</td></tr></table></body></html>"));
    return lines;
}

std::optional<QString> AddressProblem(const QString& address)
{
    const auto refused = [](QChar c) {
        return c.category() == QChar::Other_Control || c.isSpace() || c == u'<' || c == u'>' ||
               c == u',' || c == u';';
    };
    const bool bad = std::any_of(address.begin(), address.end(), refused);
    if (bad || address.count(u'@') > 1) {
        return QCoreApplication::translate(
            "MailAddress", "The e-mail address may not hold spaces, control characters, "
                           "\"<\", \">\", \",\", \";\" or more than one \"@\".");
    }
    // The longest address mail servers take (RFC 5321); a longer one would only
    // come back as a refusal and then be remembered.
    if (address.toUtf8().size() > kLongestAddress)
        return QCoreApplication::translate("MailAddress",
                                           "The e-mail address is too long: at most %1 "
                                           "characters.")
            .arg(kLongestAddress);
    const qsizetype at = address.lastIndexOf(u'@');
    const QStringView local = QStringView(address).left(at < 0 ? address.size() : at);
    const auto outside =
        std::find_if(local.begin(), local.end(), [](QChar c) { return c.unicode() > 0x7e; });
    if (outside != local.end()) {
        // A character outside the BMP is named whole.
        const qsizetype from = outside - local.begin();
        const qsizetype length = outside->isHighSurrogate() && from + 1 < local.size() ? 2 : 1;
        return QCoreApplication::translate(
                   "MailAddress",
                   "The e-mail address cannot be used: the part before the \"@\" holds "
                   "\"%1\", which is outside plain ASCII. The mail can carry the address to "
                   "answer to only in plain ASCII (an international domain after the \"@\" is "
                   "fine). Please give an address whose part before the \"@\" is plain ASCII.")
            .arg(local.mid(from, length).toString());
    }
    // The local part is ASCII now, so the "@" stands where it stood.
    const QString ascii = AsciiAddress(address);
    if (at >= 0 && !IsAscii(QStringView(ascii).sliced(at + 1))) {
        return QCoreApplication::translate("MailAddress",
                                           "The e-mail address cannot be used: its domain "
                                           "\"%1\" has no valid ASCII (IDNA) form.")
            .arg(address.mid(at + 1));
    }
    return std::nullopt;
}

QString AsciiAddress(const QString& address)
{
    const qsizetype at = address.lastIndexOf(u'@');
    if (at < 0)
        return address;
    const QString domain = address.mid(at + 1);
    if (IsAscii(domain))
        return address;
    const QByteArray ace = QUrl::toAce(domain);
    return ace.isEmpty() ? address : address.left(at + 1) + QString::fromLatin1(ace);
}

} // namespace mensor
