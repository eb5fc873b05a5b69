#pragma once

#include <QString>

class QWidget;

namespace toolkit {

// The program's title: its file's name without the folder, cut at the
// first full stop, every letter after the first in lower case.
QString TitleFromProgramFile(const QString& programFile);
QString ApplicationTitle();

// A modal warning box: "Warning", the warning icon, the word-wrapped
// message and one OK button that is both default and cancel; centred on
// the screen. The main window takes no input meanwhile.
void ShowWarning(QWidget* parent, const QString& message);

}  // namespace toolkit
