#include "widgets/announcer.h"

#include "widgets/accessibility.h"

#include <QTimer>

namespace mensor {

namespace {

// Long enough for a screen reader to fetch the text after the event.
constexpr int kLingerMilliseconds = 5000;

} // namespace

Announcer::Announcer(QWidget* parent) : QLabel(parent), m_linger(new QTimer(this))
{
    setObjectName(QStringLiteral("Announcer"));
    setTextFormat(Qt::PlainText);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    MarkAsNotification(this);
    hide();
    m_linger->setSingleShot(true);
    m_linger->setInterval(kLingerMilliseconds);
    connect(m_linger, &QTimer::timeout, this, &QWidget::hide);
}

void Announcer::announce(const QString& text)
{
    ShowNotice(this, text);
    m_linger->start();
}

void ShowNotice(QLabel* label, const QString& text)
{
    // Hidden first: the same text again must appear again to be spoken.
    label->hide();
    label->setText(text);
    if (!text.isEmpty())
        label->show();
}

} // namespace mensor
