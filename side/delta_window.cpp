/*
 * Builds a frameless dialog of fixed size from its form, colours its panels and closes as accepted
 * on its button. The blue panel and the label on it are registered as drag areas.
 */
#include "delta_window.h"

#include "ui_delta.h"
#include "window_drag.h"

#include <QStyle>

namespace mensor {

TDelta::TDelta(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_ui(std::make_unique<Ui::TDelta>())
{
    m_ui->setupUi(this);
    setFixedSize(size());

    // A child widget paints its Window colour only with autoFillBackground on.
    const auto paint = [](QWidget* panel, const QColor& color) {
        QPalette palette = panel->palette();
        palette.setColor(QPalette::Window, color);
        panel->setPalette(palette);
        panel->setAutoFillBackground(true);
    };
    paint(m_ui->PanelNoteWhite, Qt::white);
    paint(m_ui->PanelNoteBlue, QColor(0x41, 0x5B, 0x83));
    QPalette text = m_ui->LabelNote->palette();
    text.setColor(QPalette::WindowText, Qt::white);
    m_ui->LabelNote->setPalette(text);
    m_ui->ButtonClose->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));

    connect(m_ui->ButtonClose, &QAbstractButton::clicked, this, &QDialog::accept);
    auto* dragger = new WindowDragger(this);
    dragger->addArea(m_ui->PanelNoteBlue);
    dragger->addArea(m_ui->LabelNote);
}

// Defined where ui_delta.h is included, as unique_ptr needs the complete type to delete it.
TDelta::~TDelta() = default;

} // namespace mensor
