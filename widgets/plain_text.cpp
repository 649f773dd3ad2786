#include "widgets/plain_text.h"

#include <QTextDocument>

namespace mensor {

QString PlainToolTip(const QString& text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    // Escaped inside a paragraph that keeps blanks and line breaks, it renders
    // as the very characters it holds.
    return QStringLiteral("<p style='white-space:pre-wrap'>") + text.toHtmlEscaped() +
           QStringLiteral("</p>");
}

} // namespace mensor
