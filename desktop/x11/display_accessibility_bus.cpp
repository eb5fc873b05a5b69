/*
 * Looks up the accessibility bus address over an XCB connection of its own, closed on return. The
 * display name found in the command line can feed that lookup, with DISPLAY as the fallback.
 * Failure at any step gives an empty string.
 */
#include "desktop/x11/display_accessibility_bus.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <string_view>

#include "desktop/x11/atoms.h"

namespace quantivo {

namespace {

template <typename Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

}  // namespace

const char* DisplayInArguments(int argc, const char* const* argv) {
    const char* display = nullptr;
    for (int i = 1; i < argc; ++i) {
        std::string_view argument = argv[i];
        if (argument.starts_with("--")) argument.remove_prefix(1);
        // The options of Qt's xcb platform that take a value: the value
        // is never read as an option.
        const bool takesValue = argument == "-display" || argument == "-name" || argument == "-visual";
        if (!takesValue || i + 1 >= argc) continue;
        if (argument == "-display") display = argv[i + 1];
        // Steps over the value: in `-name -display :1` the name is "-display", so no display is
        // found.
        ++i;
    }
    return display;
}

std::string AccessibilityBusOnDisplay(const char* display) {
    // As for xcb, an empty name is none.
    if (display == nullptr || *display == '\0') display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0') return {};
    int screenNumber = 0;
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection(xcb_connect(display, &screenNumber),
                                                                                    &xcb_disconnect);
    // xcb_connect never returns null, so a failure shows only here; the failed connection still
    // needs its disconnect.
    if (xcb_connection_has_error(connection.get()) != 0) return {};
    xcb_screen_iterator_t screen = xcb_setup_roots_iterator(xcb_get_setup(connection.get()));
    // For ":0.1" screenNumber is 1, so one step reaches the second screen.
    for (int i = 0; i < screenNumber && screen.rem > 0; ++i) xcb_screen_next(&screen);
    if (screen.rem == 0) return {};

    const xcb_atom_t atom = toolkit::InternAtom(connection.get(), "AT_SPI_BUS");
    if (atom == XCB_ATOM_NONE) return {};
    // The length counts 32-bit units: at most 4096 bytes are read.
    const Owned<xcb_get_property_reply_t> property(
        xcb_get_property_reply(connection.get(),
                               xcb_get_property(connection.get(), 0, screen.data->root, atom, XCB_ATOM_STRING, 0, 1024),
                               nullptr),
        &std::free);
    if (property == nullptr) return {};
    // The value need not end in a zero, so its length bounds the copy; a missing property has
    // length 0.
    return std::string(static_cast<const char*>(xcb_get_property_value(property.get())),
                       static_cast<std::size_t>(xcb_get_property_value_length(property.get())));
}

}  // namespace quantivo
