/*
 * Each function here waits for the X server's reply and turns a failed request into XCB_ATOM_NONE
 * or an empty list.
 */
#include "desktop/x11/atoms.h"

#include <cstdlib>
#include <cstring>

namespace toolkit {

xcb_atom_t InternAtom(xcb_connection_t* connection, const char* name) {
    // The 0 (only_if_exists) has the server create an atom for a name it does not know yet.
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply != nullptr ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

std::vector<uint32_t> ReadProperty32(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
                                     xcb_atom_t type, uint32_t maxItems) {
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, type, 0, maxItems), nullptr);
    std::vector<uint32_t> items;
    // A missing property is answered with format 0, so it too gives an empty list.
    if (reply != nullptr && reply->type == type && reply->format == 32) {
        const auto* values = static_cast<const uint32_t*>(xcb_get_property_value(reply));
        // The length is in bytes: 12 make 3 items.
        items.assign(values, values + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    return items;
}

}  // namespace toolkit
