#pragma once

#include <QString>

namespace mensor {

// What decides the window system the program runs on, read before any Qt
// window system exists.
struct PlatformFacts
{
    bool userChose = false;         // QT_QPA_PLATFORM is set: the user's choice stands
    bool xDisplayReachable = false; // DISPLAY names an X server that accepts a connection
    bool waylandReachable = false;  // WAYLAND_DISPLAY names a compositor's socket that accepts one
    bool waylandPlugin = false;     // Qt's Wayland platform plugin is installed
};

// The platform to start on ("xcb", "wayland"), empty to leave it to Qt (the
// user chose), or an error to print when no platform can start.
struct PlatformChoice
{
    QString platform;
    QString error;
};

// X11 first: the skinned window's placement, stay-on-top and shape work
// fully there, and desktops serve it through XWayland. Wayland when there is
// no X display. Never a start that Qt would abort.
PlatformChoice ChoosePlatform(const PlatformFacts& facts);

// The facts of this session: the environment, a connection attempt to the
// sockets it names, and Qt's plugin folders.
PlatformFacts ProbePlatformFacts();

} // namespace mensor
