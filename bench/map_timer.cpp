// Times a desktop program's start-up from X events: the time from starting
// it until the X server maps its first top-level window, and its resident
// memory a while after that. Watching the root window's
// SubstructureNotify events from before the program starts sees the
// MapNotify as the server sends it, with no polling delay.
//
// Usage: map_timer [--rss-after MS] [--private-bus] PROGRAM [ARGUMENT...]
// Prints "startup_ms=<milliseconds> rss_kib=<VmRSS> reaped=<processes>
// cpu_ms=<processor time of the program until the map>" and
// ends the program. Needs DISPLAY; meant for an X server without a window
// manager.
//
// With --private-bus the program gets a session bus of its own, as it
// would on a desktop, started before the clock starts: without one, Qt's
// accessibility bridge would have libdbus launch a bus that outlives the
// program. The timer is a subreaper, so the bus and whatever it or the
// program start (an accessibility bus launcher, say) become its children
// when their parents leave them; all of them are ended and reaped before
// it exits, and `reaped` counts those beyond the program itself.

#include <dirent.h>
#include <signal.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "desktop/x11/atoms.h"
#include "testing/child_processes.h"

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

// The time the threads of a process still running have spent on a
// processor so far, in milliseconds, from the scheduler's own nanosecond
// counts: the program's own share of its start, apart from waiting for the
// X server and the bus.
double CpuMs(pid_t pid) {
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR* directory = opendir(tasks.c_str());
    if (directory == nullptr) return -1;
    double totalNs = 0;
    while (const dirent* entry = readdir(directory)) {
        if (entry->d_name[0] == '.') continue;
        std::ifstream schedstat(tasks + "/" + entry->d_name + "/schedstat");
        double onCpuNs = 0;
        if (schedstat >> onCpuNs) totalNs += onCpuNs;
    }
    closedir(directory);
    return totalNs / 1e6;
}

long RssKib(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

// Ends every child, politely first, and reaps it; repeats until none is
// left, since an ending child may leave orphans of its own to this one.
// Returns how many were reaped.
int EndAllChildren() {
    int reaped = 0;
    for (int round = 0;; ++round) {
        const std::vector<pid_t> children = ChildProcesses();
        if (children.empty()) break;
        for (const pid_t child : children) kill(child, round < 20 ? SIGTERM : SIGKILL);
        for (int waited = 0; waited < 100; ++waited) {
            int status = 0;
            const pid_t ended = waitpid(-1, &status, WNOHANG);
            if (ended > 0) {
                ++reaped;
                continue;
            }
            if (ended < 0 && errno == ECHILD) break;
            usleep(10000);
            if (ChildProcesses().empty()) break;
        }
    }
    int status = 0;
    while (waitpid(-1, &status, WNOHANG) > 0) ++reaped;
    return reaped;
}

// Starts a session bus that forks into the background; sets
// DBUS_SESSION_BUS_ADDRESS for the program to its address.
bool StartPrivateBus() {
    int address[2];
    if (pipe(address) != 0) return false;
    const std::string printTo = "--print-address=" + std::to_string(address[1]);
    char* const arguments[] = {const_cast<char*>("dbus-daemon"), const_cast<char*>("--session"),
                               const_cast<char*>("--fork"), const_cast<char*>("--nosyslog"),
                               const_cast<char*>(printTo.c_str()), nullptr};
    pid_t starter = 0;
    const int spawned = posix_spawnp(&starter, "dbus-daemon", nullptr, nullptr, arguments, environ);
    close(address[1]);
    if (spawned != 0) {
        close(address[0]);
        return false;
    }
    std::string line;
    char c = 0;
    while (read(address[0], &c, 1) == 1 && c != '\n') line += c;
    close(address[0]);
    int status = 0;
    waitpid(starter, &status, 0);  // the daemon itself is its orphan, ours now
    if (line.empty()) return false;
    setenv("DBUS_SESSION_BUS_ADDRESS", line.c_str(), 1);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    int first = 1;
    long rssAfterMs = 1000;
    bool privateBus = false;
    for (;;) {
        if (argc > first + 1 && std::strcmp(argv[first], "--rss-after") == 0) {
            rssAfterMs = std::strtol(argv[first + 1], nullptr, 10);
            first += 2;
        } else if (argc > first && std::strcmp(argv[first], "--private-bus") == 0) {
            privateBus = true;
            first += 1;
        } else {
            break;
        }
    }
    if (first >= argc) {
        std::fprintf(stderr, "usage: map_timer [--rss-after MS] [--private-bus] PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    if (prctl(PR_SET_CHILD_SUBREAPER, 1) != 0) {
        std::perror("map_timer: cannot become a subreaper");
        return 1;
    }
    if (privateBus && !StartPrivateBus()) {
        std::fprintf(stderr, "map_timer: cannot start a session bus\n");
        EndAllChildren();
        return 1;
    }

    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "map_timer: no X display\n");
        EndAllChildren();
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
        EndAllChildren();
        return 1;
    }

    pid_t pid = 0;
    const double started = NowMs();
    if (posix_spawn(&pid, argv[first], nullptr, nullptr, argv + first, environ) != 0) {
        std::perror("map_timer");
        EndAllChildren();
        return 1;
    }

    double mapped = -1;
    double cpuMs = -1;
    while (mapped < 0) {
        xcb_generic_event_t* event = xcb_wait_for_event(connection);
        if (event == nullptr) break;
        const double now = NowMs();
        if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
            const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event);
            // A window of this program; a menu or tooltip would be
            // override-redirect.
            if (!map->override_redirect && WindowPid(connection, pidAtom, map->window) == pid) {
                mapped = now;
                cpuMs = CpuMs(pid);
            }
        }
        std::free(event);
    }
    if (mapped < 0) {
        std::fprintf(stderr, "map_timer: the X connection ended before a window was mapped\n");
        EndAllChildren();
        return 1;
    }

    usleep(static_cast<useconds_t>(rssAfterMs) * 1000);
    const long rss = RssKib(pid);
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) {
        std::fprintf(stderr, "map_timer: the program ended by itself\n");
        EndAllChildren();
        return 1;
    }
    // The program first, so that it does not see its bus go away.
    kill(pid, SIGTERM);
    waitpid(pid, &status, 0);
    const int reaped = EndAllChildren();
    xcb_disconnect(connection);
    std::printf("startup_ms=%.2f rss_kib=%ld reaped=%d cpu_ms=%.3f\n", mapped - started, rss, reaped, cpuMs);
    return 0;
}
