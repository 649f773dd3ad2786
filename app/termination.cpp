#include "app/termination.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QSessionManager>
#include <QSocketNotifier>
#include <QWidget>
#include <chrono>
#include <cstdlib>
#include <thread>

// Built with AddressSanitizer, the leak check runs at exit, after Qt's teardown.
#if defined(__SANITIZE_ADDRESS__)
#define MENSOR_LEAK_CHECK_AT_EXIT 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MENSOR_LEAK_CHECK_AT_EXIT 1
#endif
#endif
#ifdef MENSOR_LEAK_CHECK_AT_EXIT
#include <sanitizer/lsan_interface.h>
#endif

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace mensor {

namespace {

#ifdef Q_OS_UNIX
int g_signalPipe[2] = {-1, -1};

// Only async-signal-safe work here: wake the event loop through the pipe.
void OnSignal(int)
{
    const int savedErrno = errno;
    const char byte = 1;
    // A full pipe already holds a wake-up; losing this byte loses nothing.
    [[maybe_unused]] const auto written = ::write(g_signalPipe[1], &byte, 1);
    errno = savedErrno;
}
#endif

} // namespace

void EndProcessIfTeardownHangs(int status, int seconds)
{
    std::thread([status, seconds] {
        std::this_thread::sleep_for(std::chrono::seconds(seconds));
#ifdef MENSOR_LEAK_CHECK_AT_EXIT
        // _Exit would skip the leak check, or cut its report short where it
        // has begun: it runs now, once, and a leak ends the process with the
        // sanitizer's own status after its whole report.
        __lsan_do_leak_check();
#endif
        // Nothing of the program's is left to run or save by now.
        std::_Exit(status);
    }).detach();
}

void InstallTerminationSignals()
{
#ifdef Q_OS_UNIX
    if (g_signalPipe[0] >= 0)
        return;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, g_signalPipe) != 0)
        return;
    struct sigaction action = {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(signal, &action, nullptr);
#endif
}

void EndModalWindows()
{
    // Innermost first; a window that refuses to close must not loop forever.
    for (int guard = 0; guard < 64; ++guard) {
        const QPointer<QWidget> modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        if (auto* dialog = qobject_cast<QDialog*>(modal.data()))
            dialog->reject();
        else
            modal->close();
        if (modal && modal->isVisible())
            modal->hide();
    }
}

class Termination::Gate : public ModalPresenter, public ColorPicker
{
public:
    explicit Gate(const bool& ending) : m_ending(ending) {}

    ModalPresenter* presenter = nullptr;
    ColorPicker* colors = nullptr;

    void showModal(QDialog& dialog) override
    {
        if (!m_ending)
            presenter->showModal(dialog);
    }
    void showError(QWidget* parent, const QString& text) override
    {
        if (!m_ending)
            presenter->showError(parent, text);
    }
    void showInformation(QWidget* parent, const QString& text) override
    {
        if (!m_ending)
            presenter->showInformation(parent, text);
    }
    std::optional<QColor> pick(const QColor& initial, QWidget* parent) override
    {
        if (m_ending)
            return std::nullopt;
        return colors->pick(initial, parent);
    }

private:
    const bool& m_ending;
};

Termination::Termination() : m_gate(std::make_unique<Gate>(m_requested))
{
    // The session asks for data first. The user may still cancel the logout,
    // so this only saves; a session that does end quits the application,
    // which ends the run like a signal.
    connect(qApp, &QGuiApplication::commitDataRequest, this,
            [this](QSessionManager&) { commitData(); });
#ifdef Q_OS_UNIX
    InstallTerminationSignals();
    if (g_signalPipe[0] < 0)
        return;
    auto* notifier = new QSocketNotifier(g_signalPipe[0], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this] {
        char bytes[64];
        while (::read(g_signalPipe[0], bytes, sizeof bytes) > 0) {
        }
        request();
    });
#endif
}

Termination::~Termination() = default;

Environment Termination::guard(Environment environment)
{
    m_gate->presenter = environment.modal;
    m_gate->colors = environment.colors;
    environment.modal = m_gate.get();
    environment.colors = m_gate.get();
    return environment;
}

void Termination::onRequest(std::function<void()> action)
{
    m_action = std::move(action);
    if (m_requested && m_action)
        m_action();
}

void Termination::commitData()
{
    if (m_commitAction)
        m_commitAction();
}

void Termination::request()
{
    m_requested = true;
    EndModalWindows();
    if (m_action)
        m_action();
}

} // namespace mensor
