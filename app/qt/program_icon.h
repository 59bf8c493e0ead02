// The program's icon: the PNGs that the package installs, compiled in, so
// that the window carries it wherever the program runs from.
#pragma once

#include <QIcon>

namespace modian {

// The icon at every size it was rendered at.
QIcon ProgramIcon();

}  // namespace modian
