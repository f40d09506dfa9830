#pragma once

#include "core/progress/GroupProgressTracker.h"

namespace ProgressTracking {

/// How far one session has been played. Its queries look at assessments before trainings, and give null
/// (or -1) when nothing fits. A copy shares the group trackers.
class SessionProgressTracker {
public:
    explicit SessionProgressTracker(
        int sessionNumber, const QList<std::shared_ptr<Model::AssessmentGroup>>& assessmentGroups = {},
        const QList<std::shared_ptr<Model::TrainingGroup>>& trainingGroups = {});
    virtual ~SessionProgressTracker() = default;

    /// Takes this session's records from the front of `records` and returns them. Fails for one out of order.
    Model::BlockEndItems Consume(Model::BlockEndItems& records);

    /// Also true for a session without tasks.
    bool IsComplete() const { return !CurrentGroupTracker(); }
    /// The mean of its groups' shares, 0 to 1.
    double CompletionPercentage() const;

    /// The first group that has a task left.
    std::shared_ptr<GroupProgressTracker> CurrentGroupTracker() const;
    std::shared_ptr<AssessmentGroupProgressTracker> CurrentAssessmentGroupTracker() const;
    std::shared_ptr<TrainingGroupProgressTracker> CurrentTrainingGroupTracker() const;
    /// The current group's.
    std::shared_ptr<Model::TimeLock> timelock() const;
    /// The current group's task in progress, else its first incomplete one.
    std::shared_ptr<TaskProgressTracker> CurrentTaskTracker() const;

    /// Spaces in the name do not matter.
    std::shared_ptr<TaskProgressTracker> TrackerForScene(const QString& scene) const;
    std::shared_ptr<TaskProgressTracker> TrackerWithId(const QString& id) const;
    /// Of the first incomplete training with that `GameName`.
    float SessionMinutes(const QString& task) const;
    /// Of the first incomplete task with that `GameName`.
    int BlocksComplete(const QString& task) const;

    QString ToString() const;

    int sessionNumber; ///< from 1
    QList<std::shared_ptr<AssessmentGroupProgressTracker>> assessmentGroups;
    QList<std::shared_ptr<TrainingGroupProgressTracker>> trainingGroups;
    bool isFinalSession = false;

private:
    QList<std::shared_ptr<GroupProgressTracker>> AllGroups() const;
};

/// The demo participant's one session: every task of the catalogue, in any order.
class SessionProgressTrackerDemoAdapter : public SessionProgressTracker {
public:
    SessionProgressTrackerDemoAdapter();
};

} // namespace ProgressTracking
