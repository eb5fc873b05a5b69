#pragma once

#include <QMargins>

class QWidget;

namespace toolkit {

// The frame the window manager will put around `window`, asked before the
// window is first mapped: EWMH window managers answer
// _NET_REQUEST_FRAME_EXTENTS by setting _NET_FRAME_EXTENTS on the
// unmapped window. Zero margins without a window manager (no frame), with
// one that does not advertise the request, off X11, or where no answer
// comes within a short wait. `window` must be a created top-level window.
QMargins FrameExtentsBeforeMap(const QWidget& window);

}  // namespace toolkit
