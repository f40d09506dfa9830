#pragma once

#include <QLockFile>
#include <optional>

/// Keeps a second run of the program out of the data folder that this one works in, where both would write
/// the same records and logs. A phone runs one instance of an app by itself. The lock goes with this object,
/// and one left by a run that was killed is taken over, since its process is gone.
class DataFolderLock {
public:
    /// Takes the lock in the device's data folder, which must exist, and writes nothing else.
    DataFolderLock();

    /// Another program that is running holds the folder. A folder where no lock can be written is not held:
    /// the program then runs as it would without one.
    bool IsHeldElsewhere() const { return heldElsewhere; }

private:
    std::optional<QLockFile> file;
    bool heldElsewhere = false;
};
