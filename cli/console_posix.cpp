#include "cli/console.h"

#include <cerrno>
#include <cstring>
#include <poll.h>
#include <unistd.h>

// On POSIX systems Ctrl+C is SIGINT, whose default ends the process the way
// shells expect of a program in a pipeline; the converter keeps it.

namespace mensor::cli::console {

namespace {

// Waits until `fd` is ready for `events`; false on failure with errno set.
bool Wait(int fd, short events)
{
    pollfd ready{fd, events, 0};
    return poll(&ready, 1, -1) >= 0 || errno == EINTR;
}

} // namespace

void Start() {}

std::vector<std::string> Arguments(int argc, char** argv)
{
    return {argv + 1, argv + argc};
}

long long ReadInput(char* buffer, std::size_t size, std::string& reason)
{
    for (;;) {
        const ssize_t count = read(STDIN_FILENO, buffer, size);
        if (count >= 0)
            return count;
        if (errno == EINTR)
            continue; // a signal handled during the wait is no failure
        // Input left non-blocking by whoever feeds us: wait until it has data.
        if ((errno != EAGAIN && errno != EWOULDBLOCK) || !Wait(STDIN_FILENO, POLLIN)) {
            reason = std::strerror(errno);
            return -1;
        }
    }
}

bool WriteOutput(std::string_view text, std::string& reason)
{
    while (!text.empty()) {
        const ssize_t count = write(STDOUT_FILENO, text.data(), text.size());
        if (count > 0) {
            text.remove_prefix(static_cast<std::size_t>(count));
            continue;
        }
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && Wait(STDOUT_FILENO, POLLOUT))
            continue;
        reason = std::strerror(count < 0 ? errno : EIO);
        return false;
    }
    return true;
}

void WriteError(std::string_view text)
{
    while (!text.empty()) {
        const ssize_t count = write(STDERR_FILENO, text.data(), text.size());
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return;
        text.remove_prefix(static_cast<std::size_t>(count));
    }
}

bool CloseOutput(bool wrote, std::string& reason)
{
    // Some file systems report a lost write only when the file is closed.
    if (close(STDOUT_FILENO) == 0 || (!wrote && errno == EBADF) || errno == EINTR)
        return true;
    reason = std::strerror(errno);
    return false;
}

bool Interrupted()
{
    return false;
}

} // namespace mensor::cli::console
