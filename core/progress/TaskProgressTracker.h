#pragma once

#include "core/model/ParticipantProgressBlockEndItem.h"

namespace ProgressTracking {

/// How far one task of one session has been played.
class TaskProgressTracker {
public:
    /// Fails for a title outside the catalogue.
    explicit TaskProgressTracker(const QString& task, float sessionMinutes = 0);

    /// Takes this task's records from the front of `records` and returns them. Fails for one out of order.
    Model::BlockEndItems Consume(Model::BlockEndItems& records);

    /// Finished test blocks; the practice does not count.
    int BlocksComplete() const { return blocksComplete; }
    int BlocksPending() const { return blocks - blocksComplete; }
    bool HasFinishedPractice() const { return hasFinishedPractice; }
    /// The index of the last finished block on a tile's ring, where a practice is block 0; -1 for none.
    int BlockReached() const;
    bool IsComplete() const { return blocksComplete == blocks; }
    bool IsPartiallyComplete() const { return blocksComplete > 0 && !IsComplete(); }
    /// It has written a record, if only for its practice, so it must be finished before another task starts.
    bool IsInProgress() const { return IsPartiallyComplete() || (hasFinishedPractice && !IsComplete()); }
    /// 1 when complete, else 0.
    double CompletionPercentage() const { return IsComplete() ? 1 : 0; }
    /// The title without its spaces.
    QString GameName() const;
    QString ToString() const;

    QString id;   ///< new for every replay
    QString task; ///< the title
    int blocks;
    float sessionMinutes;
    int level = -1;
    int greaterThan80AtThisLevel = -1;

private:
    int blocksComplete = 0;
    bool hasFinishedPractice = false;
};

} // namespace ProgressTracking
