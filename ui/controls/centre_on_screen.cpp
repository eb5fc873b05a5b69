#include "ui/controls/centre_on_screen.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "desktop/x11/frame_extents.h"

namespace toolkit {

void CentreOnScreen(QWidget& window) {
    const QScreen* screen = window.screen();
    if (screen == nullptr) return;
    const QMargins frame = FrameExtentsBeforeMap(window);
    const QRect area = screen->geometry();
    const QSize outer = window.size().grownBy(frame);
    const QPoint outerCorner(area.x() + std::max(0, (area.width() - outer.width()) / 2),
                             area.y() + std::max(0, (area.height() - outer.height()) / 2));
    // The client's own place inside that frame: Qt places a window by its
    // client area until the window manager has framed it.
    window.setGeometry(QRect(outerCorner + QPoint(frame.left(), frame.top()), window.size()));
}

}  // namespace toolkit
