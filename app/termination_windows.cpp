#include "app/termination.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <cstdlib>
#include <windows.h>

namespace mensor {

namespace {

// Window messages that end the run as Exit does.
class EndRequestFilter : public QObject, public QAbstractNativeEventFilter
{
public:
    explicit EndRequestFilter(Termination& termination)
        : QObject(&termination), m_termination(termination)
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~EndRequestFilter() override
    {
        if (auto* application = QCoreApplication::instance())
            application->removeNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray& /*eventType*/, void* message, qintptr* result) override
    {
        const auto* msg = static_cast<const MSG*>(message);
        // The close button, Alt+F4 and the taskbar's Close reach a window
        // as WM_SYSCOMMAND, whose default handling then sends it WM_CLOSE.
        // Any other WM_CLOSE comes from another program (taskkill without
        // /F, to each of our top-level windows): Qt would let a modal window
        // take it as its own close and drop the one for the window it blocks.
        if (msg->message == WM_SYSCOMMAND && (msg->wParam & 0xFFF0) == SC_CLOSE)
            m_closedByUser = msg->hwnd;
        if (msg->message == WM_CLOSE) {
            if (msg->hwnd == m_closedByUser) {
                m_closedByUser = nullptr;
                return false;
            }
            // Later, so that a sending program gets its answer at once.
            QMetaObject::invokeMethod(&m_termination, &Termination::request, Qt::QueuedConnection);
            if (result) // none for a message taken from the queue
                *result = 0;
            return true;
        }
        // Once the system has asked for our data (WM_QUERYENDSESSION: Qt's
        // commitDataRequest), this says the session really ends: the process
        // may be killed as soon as the message is answered, so everything is
        // done before.
        if (msg->message == WM_ENDSESSION && msg->wParam)
            m_termination.sessionEnds();
        return false;
    }

private:
    Termination& m_termination;
    HWND m_closedByUser = nullptr; // the window the user closes
};

} // namespace

void InstallTerminationSignals() {}

void ListenForEndRequests(Termination& termination)
{
    new EndRequestFilter(termination);
}

void EndProcessNow(int status)
{
    ::TerminateProcess(::GetCurrentProcess(), static_cast<UINT>(status));
    // Not reached: the call ends the calling process.
    std::abort();
}

} // namespace mensor
