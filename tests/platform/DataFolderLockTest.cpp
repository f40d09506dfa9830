#include "platform/device/DataFolderLock.h"
#include "tests/support/Sandbox.h"

TEST(DataFolderLock, HoldsTheFolderForOneRunOnADesktopOnly) {
    Sandbox sandbox;
    {
        const DataFolderLock first;
        EXPECT_FALSE(first.IsHeldElsewhere());
        EXPECT_TRUE(DataFolderLock().IsHeldElsewhere());
    }
    EXPECT_EQ(sandbox.List(""), QStringList()) << "released with its run";
    EXPECT_FALSE(DataFolderLock().IsHeldElsewhere());

    sandbox.device.kind = Device::Kind::Phone; // which runs one instance by itself
    const DataFolderLock first;
    EXPECT_FALSE(DataFolderLock().IsHeldElsewhere());
    EXPECT_EQ(sandbox.List(""), QStringList());
}
