#pragma once

#include <QObject>

class QLineEdit;

namespace Ui {
class ConverterWindow;
}

namespace mensor {

class Announcer;
class Clipboard;
class ConversionTicker;

// What the user does to the value and the result beside the lists: the
// characters the value field takes and its context menu, the two resets,
// the result as the next value, the swapped measures, the result copied and
// the clipboard's number pasted. The result's buttons work while there is
// a result.
class ValueActions : public QObject
{
    Q_OBJECT

public:
    ValueActions(Ui::ConverterWindow& ui, const ConversionTicker& ticker, Clipboard& clipboard,
                 Announcer& announcer, QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void resetValue();
    void resetResult();
    void useResultAsValue();
    void swapMeasures();
    void copyResult();
    void pasteClipboardNumber();
    void enableResultButtons();
    bool acceptsTyped(QChar typed) const;

    Ui::ConverterWindow& m_ui;
    // The value field, kept apart from the form: its events still come while
    // the window's children go, after the form itself has gone.
    QLineEdit* m_input;
    const ConversionTicker& m_ticker;
    Clipboard& m_clipboard;
    Announcer& m_announcer;
};

} // namespace mensor
