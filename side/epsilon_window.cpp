/*
 * A frameless, fixed-size dialog whose two panels are filled white and yellow.
 */
#include "epsilon_window.h"

#include "fill_colors.h"
#include "ui_epsilon.h"

namespace mensor {

TEpsilon::TEpsilon(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_ui(std::make_unique<Ui::TEpsilon>())
{
    m_ui->setupUi(this);
    setFixedSize(size());
    FillBackground(m_ui->PanelMailWhite, Qt::white);
    FillBackground(m_ui->PanelMailYellow, QColor(0xDF, 0xB0, 0x24));
}

// Defaulted here because unique_ptr needs the complete Ui::TEpsilon to delete it.
TEpsilon::~TEpsilon() = default;

} // namespace mensor
