#include "desktop/x11/frame_extents.h"

#include <QGuiApplication>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

#include "desktop/x11/atoms.h"

namespace toolkit {
namespace {

// Window managers answer within a millisecond or two; this bounds the wait
// for one that advertises the request but never answers.
constexpr std::chrono::milliseconds kAnswerWait{500};
constexpr std::chrono::milliseconds kPollInterval{1};
constexpr uint32_t kMaxSupportedAtoms = 4096;

xcb_window_t RootOf(xcb_connection_t* connection, xcb_window_t window) {
    xcb_query_tree_reply_t* reply = xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr);
    const xcb_window_t root = reply != nullptr ? reply->root : static_cast<xcb_window_t>(XCB_WINDOW_NONE);
    std::free(reply);
    return root;
}

// A running EWMH window manager names a check window on the root, which
// names itself; a stale _NET_SUPPORTED left by one that has ended does not.
bool WindowManagerAnswersFrameRequests(xcb_connection_t* connection, xcb_window_t root) {
    const xcb_atom_t check = InternAtom(connection, "_NET_SUPPORTING_WM_CHECK");
    const std::vector<uint32_t> named = ReadProperty32(connection, root, check, XCB_ATOM_WINDOW, 1);
    if (named.empty() || ReadProperty32(connection, named[0], check, XCB_ATOM_WINDOW, 1) != named) return false;
    const std::vector<uint32_t> supported =
        ReadProperty32(connection, root, InternAtom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM, kMaxSupportedAtoms);
    const xcb_atom_t request = InternAtom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    return std::find(supported.begin(), supported.end(), request) != supported.end();
}

void SendFrameExtentsRequest(xcb_connection_t* connection, xcb_window_t root, xcb_window_t window) {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = InternAtom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
}

}  // namespace

QMargins FrameExtentsBeforeMap(const QWidget& window) {
    // The offscreen platform offers the X11 interface too, with no connection.
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (connection == nullptr || window.windowHandle() == nullptr) return {};
    const auto id = static_cast<xcb_window_t>(window.winId());
    const xcb_window_t root = RootOf(connection, id);
    if (root == XCB_WINDOW_NONE || !WindowManagerAnswersFrameRequests(connection, root)) return {};

    SendFrameExtentsRequest(connection, root, id);
    const xcb_atom_t extentsAtom = InternAtom(connection, "_NET_FRAME_EXTENTS");
    const auto deadline = std::chrono::steady_clock::now() + kAnswerWait;
    for (;;) {
        // left, right, top, bottom, in device pixels
        const std::vector<uint32_t> e = ReadProperty32(connection, id, extentsAtom, XCB_ATOM_CARDINAL, 4);
        if (e.size() == 4) {
            const double ratio = window.devicePixelRatioF();
            auto logical = [ratio](uint32_t device) { return static_cast<int>(std::lround(device / ratio)); };
            return QMargins(logical(e[0]), logical(e[2]), logical(e[1]), logical(e[3]));
        }
        if (std::chrono::steady_clock::now() >= deadline) return {};
        std::this_thread::sleep_for(kPollInterval);
    }
}

}  // namespace toolkit
