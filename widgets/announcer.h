#pragma once

#include <QLabel>

class QTimer;

namespace mensor {

// Says a short text through assistive technology without showing it: a
// notification without size that appears for each text and goes soon after.
class Announcer : public QLabel
{
    Q_OBJECT

public:
    explicit Announcer(QWidget* parent);

    void announce(const QString& text);

private:
    QTimer* m_linger;
};

// Shows `label` with `text` as a notification that screen readers speak as
// it appears; an empty text hides it.
void ShowNotice(QLabel* label, const QString& text);

} // namespace mensor
