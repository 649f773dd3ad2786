#include "widgets/accessible/announcer.h"

#include "widgets/accessible/marks.h"

#include <QAccessible>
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

void Announcer::announce(const QString& text, Urgency urgency)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    setText(text);
    QAccessibleAnnouncementEvent event(this, text);
    event.setPoliteness(urgency == Urgency::Assertive
                            ? QAccessible::AnnouncementPoliteness::Assertive
                            : QAccessible::AnnouncementPoliteness::Polite);
    QAccessible::updateAccessibility(&event);
#else
    Q_UNUSED(urgency);
    ShowNotice(this, text);
    m_linger->start();
#endif
    Q_EMIT announced(text);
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
