#pragma once

#include "platform/records/RecordJson.h"

/// The process that `Kills` kills: the real application with real files and sockets, on virtual time, with
/// the simulated participant playing one participant after another through their study.
///
/// It reports on its standard output, one JSON array to a line:
///     ["phase", "start" | "login" | "download" | "form" | "play" | "upload"]     ["marker"]
///     ["phase", "saving", the name of the file or folder being flushed]
///     ["block", pid, task]     ["file", pid, name, text]     ["finished"]
namespace Victim {

/// The environment variable that makes the test program a victim. It holds `Orders` as JSON.
inline constexpr auto VARIABLE = "TOLVANE_VICTIM";

struct Orders {
    static constexpr auto RecordName = "Victim.Orders";
    void Fields(Records::FieldList& field) {
        field("dataFolder", dataFolder);
        field("backendUrl", backendUrl);
        field("pids", pids);
        field("password", password);
        field("life", life);
        field("fatalSync", fatalSync);
        field("fatalPhase", fatalPhase);
        field("steer", steer);
    }

    QString dataFolder;
    QString backendUrl;
    QStringList pids; ///< those who have not finished, in order
    QString password;
    int life = 0;       ///< how many runs came before
    int fatalSync = 0;  ///< it is killed inside this flush to the disk, counted from 1
    QString fatalPhase; ///< counts only the flushes of this phase, when set
    /// "login" logs out once, so as to log in again; "form" opens the settings form once from the side menu;
    /// "download" leaves a task after its first block, with the participant's record deleted and their log
    /// kept, so as to log in again online.
    QString steer;
};

/// Returns only when something has gone wrong.
void Live(const Orders& orders);

} // namespace Victim
