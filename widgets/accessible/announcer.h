#pragma once

#include <QLabel>

class QTimer;

namespace mensor {

// Says a short text through assistive technology without showing it. With
// Qt 6.8 or newer it is an announcement, the platform's own way; before, a
// notification without size that appears for each text and goes soon after,
// which screen readers speak as it shows.
class Announcer : public QLabel
{
    Q_OBJECT

public:
    enum class Urgency
    {
        Polite,    // said when the screen reader has finished what it says
        Assertive, // said at once: something failed
    };

    explicit Announcer(QWidget* parent);

    void announce(const QString& text, Urgency urgency = Urgency::Polite);

Q_SIGNALS:
    // Each text said, as it is said.
    void announced(const QString& text);

private:
    QTimer* m_linger;
};

// Shows `label` with `text` as a notification that screen readers speak as
// it appears; an empty text hides it.
void ShowNotice(QLabel* label, const QString& text);

} // namespace mensor
