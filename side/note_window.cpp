#include "side/note_window.h"

#include "side/side_accessibility.h"
#include "ui_note_window.h"
#include "widgets/accessible/control_names.h"
#include "widgets/fill_colors.h"
#include "widgets/text_fit.h"
#include "widgets/window_drag.h"

#include <QStyle>

namespace mensor {

NoteWindow::NoteWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      m_ui(std::make_unique<Ui::NoteWindow>())
{
    m_ui->setupUi(this);
    UseDesignPalette(this);
    setFixedSize(size());

    FillBackground(m_ui->PanelNoteWhite, Qt::white);
    FillBackground(m_ui->PanelNoteBlue, QColor(0x41, 0x5B, 0x83));
    SetRoleColor(m_ui->LabelNote, QPalette::WindowText, Qt::white);

    connect(m_ui->ButtonClose, &QAbstractButton::clicked, this, &QDialog::accept);
    auto* dragger = new WindowDragger(this);
    dragger->addArea(m_ui->PanelNoteBlue);
    dragger->addArea(m_ui->LabelNote);
    DescribeNoteWindow(*this, *m_ui);
    NameControlsForScreenReaders(this);
}

NoteWindow::~NoteWindow() = default;

void NoteWindow::showEvent(QShowEvent* event)
{
    // Found on the first showing: looking up the platform's OK glyph searches
    // the icon themes, which would lengthen every start for a rarely shown note.
    if (m_ui->ButtonClose->icon().isNull())
        m_ui->ButtonClose->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    // With the glyph beside it, a longer language's caption needs more room.
    FitControlCaptions(this);
    QDialog::showEvent(event);
}

} // namespace mensor
