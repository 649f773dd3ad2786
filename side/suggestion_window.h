#pragma once

#include "config/installation.h"
#include "environment/environment.h"

#include <QDialog>
#include <QTimer>
#include <memory>

namespace Ui {
class SuggestionWindow;
}

namespace mensor {

class Announcer;
class MailExchange;
struct MailFields;
struct MailOutcome;

// The suggestion mail window: a proposed measure and/or a note, sent to the
// maker through the installation's mail account. It exists from start to
// end, hidden until the user asks for it, and keeps what was typed.
class SuggestionWindow : public QDialog
{
    Q_OBJECT

public:
    SuggestionWindow(const Installation& installation, const Environment& environment,
                     QWidget* parent = nullptr);
    ~SuggestionWindow() override;

    // The address field's text when the window is first shown.
    void setAddress(const QString& address);

    // Every half second while shown: whether the send button may be pressed.
    void checkSendAllowed();
    // Composes the mail from the fields and sends it; returns when the
    // exchange has ended and its outcome has been reported.
    void send();
    void closeWindow();

    bool checking() const { return m_timerCheck.isActive(); }
    bool sending() const;

signals:
    // A send reached the server (accepted or refused): the address to keep
    // for the next run.
    void addressUsed(const QString& address);

public slots:
    // Also ends a running send: the window only closes this way during one
    // when the program is ending.
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    MailFields fields() const;
    void setStatus(const QString& text);
    void report(const MailOutcome& outcome, const QString& address);
    quint64 messageNumber();

    std::unique_ptr<Ui::SuggestionWindow> m_ui;
    Installation m_installation;
    Environment m_env;
    QTimer m_timerCheck;
    MailExchange* m_exchange = nullptr;
    QString m_statusHint; // the status label's hint as designed
    Announcer* m_announcer = nullptr;
};

} // namespace mensor
