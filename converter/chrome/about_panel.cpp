#include "converter/chrome/about_panel.h"

#include "config/installation.h"
#include "converter/chrome/pausable_timer.h"
#include "converter/keyboard.h"
#include "widgets/link_label.h"
#include "widgets/picture.h"
#include "widgets/plain_text.h"
#include "widgets/text_fit.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>
#include <QUrl>
#include <algorithm>

namespace mensor {

namespace {

constexpr int kStepMilliseconds = 100;
constexpr int kPanelTop = 16; // just under the title bar

// Loaded on the first opening: most runs never show it.
const QString kPicture = QStringLiteral(":/images/about.png");

} // namespace

AboutPanel::AboutPanel(QWidget& panel, QLabel& picture, QAbstractButton& button,
                       const AboutLinks& links, const QString& language, QObject* parent)
    : QObject(parent), m_panel(panel), m_picture(picture), m_button(button), m_links(links),
      m_language(language),
      m_riders{{{links.site, 212}, {links.mail, 65}, {links.donation, 30}, {links.account, 16}}},
      m_timer(new PausableTimer(QStringLiteral("TimerAbout"), kStepMilliseconds, this))
{
    connect(m_timer->timer(), &QTimer::timeout, this, &AboutPanel::slideStep);
    showCaption();
    m_picture.installEventFilter(this);
    m_panel.installEventFilter(this);
    place();
}

void AboutPanel::setInstallation(const Installation& installation)
{
    // The values are the installation's, shown as written (the links are
    // plain-text labels); the targets are opened by the program, not by them.
    const QString account = installation.verifiedAccountLine();
    m_links.site->setText(installation.makerName);
    m_links.site->setTarget(QUrl(installation.makerSite));
    //: Hint of the link to the maker's web site; %1 is the maker's name.
    m_links.site->setToolTip(
        PlainToolTip(tr("Click here to visit %1").arg(installation.makerName)));
    m_links.mail->setText(installation.makerAddress);
    m_links.mail->setTarget(QUrl(QStringLiteral("mailto:") + installation.makerAddress));
    //: Hint of the link to the maker's mail address; "me" is the maker.
    m_links.mail->setToolTip(
        tr("Click here to send me an e-mail with suggestions and/or corrections"));
    //: Link on the about panel, one line of about 390 pixels in a small font.
    m_links.donation->setText(
        tr("If you like this software, please support the development with a donation to me."));
    m_links.account->setText(account);
    for (LinkLabel* link : {m_links.donation, m_links.account}) {
        link->setTarget(QUrl(installation.donationPage));
        link->setToolTip(PlainToolTip(account));
    }
    for (LinkLabel* link : {m_links.site, m_links.mail, m_links.donation, m_links.account})
        FitControlCaption(link);
}

void AboutPanel::showCaption()
{
    // The caption names what the next click does.
    //: Caption of a glossy button, 73 x 27 pixels; the next click hides the about panel.
    const QString hide = tr("Hide About");
    //: Caption of a glossy button, 73 x 27 pixels; the next click shows the about panel.
    const QString show = tr("Show About");
    m_button.setText(m_shown ? hide : show);
    // Pressed in while the panel is open or opening, so screen readers say so.
    m_button.setCheckable(true);
    m_button.setChecked(m_shown);
}

void AboutPanel::toggleAbout()
{
    m_shown = !m_shown;
    m_direction = m_shown ? Direction::Down : Direction::Up;
    showCaption();
    if (m_shown && m_picture.pixmap().isNull())
        loadPicture();
    // A click during a slide only turns it: the steps keep their rhythm.
    m_timer->start();
}

void AboutPanel::setPaused(bool paused)
{
    m_timer->setPaused(paused);
}

void AboutPanel::slideStep()
{
    // From wherever the height is, steps of 20 meet both ends exactly.
    if (m_direction == Direction::Down) {
        m_height = std::min(m_height + kStep, kOpenHeight);
        place();
        if (m_height == kOpenHeight)
            m_timer->stop();
    }
    if (m_direction == Direction::Up) {
        m_height = std::max(m_height - kStep, 0);
        place();
        if (m_height == 0)
            m_timer->stop();
    }
}

void AboutPanel::place()
{
    const QWidget* window = m_panel.parentWidget();
    m_panel.setGeometry(0, kPanelTop, window ? window->width() : m_panel.width(), m_height);
    // The picture's bottom edge stays on the panel's bottom edge.
    m_picture.move(0, m_height - m_picture.height());
    for (const Rider& rider : m_riders)
        rider.widget->move(rider.widget->x(), m_height - rider.offset);
    // Closed, the links must not take the focus either.
    m_panel.setVisible(m_height > 0);
    withholdHidden();
}

bool AboutPanel::hides(const QWidget* control) const
{
    if (m_height == 0)
        return false;
    const QWidget* window = m_panel.parentWidget();
    if (m_panel.isAncestorOf(control)) { // a link not yet come down into view
        // Only the height counts: the picture is wider than the window.
        const int top = control->mapTo(&m_panel, QPoint()).y();
        return top < 0 || top + control->height() > m_panel.height();
    }
    // Under the panel: overlapping it, and lower in the stack (the envelope
    // button lies above it).
    const QWidget* top = control;
    while (top->parentWidget() != window)
        top = top->parentWidget();
    const QObjectList& stack = window->children();
    return stack.indexOf(top) < stack.indexOf(&m_panel) &&
           m_panel.geometry().intersects(QRect(control->mapTo(window, QPoint()), control->size()));
}

void AboutPanel::withholdHidden()
{
    QWidget* window = m_panel.parentWidget();
    if (!window)
        return;
    QWidget* focused = window->focusWidget();
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (control == &m_panel || control->isWindow())
            continue;
        if (!hides(control)) {
            RestoreFocus(control);
        } else if (control->focusPolicy() != Qt::NoFocus) {
            WithholdFocus(control);
            if (control == focused && m_button.isVisible())
                m_button.setFocus(Qt::OtherFocusReason);
        }
    }
}

void AboutPanel::loadPicture()
{
    m_picture.setPixmap(
        PictureFor(PictureInLanguage(kPicture, m_language), m_picture.size(), m_picture));
}

bool AboutPanel::eventFilter(QObject* watched, QEvent* event)
{
    // Shown again by others (the window unrolling), a closed panel stays
    // hidden, or its links would take the focus.
    if (watched == &m_panel && event->type() == QEvent::ShowToParent && m_height == 0)
        m_panel.hide();
    if (watched == &m_picture && event->type() == QEvent::MouseButtonRelease) {
        const auto* release = static_cast<QMouseEvent*>(event);
        if (release->button() == Qt::LeftButton &&
            m_picture.rect().contains(release->position().toPoint()))
            toggleAbout();
    }
    return QObject::eventFilter(watched, event);
}

} // namespace mensor
