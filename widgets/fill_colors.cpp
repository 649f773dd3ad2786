#include "widgets/fill_colors.h"

#include <QWidget>

namespace mensor {

const QPalette& DesignPalette()
{
    static const QPalette palette = [] {
        const QColor window(0xEF, 0xEF, 0xEF);
        QPalette p(Qt::black, window, Qt::white, QColor(0x9F, 0x9F, 0x9F), QColor(0xB8, 0xB8, 0xB8),
                   Qt::black, Qt::white, Qt::white, window);
        const QColor disabledText(0xBE, 0xBE, 0xBE);
        const struct
        {
            QPalette::ColorRole role;
            QColor normal;
            QColor disabled;
        } roles[] = {
            {QPalette::WindowText, Qt::black, disabledText},
            {QPalette::Button, window, window},
            {QPalette::Light, Qt::white, Qt::white},
            {QPalette::Midlight, QColor(0xCA, 0xCA, 0xCA), QColor(0xCA, 0xCA, 0xCA)},
            {QPalette::Dark, QColor(0x9F, 0x9F, 0x9F), disabledText},
            {QPalette::Mid, QColor(0xB8, 0xB8, 0xB8), QColor(0xB8, 0xB8, 0xB8)},
            {QPalette::Text, Qt::black, disabledText},
            {QPalette::BrightText, Qt::white, Qt::white},
            {QPalette::ButtonText, Qt::black, disabledText},
            {QPalette::Base, Qt::white, window},
            {QPalette::Window, window, window},
            {QPalette::Shadow, QColor(0x76, 0x76, 0x76), QColor(0xB1, 0xB1, 0xB1)},
            {QPalette::Highlight, QColor(0x30, 0x8C, 0xC6), QColor(0x91, 0x91, 0x91)},
            {QPalette::HighlightedText, Qt::white, Qt::white},
            {QPalette::Link, Qt::blue, Qt::blue},
            {QPalette::LinkVisited, Qt::magenta, Qt::magenta},
            {QPalette::AlternateBase, QColor(0xF7, 0xF7, 0xF7), QColor(0xF7, 0xF7, 0xF7)},
            {QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0xDC), QColor(0xFF, 0xFF, 0xDC)},
            {QPalette::ToolTipText, Qt::black, Qt::black},
            {QPalette::PlaceholderText, QColor(0, 0, 0, 0x80), QColor(0, 0, 0, 0x80)},
        };
        for (const auto& entry : roles) {
            p.setColor(QPalette::Active, entry.role, entry.normal);
            p.setColor(QPalette::Inactive, entry.role, entry.normal);
            p.setColor(QPalette::Disabled, entry.role, entry.disabled);
        }
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
        // Newer Qt has an accent role, which a desktop would fill with its own.
        for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            p.setColor(group, QPalette::Accent, p.color(group, QPalette::Highlight));
#endif
        // Every role counts as set, so none falls back to the desktop's.
        p.setResolveMask(~QPalette::ResolveMask(0));
        return p;
    }();
    return palette;
}

void UseDesignPalette(QWidget* window)
{
    window->setPalette(DesignPalette());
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
