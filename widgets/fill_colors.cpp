#include "widgets/fill_colors.h"

#include <QStyle>
#include <QWidget>

namespace mensor {

void UseStylePalette(QWidget* window)
{
    QPalette palette = window->style()->standardPalette();
    // Every role counts as set, so none falls back to the desktop's.
    palette.setResolveMask(~QPalette::ResolveMask(0));
    window->setPalette(palette);
}

void SetRoleColor(QWidget* widget, QPalette::ColorRole role, const QColor& color)
{
    QPalette palette = widget->palette();
    palette.setColor(role, color);
    widget->setPalette(palette);
}

void FillBackground(QWidget* widget, const QColor& background)
{
    SetRoleColor(widget, QPalette::Window, background);
    widget->setAutoFillBackground(true);
}

void FillBackground(QWidget* widget, const QColor& background, const QColor& text)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, text);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

} // namespace mensor
