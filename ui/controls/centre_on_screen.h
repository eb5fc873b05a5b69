#pragma once

class QWidget;

namespace toolkit {

// Places `window`, created but not yet mapped, in the middle of its screen
// by its outer size, frame included: left = (screen width - outer width)
// / 2 with the half truncated, top likewise, never above or left of the
// screen. The window manager's frame is asked for before the window maps,
// so the window appears in its place without a jump.
void CentreOnScreen(QWidget& window);

}  // namespace toolkit
