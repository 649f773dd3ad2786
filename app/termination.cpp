#include "app/termination.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QSessionManager>
#include <QWidget>
#include <chrono>
#include <cstdio>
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

namespace mensor {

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
        EndProcessNow(status);
    }).detach();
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
    ListenForEndRequests(*this);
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

void Termination::sessionEnds()
{
    request();
    if (!m_sessionEndAction)
        return;
    const int status = m_sessionEndAction();
    std::fflush(nullptr);
    EndProcessNow(status);
}

void Termination::request()
{
    m_requested = true;
    EndModalWindows();
    if (m_action)
        m_action();
}

} // namespace mensor
