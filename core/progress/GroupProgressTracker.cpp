/*
 * Replays finished blocks for one group of tasks and tells how much of the group is done. The
 * subclasses turn an assessment or training group of the schedule into a list of task trackers.
 * The shared base hands records to one task at a time and answers its questions from the state of
 * those tasks, keeping no count of its own.
 */
#include "core/progress/GroupProgressTracker.h"

#include "core/model/AssessmentGroup.h"
#include "core/model/TrainingGroup.h"
#include "core/util/LinqExtensions.h"
#include "platform/base/Error.h"

namespace ProgressTracking {

GroupProgressTracker::GroupProgressTracker(QString title, bool enforceSequence,
                                           std::shared_ptr<Model::TimeLock> timelock)
    : title(std::move(title)), enforceSequence(enforceSequence), timelock(std::move(timelock)) {}

Model::BlockEndItems GroupProgressTracker::Consume(Model::BlockEndItems& records) {
    Model::BlockEndItems consumed;
    while (!records.isEmpty() && !IsComplete()) {
        const QString& name = records.constFirst().task;
        // With `enforceSequence` the first incomplete task gets the record whatever its name, and
        // that task rejects a wrong one. Otherwise the name chooses, and of two tasks with the
        // same name the first is filled before the second.
        const auto next = std::ranges::find_if(elements, [&](const auto& task) {
            return !task->IsComplete() && (enforceSequence || task->GameName() == name);
        });
        if (next == elements.end())
            throw Error(Format("Unexpected element {0} in progress report", name));
        // A task takes records until it is complete or none are left, so the loop is sure to end.
        // Free order does not allow mixing: after block 1 of 3 of one task, a record of another
        // throws.
        consumed += (*next)->Consume(records);
    }
    return consumed;
}

bool GroupProgressTracker::IsComplete() const {
    return std::ranges::all_of(elements, &TaskProgressTracker::IsComplete);
}

bool GroupProgressTracker::IsPartiallyComplete() const {
    return std::ranges::any_of(elements, &TaskProgressTracker::IsInProgress);
}

double GroupProgressTracker::CompletionPercentage() const {
    // A started task adds nothing: with 1 of 4 tasks complete and another half played, the share
    // is 0.25. The count is a double to keep the division from dropping the fraction.
    const double complete = std::ranges::count_if(elements, &TaskProgressTracker::IsComplete);
    return elements.isEmpty() ? 1 : complete / elements.size();
}

QString GroupProgressTracker::ToString() const {
    return Format("GroupProgressTracker(Title: {0}, EnforceSequence: {1}, Elements: {2})", title,
                  enforceSequence, LinqExtensions::ToLongString(elements));
}

AssessmentGroupProgressTracker::AssessmentGroupProgressTracker(const Model::AssessmentGroup& group)
    : GroupProgressTracker(group.title, group.enforceSequence, group.timelock) {
    for (const auto& assessment : group.assessments)
        elements << std::make_shared<TaskProgressTracker>(assessment->title);
}

TrainingGroupProgressTracker::TrainingGroupProgressTracker(bool enforceSequence,
                                                           std::shared_ptr<Model::TimeLock> timelock)
    : GroupProgressTracker({}, enforceSequence, std::move(timelock)) {}

TrainingGroupProgressTracker::TrainingGroupProgressTracker(const Model::TrainingGroup& group)
    : TrainingGroupProgressTracker(group.enforceSequence, group.timelock) {
    for (const auto& training : group.trainings)
        elements << std::make_shared<TaskProgressTracker>(training->title, training->sessionMinutes);
}

} // namespace ProgressTracking
