#pragma once

#include <functional>

class QWidget;

namespace toolkit {

// Runs `job` when the shown window `window` is first exposed, before Qt
// paints it: after the window was asked to be mapped, in time for its first
// frame. What only the first paint needs waits there instead of delaying
// the map. Runs it at once if the window is exposed already or has no
// native window yet.
void BeforeFirstPaint(QWidget* window, std::function<void()> job);

}  // namespace toolkit
