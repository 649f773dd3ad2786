// Start-up as the user sees it, observed from outside the program: starts the
// program, waits for the X server to map its window with the given title and
// then for the window's first frame to reach the screen, prints both times in
// milliseconds since the start and ends the program.
//
// The first frame is noticed by reading one pixel at the window's centre until
// it differs from the black root window (the display must be started with a
// black root, Xvfb -br): until the program has drawn, a freshly mapped window
// without a background of its own shows what lay beneath it.
//
// usage: first_frame TITLE PROGRAM [ARGS...]
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {

using Clock = std::chrono::steady_clock;

template <class T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <class T> Reply<T> Own(T* reply)
{
    return Reply<T>(reply, &std::free);
}

double MillisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

xcb_atom_t Atom(xcb_connection_t* x, const char* name)
{
    auto reply = Own(xcb_intern_atom_reply(
        x, xcb_intern_atom(x, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

std::string Title(xcb_connection_t* x, xcb_window_t window, xcb_atom_t property, xcb_atom_t type)
{
    auto reply = Own(
        xcb_get_property_reply(x, xcb_get_property(x, 0, window, property, type, 0, 256), nullptr));
    if (!reply)
        return {};
    const auto* text = static_cast<const char*>(xcb_get_property_value(reply.get()));
    return std::string(text, static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
}

// The colour of one pixel of `window`; -1 once the window cannot be read.
long Pixel(xcb_connection_t* x, xcb_window_t window, int16_t px, int16_t py)
{
    auto reply = Own(xcb_get_image_reply(
        x, xcb_get_image(x, XCB_IMAGE_FORMAT_Z_PIXMAP, window, px, py, 1, 1, 0x00FFFFFF), nullptr));
    if (!reply || xcb_get_image_data_length(reply.get()) < 3)
        return -1;
    const uint8_t* data = xcb_get_image_data(reply.get());
    return data[0] | data[1] << 8 | data[2] << 16;
}

void End(pid_t child)
{
    kill(child, SIGTERM);
    for (int i = 0; i < 200; ++i) { // up to two seconds for a clean end
        if (waitpid(child, nullptr, WNOHANG) == child)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: first_frame TITLE PROGRAM [ARGS...]\n");
        return 2;
    }
    const std::string wanted = argv[1];
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "first_frame: no X display\n");
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &mask);
    const xcb_atom_t netName = Atom(x, "_NET_WM_NAME");
    const xcb_atom_t utf8 = Atom(x, "UTF8_STRING");
    xcb_flush(x);

    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        // The program's own output would mix with the figures.
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        execvp(argv[2], argv + 2);
        std::_Exit(127);
    }

    // Wait for the map of the titled window.
    xcb_window_t window = XCB_WINDOW_NONE;
    double mapped = 0;
    while (window == XCB_WINDOW_NONE) {
        auto event = Own(xcb_wait_for_event(x));
        if (!event) {
            std::fprintf(stderr, "first_frame: lost the X display\n");
            End(child);
            return 1;
        }
        if ((event->response_type & 0x7F) != XCB_MAP_NOTIFY)
            continue;
        const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event.get());
        if (Title(x, map->window, netName, utf8) == wanted ||
            Title(x, map->window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING) == wanted) {
            window = map->window;
            mapped = MillisecondsSince(start);
        }
    }

    auto geometry = Own(xcb_get_geometry_reply(x, xcb_get_geometry(x, window), nullptr));
    const auto cx = static_cast<int16_t>(geometry ? geometry->width / 2 : 0);
    const auto cy = static_cast<int16_t>(geometry ? geometry->height / 2 : 0);
    double shown = -1;
    while (MillisecondsSince(start) < 20000) {
        const long pixel = Pixel(x, window, cx, cy);
        if (pixel < 0)
            break;
        if (pixel != 0) {
            shown = MillisecondsSince(start);
            break;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    End(child);
    xcb_disconnect(x);
    if (shown < 0) {
        std::fprintf(stderr, "first_frame: the window was mapped but never drawn\n");
        return 1;
    }
    std::printf("%.2f %.2f\n", mapped, shown);
    return 0;
}
