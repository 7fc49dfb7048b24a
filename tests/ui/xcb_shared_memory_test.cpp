#include "xcb_shared_memory.h"

#include <QByteArray>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <optional>

namespace {

struct SettingCase {
    const char* what;
    std::optional<QByteArray> before; // none: unset
    QByteArray after;
};

TEST(XcbSharedMemory, IsTurnedOffUnlessTheUserChoseEitherWay) {
    const SettingCase cases[] = {
        {"unset", std::nullopt, "1"},
        {"the user's 0", QByteArray("0"), "0"},
        {"the user's 1", QByteArray("1"), "1"},
    };
    for (const SettingCase& setting : cases) {
        if (setting.before)
            qputenv("QT_XCB_NO_MITSHM", *setting.before);
        else
            qunsetenv("QT_XCB_NO_MITSHM");
        ui::avoidXcbSharedMemory();
        EXPECT_EQ(qgetenv("QT_XCB_NO_MITSHM"), setting.after) << setting.what;
    }
    qunsetenv("QT_XCB_NO_MITSHM");
}

} // namespace
