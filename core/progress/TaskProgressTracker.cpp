/*
 * Follows one task through its blocks by checking each record's name and number before taking it.
 * The number of blocks comes from the catalogue, and `Consume` counts towards it while noting the
 * latest level.
 */
#include "core/progress/TaskProgressTracker.h"

#include "core/catalogue/ConfigUtils.h"
#include "core/catalogue/TaskRegistry.h"
#include "platform/base/Error.h"
#include "platform/base/Format.h"
#include "platform/base/Random.h"

namespace ProgressTracking {

TaskProgressTracker::TaskProgressTracker(const QString& task, float sessionMinutes)
    : id(Random::Get().Guid()), task(task), blocks(TaskRegistry::BlocksForScene(task)),
      sessionMinutes(sessionMinutes) {}

Model::BlockEndItems TaskProgressTracker::Consume(Model::BlockEndItems& records) {
    const QString name = GameName();
    Model::BlockEndItems consumed;
    blocksComplete = 0;
    while (!records.isEmpty() && blocksComplete < blocks) {
        const auto& record = records.constFirst();
        // A practice has number 0 and leaves the count alone, so the check below accepts it just
        // before the first test block. Numbers 0, 1, 2 pass, whereas 1, 3 fails with block 2
        // expected.
        if (record.block == 0)
            hasFinishedPractice = true;
        else
            ++blocksComplete;
        if (record.task != name)
            throw Error(Format("{0} - expected {0} block, got {1}", task, record.task));
        if (record.block != blocksComplete)
            throw Error(
                Format("{0} - expected block {1}, got block {2}", task, blocksComplete, record.block));
        level = record.level;
        greaterThan80AtThisLevel = record.greaterThan80PercentAtThisLevel;
        consumed << records.takeFirst();
    }
    return consumed;
}

int TaskProgressTracker::BlockReached() const {
    // With a practice, the ring reads 0 after it and 2 after two test blocks; without one, two
    // blocks end at index 1. A finished test block also counts as being past the practice.
    const bool pastPractice = hasFinishedPractice || blocksComplete > 0;
    return pastPractice && ConfigUtils::GetInstanceForGame(task).HasPractice() ? blocksComplete
                                                                               : blocksComplete - 1;
}

QString TaskProgressTracker::GameName() const {
    return TaskRegistry::GameName(task);
}

QString TaskProgressTracker::ToString() const {
    return Format("TaskProgressTracker(Title: {0}, BlocksComplete: {1}, BlocksPending: {2}, Level: {3}, "
                  "GreaterThan80PercentAtThisLevel: {4})",
                  task, blocksComplete, BlocksPending(), level, greaterThan80AtThisLevel);
}

} // namespace ProgressTracking
