#pragma once

// Which Qt platform the program asks for. Under a Wayland desktop Qt takes
// its Wayland plugin where it is installed, and there no client may place
// its own windows (so none is centred) and Qt draws a title bar of its own
// with minimise and maximise buttons. Where an X display is at hand, as
// XWayland gives one, X11 keeps what the windows need: the window manager
// frames them and the program places them itself.

namespace app {

// The value for QT_QPA_PLATFORM: X11 first, Wayland should the X server not
// answer. Null where Qt's own choice stands: the user chose a platform
// (a non-empty `qpaPlatform`, which is QT_QPA_PLATFORM, or -platform on the
// command line), or there is no X display (`display`, which is DISPLAY,
// null or empty).
const char* PreferredPlatform(const char* display, const char* qpaPlatform, int argc, const char* const* argv);

}  // namespace app
