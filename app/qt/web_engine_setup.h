// Settings the web engine reads from the environment when it starts.
#pragma once

namespace modian {

// Call before QApplication exists. Chromium's sandbox cannot run as root, so
// it is turned off then, and only then. The engine's own logging is kept to
// what is wrong.
void PrepareWebEngine(bool runningAsRoot);

// Call before QApplication exists. The views' pages are small and plain,
// and Chromium rasterises them on the processor wherever its GPU block list
// refuses the driver (as for Mesa's llvmpipe), so the views are composed in
// software: no OpenGL driver is loaded, no copy of each view is kept as a
// texture (a 1200-pixel view held some 12 MB that way), and the window is not
// made anew for OpenGL when its first view appears. Qt and the engine then
// each say once on start-up that they have no OpenGL.
// A QT_QUICK_BACKEND or QSG_RHI_BACKEND in the environment wins: false then,
// true when the views are composed in software.
bool ComposeWindowsForWebViews();

}  // namespace modian
