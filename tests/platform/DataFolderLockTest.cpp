#include "platform/device/DataFolderLock.h"
#include "tests/support/Sandbox.h"
#include "tests/support/WithoutFileRights.h"

#include <QCoreApplication>
#include <QFile>
#include <QSysInfo>

TEST(DataFolderLock, HoldsTheFolderForOneRunOnADesktopOnly) {
    Sandbox sandbox;
    {
        const DataFolderLock first;
        EXPECT_FALSE(first.IsHeldElsewhere());
        const DataFolderLock second;
        EXPECT_TRUE(second.IsHeldElsewhere());
        EXPECT_EQ(second.HeldBy(), DataFolderLock::Holder::RunHere);
        EXPECT_EQ(second.HoldingMachine(), "");
    }
    EXPECT_EQ(sandbox.List(""), QStringList()) << "released with its run";
    EXPECT_FALSE(DataFolderLock().IsHeldElsewhere());

    sandbox.device.kind = Device::Kind::Phone; // which runs one instance by itself
    const DataFolderLock first;
    EXPECT_FALSE(DataFolderLock().IsHeldElsewhere());
    EXPECT_EQ(sandbox.List(""), QStringList());
}

// As a power cut right after the file was made leaves it, or a damaged disk.
TEST(DataFolderLock, AFileThatHoldsNoLockIsTakenOver) {
    const std::pair<const char*, QByteArray> forms[] = {
        {"empty", ""},
        {"garbage", "not a lock\nat all\n"},
        {"NUL bytes", QByteArray(64, '\0')},
        {"no host line", "12\n"},
        {"a negative id", "-4\ntolvane\nhost\n"},
    };
    for (const auto& [form, bytes] : forms) {
        Sandbox sandbox;
        sandbox.Write("running.lock", bytes);
        {
            const DataFolderLock lock;
            EXPECT_FALSE(lock.IsHeldElsewhere()) << form;
            EXPECT_TRUE(sandbox.Read("running.lock")
                            .startsWith(QByteArray::number(QCoreApplication::applicationPid()) + '\n'))
                << form << ": the lock is this run's now";
            EXPECT_TRUE(DataFolderLock().IsHeldElsewhere()) << form;
        }
        EXPECT_EQ(sandbox.List(""), QStringList()) << form;
    }
}

// A home folder shared with, or restored from, another computer: only its user knows whether a run there
// still works in the folder.
TEST(DataFolderLock, ALockFromAnotherMachineIsLeftAndNamesThatMachine) {
    Sandbox sandbox;
    const QByteArray foreign = "4242\ntolvane\nlab-laptop-7\n";
    sandbox.Write("running.lock", foreign);
    const DataFolderLock lock;
    EXPECT_TRUE(lock.IsHeldElsewhere());
    EXPECT_EQ(lock.HoldingMachine(), "lab-laptop-7");
    EXPECT_EQ(lock.Path(), sandbox.device.DataFolder() + "/running.lock");
    EXPECT_EQ(sandbox.Read("running.lock"), foreign);

    // The same process id on this machine belongs to a process that has gone.
    sandbox.Write("running.lock", "999999999\ntolvane\n" + QSysInfo::machineHostName().toUtf8() + '\n');
    EXPECT_FALSE(DataFolderLock().IsHeldElsewhere());
}

// Host names repeat (cloned systems, "localhost"), so the machine's id that the lock holds decides; a lock
// of this machine that no run holds and that this user cannot remove says so, and is no window here.
TEST(DataFolderLock, TheMachineIdDecidesAndALeftOverLockIsToldAsSuch) {
    const QByteArray host = QSysInfo::machineHostName().toUtf8();
    const QByteArray boot = "\n00000000-0000-0000-0000-000000000000\n";
    Sandbox sandbox;
    sandbox.Write("running.lock", "4242\ntolvane\n" + host + "\nffffffffffffffffffffffffffffffff" + boot);
    {
        const DataFolderLock lock;
        EXPECT_EQ(lock.HeldBy(), DataFolderLock::Holder::OtherMachine);
        EXPECT_EQ(lock.HoldingMachine(), QString::fromUtf8(host));
    }
    const QByteArray here = "999999999\ntolvane\n" + host + '\n' + QSysInfo::machineUniqueId() + boot;
    sandbox.Write("running.lock", here);
    EXPECT_FALSE(DataFolderLock().IsHeldElsewhere()) << "its run has gone";

    for (const QByteArray& left : {here, QByteArray("garbage")}) {
        sandbox.Write("running.lock", left);
        QFile::setPermissions(sandbox.device.DataFolder() + "/running.lock",
                              QFile::ReadOwner | QFile::ReadOther);
        const WithoutFileRights asAnyUser;
        const DataFolderLock lock;
        EXPECT_EQ(lock.HeldBy(), DataFolderLock::Holder::LeftOver) << left.toStdString();
        EXPECT_EQ(lock.HoldingMachine(), "");
    }
}
