#include "epsilon_window.h"

#include "ui_epsilon.h"

namespace mensor {

TEpsilon::TEpsilon(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_ui(std::make_unique<Ui::TEpsilon>())
{
    m_ui->setupUi(this);
    setFixedSize(size());
    for (auto [panel, color] : {std::pair{m_ui->PanelMailWhite, QColor(Qt::white)},
                                std::pair{m_ui->PanelMailYellow, QColor(0xDF, 0xB0, 0x24)}}) {
        QPalette palette = panel->palette();
        palette.setColor(QPalette::Window, color);
        panel->setPalette(palette);
        panel->setAutoFillBackground(true);
    }
}

TEpsilon::~TEpsilon() = default;

} // namespace mensor
