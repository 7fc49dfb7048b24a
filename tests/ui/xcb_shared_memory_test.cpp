#include "xcb_shared_memory.h"

#include <QtGlobal>

#include <gtest/gtest.h>

namespace {

// Qt's X11 platform reads the switch when QApplication connects, so the game
// must have set it by then.
TEST(XcbSharedMemory, TheSwitchIsSetForQtToRead) {
    qunsetenv("QT_XCB_NO_MITSHM");
    ui::avoidXcbSharedMemory();
    EXPECT_TRUE(qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"));
    qunsetenv("QT_XCB_NO_MITSHM");
}

} // namespace
