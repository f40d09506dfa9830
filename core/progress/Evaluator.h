#pragma once

#include "core/model/Schedule.h"
#include "core/progress/ParticipantProgressStats.h"
#include "core/progress/SessionProgressTracker.h"

#include <QHash>

/// Finds where a participant stands by replaying the finished blocks against the schedule. Nothing is stored.
/// Records that do not fit the schedule, and a schedule without sessions, throw `Error`.
namespace ProgressTracking::Evaluator {

using Tracker = std::shared_ptr<SessionProgressTracker>;

/// A training's level, as it is carried from session to session.
struct LevelEntry {
    int level = 1;
    int greaterThan80AtThisLevel = 0;
};
using Levels = QHash<QString, LevelEntry>; ///< by title

/// The schedule's sessions, none of them played.
QList<Tracker> Enumerate(const Model::Schedule& schedule);
/// Deep copies of the groups with that option. `trainingSession` counts only for `AfterXTrainingSessions`.
QList<std::shared_ptr<Model::AssessmentGroup>> FindAssessmentGroups(const Model::Schedule& schedule,
                                                                    int option, int trainingSession = 0);

/// The session to play. Given a `previousTracker`, a session that has just been finished is returned as
/// complete; without one, the next session that has a task follows. Nothing follows the final session.
Tracker NextTracker(const Model::Schedule& schedule, const Model::BlockEndItems& progress,
                    const Tracker& previousTracker);
/// `NextTracker` for the records stored on this device.
Tracker Next(const Tracker& previousTracker, const QString& pid, const Model::Schedule& schedule);

/// Notes the levels of the session's played trainings, and gives its other trainings the levels noted.
void ExtractTrainingLevels(Levels& levels, const Tracker& session);
void SetLevels(const Tracker& session, const Levels& levels);

ParticipantProgressStats GetParticipantProgressStats(const QString& pid, const Model::Schedule& schedule,
                                                     const Model::BlockEndItems& records);

struct NextNotification {
    bool found = false; ///< false once the schedule is finished
    int session = -1;
    Model::StringSet times;
};
NextNotification NextNotificationTimeFor(const QString& pid, const Model::Schedule& schedule);

/// How often the schedule holds the task with that title.
int CountSessions(const Model::Schedule& schedule, const QString& title);

/// Writes one line per record into a new file of the "user" folder, and returns its path.
QString ExportSessionProgressionReport(const QString& pid, const Model::Schedule& schedule,
                                       const Model::BlockEndItems& records);

} // namespace ProgressTracking::Evaluator
