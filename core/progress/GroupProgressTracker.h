#pragma once

#include "core/progress/TaskProgressTracker.h"

namespace Model {
struct AssessmentGroup;
struct TimeLock;
struct TrainingGroup;
} // namespace Model

namespace ProgressTracking {

/// How far one group of tasks has been played.
class GroupProgressTracker {
public:
    GroupProgressTracker(QString title, bool enforceSequence, std::shared_ptr<Model::TimeLock> timelock);

    /// Takes this group's records from the front of `records` and returns them. Fails for one out of order.
    Model::BlockEndItems Consume(Model::BlockEndItems& records);

    bool IsComplete() const;
    /// Some task is in progress, if only by its practice: no other may be opened until it is finished.
    bool IsPartiallyComplete() const;
    /// The share of its tasks that are complete, 0 to 1; 1 without tasks.
    double CompletionPercentage() const;
    QString ToString() const;

    QString title; ///< empty for trainings
    bool enforceSequence;
    std::shared_ptr<Model::TimeLock> timelock;
    QList<std::shared_ptr<TaskProgressTracker>> elements;
};

class AssessmentGroupProgressTracker : public GroupProgressTracker {
public:
    using GroupProgressTracker::GroupProgressTracker;
    explicit AssessmentGroupProgressTracker(const Model::AssessmentGroup& group);
};

class TrainingGroupProgressTracker : public GroupProgressTracker {
public:
    TrainingGroupProgressTracker(bool enforceSequence, std::shared_ptr<Model::TimeLock> timelock);
    explicit TrainingGroupProgressTracker(const Model::TrainingGroup& group);
};

} // namespace ProgressTracking
