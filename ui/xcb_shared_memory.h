#pragma once

namespace ui {

// On X11, sends the window's pixels to the server in its requests instead of
// through shared memory. Call before QApplication is built.
void avoidXcbSharedMemory();

} // namespace ui
