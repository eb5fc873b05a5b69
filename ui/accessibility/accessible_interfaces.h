#pragma once

namespace toolkit {

// Gives our windows and controls accessible objects of our own where Qt's
// would tell a screen reader something untrue: a main window presented as a
// dialog, an accelerator that presses another button, labels with nothing
// to read; and our edit boxes that of an editable text. The program (and
// each test of the windows) calls it once the application object exists,
// before the controls are made; calling again does nothing.
void InstallAccessibleInterfaces();

}  // namespace toolkit
