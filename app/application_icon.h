#pragma once

#include <QIcon>

namespace toolkit {

// The program's icon at 16, 32, 48, 64, 128 and 256 pixels, from the pictures
// compiled into the program: no image file, PNG decoder or SVG plug-in is
// needed at run time, and no picture is kept in memory between uses.
QIcon ApplicationIcon();

}  // namespace toolkit
