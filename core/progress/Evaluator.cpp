/*
 * Replays a participant's finished blocks against the sessions of a schedule to tell which session
 * comes next, how far the study has got and what the report lists. `Enumerate` builds fresh
 * trackers, `Replay` lets them consume the records from first to last, and `NextTracker` picks the
 * session to play from the outcome. Statistics and reminder times build on `NextTracker`, while
 * the report runs a replay of its own. Training levels travel along in a `Levels` table, which
 * must be filled in playing order because a later session's level replaces an earlier one.
 */
#include "core/progress/Evaluator.h"

#include "core/sync/ResourceStore.h"
#include "core/util/CSV.h"
#include "core/util/TimeKeeper.h"
#include "core/util/Utils.h"

#include <QLocale>

#include <ranges>

using Model::AssessmentGroup;

namespace ProgressTracking::Evaluator {
namespace {

/// Feeds the records to the sessions in order, calling `played` after each. Returns how many it used.
qsizetype Replay(const QList<Tracker>& sessions, Model::BlockEndItems records, auto played) {
    // `records` is a copy, so consuming it leaves the caller's list whole. A session without tasks
    // takes nothing but still counts as used, which keeps the index in step with the session list.
    // If the records fill two sessions and start a third, the result is 3 and `sessions[2]` took
    // the last record.
    qsizetype used = 0;
    while (!records.isEmpty()) {
        if (used == sessions.size())
            throw Error("The progress record goes on after the last session of the schedule.");
        const Tracker& session = sessions[used++];
        played(session, session->Consume(records));
    }
    return used;
}

// -1 marks a value that no record has set, and it takes over the noted one; a played value
// replaces the note. With 4 noted, a tracked -1 becomes 4, while a tracked 6 turns the note into
// 6.
void CarryOver(int& noted, int& tracked) {
    if (tracked == -1)
        tracked = noted;
    else
        noted = tracked;
}

QString ReportLine(int session, const Model::ParticipantProgressBlockEndItem& record) {
    const QDateTime completed = TimeKeeper::Parse(record.completedAt);
    if (!completed.isValid())
        throw Error(Format("\"{0}\" is not a time stamp.", record.completedAt));
    // The last of the five placeholders fills two columns, because the comma in its pattern parts
    // date and time. The C locale keeps the digits independent of the device's language.
    return Format("{0},{1},{2},{3},{4}", session, CSV::QuoteIfRequired(record.task), record.block,
                  record.level, QLocale::c().toString(completed, u"MM/dd/yyyy,HH:mm"));
}

} // namespace

// A tracker shares the `timelock` of the group it is built from, so one built from these clones
// does not point into the schedule.
QList<std::shared_ptr<AssessmentGroup>> FindAssessmentGroups(const Model::Schedule& schedule, int option,
                                                             int trainingSession) {
    QList<std::shared_ptr<AssessmentGroup>> found;
    for (const auto& group : schedule.assessmentGroups) {
        if (group->scheduleOption == option && (option != AssessmentGroup::AfterXTrainingSessions ||
                                                group->scheduleAfterXTrainingSessions == trainingSession))
            found << Utils::DeepClone(group);
    }
    return found;
}

// Gives every group it places a session of its own. With one assessment group before all training,
// another after 1 training session and two training groups, the order is assessment, training,
// assessment, training, numbered 1 to 4.
QList<Tracker> Enumerate(const Model::Schedule& schedule) {
    QList<Tracker> sessions;
    const auto add = [&](const QList<std::shared_ptr<AssessmentGroup>>& assessments,
                         const QList<std::shared_ptr<Model::TrainingGroup>>& trainings) {
        sessions << std::make_shared<SessionProgressTracker>(sessions.size() + 1, assessments, trainings);
    };
    const auto addAssessments = [&](int option, int trainingSession = 0) {
        for (const auto& group : FindAssessmentGroups(schedule, option, trainingSession))
            add({group}, {});
    };

    if (schedule.HasTrainingGroups()) {
        addAssessments(AssessmentGroup::BeforeAllTraining);
        // Groups set after 0 training sessions must be asked for here, since the loop below starts
        // its look-ups at 1.
        addAssessments(AssessmentGroup::AfterXTrainingSessions, 0);
        for (int played = 0; const auto& group : schedule.trainingGroups) {
            add({}, {group});
            addAssessments(AssessmentGroup::AfterXTrainingSessions, ++played);
        }
        addAssessments(AssessmentGroup::AfterAllTraining);
    } else {
        addAssessments(AssessmentGroup::Flexible);
    }

    // A group that matched none of the look-ups is missing from the list, such as one set after 5
    // training sessions when there are 3. The comparison stops such a schedule before it yields
    // wrong session numbers.
    if (sessions.size() != schedule.MaxSessions())
        throw Error("An assessment group has no place among the schedule's training sessions.");
    // Sessions without tasks at the end are never played, so the one before them ends the study too.
    for (const Tracker& session : sessions | std::views::reverse) {
        // Marked before the test, so that the last session with a task is included: if 4 and 5
        // have none, then 5, 4 and 3 are all final.
        session->isFinalSession = true;
        if (!session->IsComplete())
            break;
    }
    return sessions;
}

Tracker NextTracker(const Model::Schedule& schedule, const Model::BlockEndItems& progress,
                    const Tracker& previousTracker) {
    const QList<Tracker> sessions = Enumerate(schedule);
    if (sessions.isEmpty())
        throw Error("The schedule has no session.");

    Levels levels;
    // Levels are noted right after each session's replay, so a training still unplayed in the
    // current session already shows the level reached earlier.
    qsizetype next = Replay(sessions, progress, [&](const Tracker& session, const auto&) {
        ExtractTrainingLevels(levels, session);
    });
    if (next > 0) {
        const Tracker& current = sessions[next - 1];
        // Past this test a later session must exist, because `Enumerate` marks the last one as
        // final. That, and the check for an empty list, keeps `sessions[next]` in range.
        if (previousTracker || !current->IsComplete() || current->isFinalSession)
            return current;
    }

    // A session without tasks writes no record, so nobody could get past it.
    while (sessions[next]->IsComplete() && !sessions[next]->isFinalSession)
        ++next;
    ExtractTrainingLevels(levels, sessions[next]);
    SetLevels(sessions[next], levels);
    return sessions[next];
}

Tracker Next(const Tracker& previousTracker, const QString& pid, const Model::Schedule& schedule) {
    return NextTracker(schedule, ResourceStore::ProgressOf(pid), previousTracker);
}

void ExtractTrainingLevels(Levels& levels, const Tracker& session) {
    if (!session)
        return;
    for (const auto& group : session->trainingGroups) {
        for (const auto& task : group->elements) {
            // A title met for the first time gets a new entry with level 1 and count 0, so no
            // training is left at -1.
            LevelEntry& entry = levels[task->task];
            CarryOver(entry.level, task->level);
            CarryOver(entry.greaterThan80AtThisLevel, task->greaterThan80AtThisLevel);
        }
    }
}

void SetLevels(const Tracker& session, const Levels& levels) {
    for (const auto& group : session->trainingGroups) {
        for (const auto& task : group->elements) {
            if (const auto entry = levels.find(task->task); entry != levels.end()) {
                task->level = entry->level;
                task->greaterThan80AtThisLevel = entry->greaterThan80AtThisLevel;
            }
        }
    }
}

ParticipantProgressStats GetParticipantProgressStats(const QString&, const Model::Schedule& schedule,
                                                     const Model::BlockEndItems& records) {
    const Tracker current = NextTracker(schedule, records, nullptr);
    const int max = schedule.MaxSessions();
    // Without a previous tracker, a complete session comes back just when the study is over, and
    // it counts as the maximum even if sessions without tasks trail behind it. Being halfway
    // through session 3 of 5 gives 2.5, which is 50 percent.
    return {current->IsComplete() ? max : current->sessionNumber - 1 + current->CompletionPercentage(), max};
}

NextNotification NextNotificationTimeFor(const QString& pid, const Model::Schedule& schedule) {
    const Tracker current = Next(nullptr, pid, schedule);
    if (current->IsComplete())
        return {};
    auto times = schedule.NotificationTimeForSession(current->sessionNumber);
    // A session without times of its own uses those of the last entry in the list; with an empty
    // list the set of times stays empty.
    if (!times && !schedule.notificationList.isEmpty())
        times = schedule.notificationList.last()->notificationTimes;
    return {true, current->sessionNumber, times.value_or(Model::StringSet())};
}

int CountSessions(const Model::Schedule& schedule, const QString& title) {
    int count = 0;
    // Counts occurrences, not groups: a title held twice by one group adds 2. Titles are compared
    // in full, spaces included.
    for (const auto& group : schedule.trainingGroups)
        count += std::ranges::count(group->trainings, title, &Model::Training::title);
    for (const auto& group : schedule.assessmentGroups)
        count += std::ranges::count(group->assessments, title, &Model::Assessment::title);
    return count;
}

QString ExportSessionProgressionReport(const QString& pid, const Model::Schedule& schedule,
                                       const Model::BlockEndItems& records) {
    const QString path = ResourceStore::FilePathForProgressReportCSV(pid);
    // The heading goes out before the replay, and the rows follow session by session. If a record
    // throws, the file keeps the heading and the rows of the sessions before it.
    CSV::WriteLine(path, "session, task, block, level, date, time");
    Replay(Enumerate(schedule), records, [&](const Tracker& session, const Model::BlockEndItems& consumed) {
        QStringList lines;
        for (const auto& record : consumed)
            lines << ReportLine(session->sessionNumber, record);
        if (!lines.isEmpty())
            CSV::Append(path, lines.join('\n') + CSV::NewLine());
    });
    return path;
}

} // namespace ProgressTracking::Evaluator
