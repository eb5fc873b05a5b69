#pragma once

// The few X11 requests of ours, on an XCB connection and without Qt, so the
// test and benchmark tools share them with the program.

#include <xcb/xcb.h>

#include <cstdint>
#include <vector>

namespace toolkit {

// The atom named `name`, interned if need be; XCB_ATOM_NONE on failure.
xcb_atom_t InternAtom(xcb_connection_t* connection, const char* name);

// The 32-bit items of `window`'s `property` of `type`, at most `maxItems`;
// empty where the window has no such property (or no longer exists).
std::vector<uint32_t> ReadProperty32(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
                                     xcb_atom_t type, uint32_t maxItems);

}  // namespace toolkit
