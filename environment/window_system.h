#pragma once

#include <QString>

namespace mensor {

// What the window system lets a program do with its own top-level windows.
// X11, Windows and macOS allow all of it; a Wayland compositor keeps the
// windows' places and stacking to itself.
struct WindowSystem
{
    bool placesWindows = true; // reports and sets a window's position on the screen
    bool keepsOnTop = true;    // keeps a window above the others when asked to
    bool masksHide = true;     // a window mask hides what it leaves out, not only its input
};

// The abilities of the Qt platform plugin `platformName` ("xcb", "wayland", …).
WindowSystem WindowSystemOf(const QString& platformName);

} // namespace mensor
