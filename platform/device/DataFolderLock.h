#pragma once

#include <QLockFile>
#include <optional>

/// Keeps a second run of the program out of the data folder that this one works in, where both would write
/// the same records and logs. A phone runs one instance of an app by itself. The lock goes with this object.
/// One left by a run that was killed is taken over, since its process is gone, and so is a file that holds
/// no lock at all (a power cut can leave it empty). One written on another machine is left alone: only its
/// user can tell whether a run there still works in the folder.
class DataFolderLock {
public:
    /// Who holds the folder, when this run cannot.
    enum class Holder {
        Nobody,
        RunHere,      ///< a run of the program on this machine
        OtherMachine, ///< a run on the machine that `HoldingMachine` names, which may have ended
        LeftOver,     ///< no run: a lock whose process has gone, which this run cannot remove
    };

    /// Takes the lock in the device's data folder, which must exist, and writes nothing else.
    DataFolderLock();

    /// Another program holds the folder, or its lock cannot be taken over. A folder where no lock can be
    /// written is not held: the program then runs as it would without one.
    bool IsHeldElsewhere() const { return holder != Holder::Nobody; }
    Holder HeldBy() const { return holder; }
    /// The host name of the other machine whose run holds the folder; empty unless it is `OtherMachine`.
    const QString& HoldingMachine() const { return holdingMachine; }
    QString Path() const;

private:
    bool TryLock();
    void LeftOver();

    std::optional<QLockFile> file;
    Holder holder = Holder::Nobody;
    QString holdingMachine;
};
