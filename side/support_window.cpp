/*
 * Shows a donation appeal as a frameless dialog with a picture, a link and a close button. The
 * constructor sets up everything except the picture, which showEvent loads in the stored language
 * while the label has none, so later showings reuse it. A click on the link hands its URL to the
 * opener.
 */
#include "side/support_window.h"

#include "config/installation.h"
#include "environment/environment.h"
#include "side/side_accessibility.h"
#include "ui_support_window.h"
#include "widgets/accessible/control_names.h"
#include "widgets/fill_colors.h"
#include "widgets/picture.h"
#include "widgets/plain_text.h"
#include "widgets/text_fit.h"
#include "widgets/window_drag.h"

namespace mensor {

SupportWindow::SupportWindow(const Installation& installation, LinkOpener& links,
                             const QString& language, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      m_ui(std::make_unique<Ui::SupportWindow>()), m_language(language)
{
    m_ui->setupUi(this);
    UseDesignPalette(this);
    // size() is the designed size only once setupUi has run.
    setFixedSize(size());

    LinkLabel* donate = m_ui->Label_URL_PayPal;
    FillBackground(donate, QColor(0x41, 0x5B, 0x83));
    donate->setColors(Qt::white, QColor(Qt::cyan));
    donate->setTarget(QUrl(installation.donationPage));
    donate->setToolTip(PlainToolTip(installation.verifiedAccountLine())); // as written
    // The opener is captured by reference, so it must outlive this window.
    connect(donate, &LinkLabel::activated, this, [&links](const QUrl& url) { links.open(url); });
    FitControlCaptions(this); // a longer language shrinks or widens the link

    connect(m_ui->ButtonClose, &QAbstractButton::clicked, this, &QDialog::accept);
    (new WindowDragger(this))->addArea(m_ui->ImageSupport);
    // Needs the title from setupUi: the picture's spoken name is copied from windowTitle().
    DescribeSupportWindow(*this, *m_ui);
    NameControlsForScreenReaders(this);
}

SupportWindow::~SupportWindow() = default;

void SupportWindow::showEvent(QShowEvent* event)
{
    // Decoded on the first showing rather than at every start.
    if (m_ui->ImageSupport->pixmap().isNull())
        m_ui->ImageSupport->setPixmap(
            PictureFor(PictureInLanguage(QStringLiteral(":/images/support.png"), m_language),
                       m_ui->ImageSupport->size(), *m_ui->ImageSupport));
    QDialog::showEvent(event);
}

} // namespace mensor
