#pragma once

#include "environment/environment.h"

#include <QObject>
#include <functional>
#include <memory>

namespace mensor {

// Installs the handlers for SIGTERM, SIGINT and SIGHUP. Called first thing in
// main, so that no window can appear before a signal is handled; a signal
// that arrives before the event loop runs waits until it does. Windows has
// nothing to install: a windowed program gets no console control events, its
// end requests come as window messages once the windows exist.
void InstallTerminationSignals();

// Ends the process at once with `status`: no static destructor, library
// teardown or stream flush runs, so nothing another thread holds can stop it.
[[noreturn]] void EndProcessNow(int status);

// Called once the run is over and everything is saved and closed: ends the
// process with `status` if Qt's own teardown has not ended it within
// `seconds`. Qt's Wayland client (6.8) can deadlock while it stops its event
// threads, and the process would stay behind the closed window for good.
void EndProcessIfTeardownHangs(int status, int seconds);

// Closes every modal window that is open (dialogs, message boxes, the colour
// dialog), so that nested event loops return to their callers.
void EndModalWindows();

// Turns a termination signal or the end of the desktop session into the
// program's ordinary end: every modal window is ended, then `onRequest` runs.
class Termination : public QObject
{
    Q_OBJECT

public:
    Termination();
    ~Termination() override;

    // `environment` with its modal windows and colour dialog passing through
    // this termination, which refuses them once an end has been requested: a
    // window opened after the request had ended the open ones would wait for
    // a click that nobody may be there to give. For one environment.
    Environment guard(Environment environment);

    // Runs `action` at every request; at once when one has already arrived.
    void onRequest(std::function<void()> action);
    void request();
    // Runs `action` when the desktop session asks for the program's data
    // before it ends; the end itself comes later, if the logout goes on.
    void onCommitData(std::function<void()> action) { m_commitAction = std::move(action); }
    void commitData();
    // Runs `action` when the session ends without a way back: it must save
    // everything and return the run's status, for the process ends right
    // after it (Windows may kill a program once it has answered the end).
    void onSessionEnd(std::function<int()> action) { m_sessionEndAction = std::move(action); }
    // The end requested, the session-end action run, the process ended.
    // Before there is an action (the windows are still being made), only
    // the request: the run ends as soon as it can, with nothing of the
    // user's to save yet.
    void sessionEnds();

private:
    class Gate;

    bool m_requested = false;
    std::unique_ptr<Gate> m_gate;
    std::function<void()> m_action;
    std::function<void()> m_commitAction;
    std::function<int()> m_sessionEndAction;
};

// Connects the platform's end requests to `termination` (signals on Unix, a
// close request from outside and the session's end on Windows); the objects
// it makes are children of `termination`.
void ListenForEndRequests(Termination& termination);

} // namespace mensor
