// Times a desktop program's start-up from X events: the time from starting
// it until the X server maps its first top-level window, and its resident
// memory a while after that. Watching the root window's
// SubstructureNotify events from before the program starts sees the
// MapNotify as the server sends it, with no polling delay.
//
// Usage: map_timer [--rss-after MS] PROGRAM [ARGUMENT...]
// Prints "startup_ms=<milliseconds> rss_kib=<VmRSS>" and ends the program.
// Needs DISPLAY; meant for an X server without a window manager.

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "ui/toolkit/x_atoms.h"

extern char** environ;

namespace {

double NowMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The _NET_WM_PID of a window, or 0 where it has none.
pid_t WindowPid(xcb_connection_t* connection, xcb_atom_t pidAtom, xcb_window_t window) {
    const std::vector<uint32_t> pid = toolkit::ReadProperty32(connection, window, pidAtom, XCB_ATOM_CARDINAL, 1);
    return pid.empty() ? 0 : static_cast<pid_t>(pid[0]);
}

long RssKib(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

void Stop(pid_t pid) {
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
}

}  // namespace

int main(int argc, char** argv) {
    int first = 1;
    long rssAfterMs = 1000;
    if (argc > 2 && std::strcmp(argv[1], "--rss-after") == 0) {
        rssAfterMs = std::strtol(argv[2], nullptr, 10);
        first = 3;
    }
    if (first >= argc) {
        std::fprintf(stderr, "usage: map_timer [--rss-after MS] PROGRAM [ARGUMENT...]\n");
        return 2;
    }

    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "map_timer: no X display\n");
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const xcb_atom_t pidAtom = toolkit::InternAtom(connection, "_NET_WM_PID");
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // Checked, so the selection is in force before the program starts.
    xcb_generic_error_t* error =
        xcb_request_check(connection, xcb_change_window_attributes_checked(connection, root, XCB_CW_EVENT_MASK, &mask));
    if (error != nullptr) {
        std::fprintf(stderr, "map_timer: cannot watch the root window\n");
        return 1;
    }

    pid_t pid = 0;
    const double started = NowMs();
    if (posix_spawn(&pid, argv[first], nullptr, nullptr, argv + first, environ) != 0) {
        std::perror("map_timer");
        return 1;
    }

    double mapped = -1;
    while (mapped < 0) {
        xcb_generic_event_t* event = xcb_wait_for_event(connection);
        if (event == nullptr) break;
        const double now = NowMs();
        if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
            const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event);
            // A window of this program; a menu or tooltip would be
            // override-redirect.
            if (!map->override_redirect && WindowPid(connection, pidAtom, map->window) == pid) mapped = now;
        }
        std::free(event);
    }
    if (mapped < 0) {
        std::fprintf(stderr, "map_timer: the X connection ended before a window was mapped\n");
        Stop(pid);
        return 1;
    }

    usleep(static_cast<useconds_t>(rssAfterMs) * 1000);
    const long rss = RssKib(pid);
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) {
        std::fprintf(stderr, "map_timer: the program ended by itself\n");
        return 1;
    }
    Stop(pid);
    xcb_disconnect(connection);
    std::printf("startup_ms=%.2f rss_kib=%ld\n", mapped - started, rss);
    return 0;
}
