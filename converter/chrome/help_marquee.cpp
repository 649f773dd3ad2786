#include "converter/chrome/help_marquee.h"

#include "converter/chrome/pausable_timer.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTimer>

namespace mensor {

namespace {

constexpr int kStepMilliseconds = 250;

QString ShowCaption()
{
    //: Caption of a glossy button, 89 x 27 pixels; the next click shows the help line.
    return HelpMarquee::tr("Show Help");
}

QString HideCaption()
{
    //: Caption of a glossy button, 89 x 27 pixels; the next click hides the help line.
    return HelpMarquee::tr("Hide Help");
}

// Between two rounds of the scrolling line.
constexpr QStringView kRoundSeparator = u" --- ";

} // namespace

HelpMarquee::HelpMarquee(QAbstractButton& button, QLabel& help, QLabel& shade, QObject* parent)
    : QObject(parent), m_button(button), m_help(help), m_shade(shade),
      m_timer(new PausableTimer(QStringLiteral("TimerHelp"), kStepMilliseconds, this))
{
    connect(m_timer->timer(), &QTimer::timeout, this, &HelpMarquee::scrollStep);
    m_button.setText(ShowCaption());
    // Pressed in while the help runs, so screen readers say so.
    m_button.setCheckable(true);
    //: The help line that scrolls through the title bar, one character at a time.
    const QString helpText = tr("1. Enter a value. - 2. Select a measure of any category. - "
                                "3. Select an output measure.");
    // The turning text would be read out anew at every step: one stable name.
    m_help.setAccessibleName(helpText);
    // The line starts with this text; it comes round again after one step per
    // character.
    const QString line = helpText + kRoundSeparator;
    for (QLabel* label : {&m_shade, &m_help}) {
        label->setTextFormat(Qt::PlainText); // leading blanks must scroll in too
        label->setText(line);
        label->hide();
    }
}

bool HelpMarquee::running() const
{
    return m_timer->isOn();
}

void HelpMarquee::setPaused(bool paused)
{
    m_timer->setPaused(paused);
}

void HelpMarquee::toggleHelp()
{
    const bool show = !running();
    m_button.setText(show ? HideCaption() : ShowCaption());
    m_button.setChecked(show);
    m_shade.setVisible(show);
    m_help.setVisible(show);
    if (show)
        m_timer->start();
    else
        m_timer->stop();
}

void HelpMarquee::scrollStep()
{
    const QString text = m_help.text();
    if (text.isEmpty())
        return;
    const QString turned = text.mid(1) + text.front();
    m_shade.setText(turned);
    m_help.setText(turned);
}

} // namespace mensor
