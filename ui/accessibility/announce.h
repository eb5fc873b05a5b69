#pragma once

#include <QString>

class QWidget;

namespace toolkit {

// Tells a screen reader `message` while the keyboard focus stays on
// `focused`, as a change of that control's description: screen readers
// speak and braille a new description of the control that has the focus.
// The control's own description stays as it was. Does nothing while no
// assistive technology is connected.
void Announce(QWidget* focused, const QString& message);

}  // namespace toolkit
