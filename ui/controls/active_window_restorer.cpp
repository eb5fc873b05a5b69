/*
 * Reactivates the window noted at construction, unless there was none or it is deleted or hidden.
 */
#include "ui/controls/active_window_restorer.h"

#include <QApplication>

namespace toolkit {

ActiveWindowRestorer::ActiveWindowRestorer() : active_(QApplication::activeWindow()) {}

ActiveWindowRestorer::~ActiveWindowRestorer() {
    if (active_ != nullptr && active_->isVisible()) active_->activateWindow();
}

}  // namespace toolkit
