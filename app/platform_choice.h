#pragma once

#include <QString>
#include <QStringList>

class QTranslator;

namespace mensor {

// How the X server that DISPLAY names answered a real connection attempt.
enum class XAnswer
{
    Unset,    // DISPLAY is empty
    Silent,   // nothing answers there
    Refused,  // a server answers but refuses this program (no authorization)
    Accepted, // the program may use it
};

// What decides the window system the program runs on, read before any Qt
// window system exists.
struct PlatformFacts
{
    QString requested;   // QT_QPA_PLATFORM as set; empty when unset
    QStringList plugins; // the keys of Qt's platform plugins, when the choice needs them
    QString xDisplay;    // DISPLAY
    XAnswer x = XAnswer::Unset;
    QString xReason;               // the refusing X server's own words, when it gave any
    bool waylandReachable = false; // WAYLAND_DISPLAY names a socket that accepts a connection
};

// The platform to start on ("xcb", "wayland"), empty to leave the choice to
// Qt; a notice to print when the user's choice cannot start and another is
// taken instead; or an error to print when nothing can start.
struct PlatformChoice
{
    QString platform;
    QString notice;
    QString error;
};

// The user's QT_QPA_PLATFORM stands when one of its entries can start (Qt
// tries them in order). Otherwise X11 first: the skinned window's
// placement, stay-on-top and shape work fully there, and desktops serve it
// through XWayland; Wayland when no X display takes the program. Never a
// start that Qt would abort. The messages are in the language of `catalogue`,
// English without one.
PlatformChoice ChoosePlatform(const PlatformFacts& facts, const QTranslator* catalogue = nullptr);

// The facts of this session: the environment, a connection attempt to the
// displays it names, and the plugins in Qt's plugin folders.
PlatformFacts ProbePlatformFacts();

} // namespace mensor
