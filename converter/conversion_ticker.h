#pragma once

#include "converter/core/conversion_cycle.h"

#include <QObject>
#include <optional>

class QTimer;

namespace Ui {
class ConverterWindow;
}

namespace mensor {

class Announcer;
class CategorySwitch;
class Clipboard;

// The converter window's conversion cycle: every 100 ms a tick moves the
// activity bars, converts what the controls say, shows the result or the
// failure line, and offers a number found on the clipboard.
class ConversionTicker : public QObject
{
    Q_OBJECT

public:
    ConversionTicker(Ui::ConverterWindow& ui, const CategorySwitch& categories,
                     Clipboard& clipboard, Announcer& announcer, QObject* parent);

    // One tick; the timer calls it every 100 ms.
    void tick();
    // Starts the ticks; stops them (nobody sees the window, or it is
    // closing); starts them again with one tick at once, shown as it stands.
    void start();
    void stop();
    void resume();
    bool isTicking() const;

    // The decimal separator that typed values and results use.
    QChar separator() const { return m_cycle.separator(); }
    void setSeparator(QChar separator) { m_cycle.setSeparator(separator); }

Q_SIGNALS:
    // A tick failed with a message other than the one on display.
    void conversionFailed(const QString& message);

private:
    CycleInput input() const;
    void showFailure(const FailureMessage& failure);
    void showPasteOffer(const std::optional<QString>& number);

    Ui::ConverterWindow& m_ui;
    const CategorySwitch& m_categories;
    Clipboard& m_clipboard;
    Announcer& m_announcer;
    ConversionCycle m_cycle; // what a tick computes and remembers
    QTimer* m_timer;
};

} // namespace mensor
