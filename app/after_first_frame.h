#pragma once

#include <functional>

class QWidget;

namespace toolkit {

// Runs `job` from the event loop once the shown `window` has drawn its
// first frame and sent it to the display: for work that the window does
// not need in order to appear.
void AfterFirstFrame(QWidget* window, std::function<void()> job);

}  // namespace toolkit
