/*
 * Tracks one session by replaying records through its groups and answers what is to be played now.
 * Assessment and training groups are kept in separate lists, and `AllGroups` joins them,
 * assessments first, for the queries that span both. Most of the queries are a search for the
 * first group or task that fits, done by `First` and `FirstTask`. Completion is worked out from
 * the task trackers on each call, so the answers change as soon as records are consumed.
 */
#include "core/progress/SessionProgressTracker.h"

#include "core/catalogue/TaskRegistry.h"
#include "core/model/TimeLock.h"
#include "core/util/LinqExtensions.h"
#include "platform/base/Error.h"

namespace ProgressTracking {
namespace {

// `std::invoke` lets `fits` be a lambda or a pointer to a member function such as
// `&TaskProgressTracker::IsInProgress`. Trackers are tried in list order and the search stops at
// the first fit.
template <typename T>
std::shared_ptr<T> First(const QList<std::shared_ptr<T>>& trackers, auto fits) {
    const auto found =
        std::ranges::find_if(trackers, [&](const auto& tracker) { return std::invoke(fits, *tracker); });
    return found == trackers.end() ? nullptr : *found;
}

std::shared_ptr<TaskProgressTracker> FirstTask(const auto& groups, auto fits) {
    for (const auto& group : groups) {
        if (auto task = First(group->elements, fits))
            return task;
    }
    return nullptr;
}

constexpr auto isIncomplete = [](const auto& tracker) { return !tracker.IsComplete(); };

// The returned function refers to `name` without copying it, so it must not outlive the caller's
// string. The callers here use it up within the same statement.
auto IsIncompleteNamed(const QString& name) {
    return [&name](const TaskProgressTracker& task) { return !task.IsComplete() && task.GameName() == name; };
}

} // namespace

SessionProgressTracker::SessionProgressTracker(
    int sessionNumber, const QList<std::shared_ptr<Model::AssessmentGroup>>& assessmentGroups,
    const QList<std::shared_ptr<Model::TrainingGroup>>& trainingGroups)
    : sessionNumber(sessionNumber) {
    for (const auto& group : assessmentGroups)
        this->assessmentGroups << std::make_shared<AssessmentGroupProgressTracker>(*group);
    for (const auto& group : trainingGroups)
        this->trainingGroups << std::make_shared<TrainingGroupProgressTracker>(*group);
}

Model::BlockEndItems SessionProgressTracker::Consume(Model::BlockEndItems& records) {
    Model::BlockEndItems consumed;
    // The test does the work: calling it on a group replays that group's records. The searches
    // below therefore drive the replay, group after group, and must run once each, with
    // assessments before trainings. Records left when the session is complete stay in `records`
    // for the next one.
    const auto isAbandoned = [&](GroupProgressTracker& group) {
        consumed += group.Consume(records);
        return !records.isEmpty() && !group.IsComplete();
    };
    if (const auto group = First(assessmentGroups, isAbandoned))
        throw Error(
            Format("Expected {0} to have finished but it seems to have been abandoned.", group->title));
    if (First(trainingGroups, isAbandoned))
        throw Error("Expected a training group to have finished but it seems to have been abandoned.");
    return consumed;
}

// The list is new but holds the same trackers, so a change made through it shows in the session.
QList<std::shared_ptr<GroupProgressTracker>> SessionProgressTracker::AllGroups() const {
    QList<std::shared_ptr<GroupProgressTracker>> groups(assessmentGroups.begin(), assessmentGroups.end());
    std::ranges::copy(trainingGroups, std::back_inserter(groups));
    return groups;
}

double SessionProgressTracker::CompletionPercentage() const {
    const auto groups = AllGroups();
    double sum = 0;
    // Groups weigh the same whatever their size: a finished group of 1 task and an untouched group
    // of 3 give 0.5, not 0.25.
    for (const auto& group : groups)
        sum += group->CompletionPercentage();
    return groups.isEmpty() ? 1 : sum / groups.size();
}

std::shared_ptr<GroupProgressTracker> SessionProgressTracker::CurrentGroupTracker() const {
    return First(AllGroups(), isIncomplete);
}

std::shared_ptr<AssessmentGroupProgressTracker>
SessionProgressTracker::CurrentAssessmentGroupTracker() const {
    return First(assessmentGroups, isIncomplete);
}

std::shared_ptr<TrainingGroupProgressTracker> SessionProgressTracker::CurrentTrainingGroupTracker() const {
    return First(trainingGroups, isIncomplete);
}

std::shared_ptr<Model::TimeLock> SessionProgressTracker::timelock() const {
    const auto group = CurrentGroupTracker();
    return group ? group->timelock : nullptr;
}

std::shared_ptr<TaskProgressTracker> SessionProgressTracker::CurrentTaskTracker() const {
    const auto group = CurrentGroupTracker();
    if (!group)
        return nullptr;
    // In a group of free order the third task may have been started while the first is untouched.
    // The started one has to win, because a replay rejects records of another task in between.
    const auto started = First(group->elements, &TaskProgressTracker::IsInProgress);
    return started ? started : First(group->elements, isIncomplete);
}

std::shared_ptr<TaskProgressTracker> SessionProgressTracker::TrackerForScene(const QString& scene) const {
    // Both sides go through `GameName`, so a title and a scene name find the same task. Unlike the
    // two queries by task name below, this one also finds a complete task.
    const QString name = TaskRegistry::GameName(scene);
    return FirstTask(AllGroups(), [&](const TaskProgressTracker& task) { return task.GameName() == name; });
}

std::shared_ptr<TaskProgressTracker> SessionProgressTracker::TrackerWithId(const QString& id) const {
    // Ids are drawn anew with each task tracker, so an id taken from an earlier replay finds
    // nothing here.
    return FirstTask(AllGroups(), [&](const TaskProgressTracker& task) { return task.id == id; });
}

float SessionProgressTracker::SessionMinutes(const QString& task) const {
    // The name is compared as given, so it must already be without spaces. Assessments are not
    // searched.
    const auto tracker = FirstTask(trainingGroups, IsIncompleteNamed(task));
    return tracker ? tracker->sessionMinutes : -1;
}

int SessionProgressTracker::BlocksComplete(const QString& task) const {
    // 0 means that the task is there without a finished test block, while -1 means that no
    // incomplete task has the name. Once a task has its last block, the answer is -1, or the count
    // of a later task with the same name.
    const auto tracker = FirstTask(AllGroups(), IsIncompleteNamed(task));
    return tracker ? tracker->BlocksComplete() : -1;
}

QString SessionProgressTracker::ToString() const {
    return Format("SessionProgressTracker({0}: {1}, {2})", sessionNumber,
                  LinqExtensions::ToLongString(assessmentGroups),
                  LinqExtensions::ToLongString(trainingGroups));
}

SessionProgressTrackerDemoAdapter::SessionProgressTrackerDemoAdapter() : SessionProgressTracker(1) {
    // The groups are filled by hand because no schedule stands behind this session. Its
    // assessments come first in the queries for the current group until they are complete.
    const auto assessments =
        std::make_shared<AssessmentGroupProgressTracker>("A1", false, std::make_shared<Model::TimeLock>());
    for (const QString& title : TaskRegistry::Assessments())
        assessments->elements << std::make_shared<TaskProgressTracker>(title);
    assessmentGroups << assessments;

    const auto trainings =
        std::make_shared<TrainingGroupProgressTracker>(false, std::make_shared<Model::TimeLock>());
    for (const QString& title : TaskRegistry::Trainings()) {
        const auto task = std::make_shared<TaskProgressTracker>(title, 5);
        // No level is carried over into this session, so the starting values are set here;
        // otherwise both would stay at -1, the mark of an unplayed task.
        task->level = 1;
        task->greaterThan80AtThisLevel = 0;
        trainings->elements << task;
    }
    trainingGroups << trainings;
}

} // namespace ProgressTracking
