#include "side/suggestion_window.h"

#include "mail/mail_exchange.h"
#include "side/side_accessibility.h"
#include "side/suggestion_form.h"
#include "ui_suggestion_window.h"
#include "widgets/accessible/announcer.h"
#include "widgets/accessible/control_names.h"
#include "widgets/fill_colors.h"
#include "widgets/plain_text.h"
#include "widgets/text_fit.h"
#include "widgets/window_drag.h"

#include <QApplication>
#include <QKeyEvent>
#include <QStyle>

namespace mensor {

namespace {

bool IsUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::Close:
        return true;
    default:
        return false;
    }
}

} // namespace

SuggestionWindow::SuggestionWindow(const Installation& installation, const Environment& environment,
                                   QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      m_ui(std::make_unique<Ui::SuggestionWindow>()), m_installation(installation),
      m_env(environment)
{
    m_ui->setupUi(this);
    UseDesignPalette(this);
    setFixedSize(size());
    m_statusHint = m_ui->LabelStatus->toolTip();

    const QColor yellow(0xDF, 0xB0, 0x24);
    FillBackground(m_ui->PanelMailWhite, Qt::white);
    FillBackground(m_ui->PanelMailYellow, yellow, Qt::white);
    FillBackground(m_ui->PanelTop, QColor(0xD5, 0x98, 0x1C));
    FillBackground(m_ui->PanelMailWhiteSend, Qt::white);
    FillBackground(m_ui->Panel1, Qt::white);
    SetRoleColor(m_ui->LabelStatus, QPalette::WindowText, QColor(0x41, 0x5B, 0x83));
    QFont statusFont = m_ui->LabelStatus->font();
    statusFont.setPixelSize(8);
    m_ui->LabelStatus->setFont(statusFont);

    QList<QWidget*> dragAreas{m_ui->PanelMailYellow, m_ui->PanelTop,           m_ui->GradientTop,
                              m_ui->GradientBottom,  m_ui->PanelMailWhiteSend, m_ui->Panel1,
                              m_ui->GradientGray};
    for (QLabel* label : m_ui->PanelMailYellow->findChildren<QLabel*>()) {
        if (label == m_ui->LabelStatus)
            continue;
        // Captions as wide as their text, so the drag area is the text.
        if (!label->wordWrap())
            label->adjustSize();
        dragAreas << label;
    }
    auto* dragger = new WindowDragger(this);
    for (QWidget* area : std::as_const(dragAreas))
        dragger->addArea(area, WindowDragger::Cursor::Move);

    m_timerCheck.setInterval(500);
    connect(&m_timerCheck, &QTimer::timeout, this, &SuggestionWindow::checkSendAllowed);
    connect(m_ui->ButtonClose, &QAbstractButton::clicked, this, &SuggestionWindow::closeWindow);
    connect(m_ui->ButtonMail, &QAbstractButton::clicked, this, &SuggestionWindow::send);
    DescribeSuggestionWindow(*this, *m_ui);
    // Beside the fields, so its words come without the dialog's again.
    m_announcer = new Announcer(m_ui->PanelMailYellow);
    NameControlsForScreenReaders(this);
    m_ui->EditEMail->installEventFilter(this);
}

SuggestionWindow::~SuggestionWindow() = default;

void SuggestionWindow::setAddress(const QString& address)
{
    m_ui->EditEMail->setText(ShownAddress(address));
    m_ui->EditEMail->setCursorPosition(0);
}

MailFields SuggestionWindow::fields() const
{
    return {m_ui->EditEMail->text(),      m_ui->EditMailEra->text(),
            m_ui->EditMailOld->text(),    m_ui->EditMailAmount->text(),
            m_ui->EditMailModern->text(), m_ui->MemoMail->toPlainText()};
}

void SuggestionWindow::checkSendAllowed()
{
    const bool allowed = SendAllowed(fields());
    // Disabled, Send is no Tab stop and nothing shows that it woke up.
    if (allowed && !m_ui->ButtonMail->isEnabled() && isVisible())
        m_announcer->announce(tr("Send is available now"));
    m_ui->ButtonMail->setEnabled(allowed);
}

bool SuggestionWindow::sending() const
{
    return m_exchange && m_exchange->running();
}

void SuggestionWindow::setStatus(const QString& text)
{
    m_ui->LabelStatus->setText(text);
    // The status may be a server's reply, which must not pass for markup.
    m_ui->LabelStatus->setToolTip(PlainToolTip(text));
}

quint64 SuggestionWindow::messageNumber()
{
    constexpr int kHighest = 0x7FFFFFFF;
    const auto high = static_cast<quint64>(m_env.random->draw(0, kHighest));
    return (high << 32) ^ static_cast<quint64>(m_env.random->draw(0, kHighest));
}

void SuggestionWindow::send()
{
    if (!m_ui->ButtonMail->isEnabled() || sending())
        return;
    const MailFields typed = fields();
    // The button follows the fields only every half second: a field emptied
    // since must not send an incomplete mail.
    if (!SendAllowed(typed)) {
        m_ui->ButtonMail->setEnabled(false);
        return;
    }
    if (const std::optional<QString> problem = AddressProblem(typed.address)) {
        setStatus(*problem);
        m_env.modal->showError(this, *problem);
        return;
    }
    // A setting that cannot be used is named rather than replaced by a
    // default that sends elsewhere or fails with a misleading reason.
    if (!m_installation.unusableSettings.isEmpty()) {
        setStatus(MailSettingsUnusableStatusText());
        m_env.modal->showError(this, UnusableSettingsMessage(m_installation));
        return;
    }
    if (!HasMailAccount(m_installation) || !m_env.mail) {
        setStatus(MailNoAccountStatusText());
        m_env.modal->showError(this, NoAccountMessage(m_installation));
        return;
    }
    const MailSubmission submission =
        SuggestionSubmission(typed, m_installation, m_env.clock->now(), messageNumber());

    if (!m_exchange) {
        m_exchange = new MailExchange(*m_env.mail, this);
        // The transport's own news writes the caption only.
        connect(m_exchange, &MailExchange::status, m_ui->LabelStatus, &QLabel::setText);
        connect(m_exchange, &MailExchange::connected, this,
                [this] { setStatus(MailConnectingText()); });
    }
    // The window stays painted and shows the exchange, but takes no input.
    qApp->installEventFilter(this);
    QApplication::setOverrideCursor(Qt::BusyCursor);
    const MailOutcome outcome = m_exchange->run(m_installation.mail, submission);
    QApplication::restoreOverrideCursor();
    qApp->removeEventFilter(this);
    report(outcome, typed.address);
}

void SuggestionWindow::report(const MailOutcome& outcome, const QString& address)
{
    switch (outcome.kind) {
    case MailOutcome::Kind::Sent:
        setStatus(MailSendingText());
        setStatus(MailDisconnectingText());
        m_env.modal->showInformation(this, MailSentText());
        emit addressUsed(address);
        break;
    case MailOutcome::Kind::Refused:
        setStatus(outcome.text);
        m_env.modal->showError(this, RefusalMessage(outcome.text, m_installation.makerAddress));
        emit addressUsed(address);
        break;
    case MailOutcome::Kind::Failed:
        // The status keeps the last text written to it; the address is not kept.
        m_env.modal->showError(this, outcome.text);
        break;
    case MailOutcome::Kind::Aborted:
        break; // the program is ending
    }
}

void SuggestionWindow::closeWindow()
{
    m_timerCheck.stop();
    accept();
}

void SuggestionWindow::done(int result)
{
    if (sending())
        m_exchange->abort();
    QDialog::done(result);
}

void SuggestionWindow::showEvent(QShowEvent* event)
{
    // Each opening starts with a fresh status.
    m_ui->LabelStatus->setText(MailReadyText());
    m_ui->LabelStatus->setToolTip(m_statusHint);
    // Found on the first showing: looking up the platform's OK glyph searches
    // the icon themes, which would lengthen every start.
    if (m_ui->ButtonClose->icon().isNull())
        m_ui->ButtonClose->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    // With the glyph beside it, a longer language's caption needs more room.
    FitControlCaptions(this, {m_ui->LabelStatus});
    m_timerCheck.start();
    QDialog::showEvent(event);
}

void SuggestionWindow::hideEvent(QHideEvent* event)
{
    m_timerCheck.stop();
    QDialog::hideEvent(event);
}

bool SuggestionWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The default text only says what belongs here: selected on entering the
    // field, it goes as soon as the user types. After the click that gave the
    // focus, which would otherwise place the caret.
    if (watched == m_ui->EditEMail && event->type() == QEvent::FocusIn &&
        IsDefaultAddress(m_ui->EditEMail->text()))
        QTimer::singleShot(0, m_ui->EditEMail, &QLineEdit::selectAll);
    if (sending() && IsUserInput(event->type()) && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == this)
        return true;
    return QDialog::eventFilter(watched, event);
}

} // namespace mensor
