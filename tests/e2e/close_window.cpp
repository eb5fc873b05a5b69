// Asks an X11 window to close, as a window manager's close button does:
// a WM_DELETE_WINDOW message. Usage: close_window WINDOW-ID

#include <cstdio>
#include <cstdlib>

#include "desktop/x11/atoms.h"

using toolkit::InternAtom;

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: close_window WINDOW-ID\n");
        return 2;
    }
    const auto window = static_cast<xcb_window_t>(std::strtoul(argv[1], nullptr, 0));
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "close_window: no X display\n");
        return 1;
    }
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = InternAtom(connection, "WM_PROTOCOLS");
    message.data.data32[0] = InternAtom(connection, "WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    // Checked, so the server has delivered the message before we hang up:
    // closing the connection with the request still unread can drop it.
    xcb_generic_error_t* error = xcb_request_check(
        connection, xcb_send_event_checked(connection, 0, window, XCB_EVENT_MASK_NO_EVENT,
                                           reinterpret_cast<const char*>(&message)));
    const int status = error != nullptr ? 1 : 0;
    if (error != nullptr) std::fprintf(stderr, "close_window: X error %d\n", error->error_code);
    std::free(error);
    xcb_disconnect(connection);
    return status;
}
