#pragma once

#include "core/model/Participant.h"
#include "core/progress/Evaluator.h"
#include "core/session/LocalParticipantSession.h"
#include "core/sync/ResourceStore.h"
#include "platform/records/RecordJson.h"
#include "tests/core/Studies.h"
#include "tests/support/TaskTest.h"
#include "tests/support/TestBackend.h"

/// A study that repeats one training, and how far its first participant has come.
struct Course {
    float minutes = 1;
    int sessionsDone = 0;
    int level = 1; ///< at the end of those sessions
    int goodRounds = 0;
    int sessionsLeft = 3;
    bool onDevice = false; ///< placed there by a researcher
};

/// A team of two in a study, so that a task's records are really stored.
struct StudyTaskTest : TaskTest {
    void Enrol(const QString& title, const Course& course = {}) {
        for (int session = 0; session < course.sessionsDone + course.sessionsLeft; ++session)
            AddTrainings(schedule, {})->trainings << std::make_shared<Model::Training>(title, course.minutes);
        EnrolInSchedule(course.onDevice);
        for (; recordsBefore < course.sessionsDone; ++recordsBefore)
            ResourceStore::SerializeParticipantProgressBlockEndItem(
                PID, Block(QString(title).remove(' '), 1, course.level, course.goodRounds));
    }

    /// Makes a study of `schedule` and logs its first participant in.
    void EnrolInSchedule(bool onDevice = false) {
        pids = backend.AddStudy("my.study", Records::ToJson(schedule), 2);
        backend.AddTeam(pids);
        backend.LogInAccounts();
        backend.LogInParticipant(pids[0], onDevice);
    }

    /// Opens the task at which the progress of the participant who is logged in stands.
    void OpenNextTask() {
        auto* session = app.Get<LocalParticipantSession>();
        session->sessionTracker = ProgressTracking::Evaluator::Next(nullptr, Pid(), schedule);
        player.markers.clear();
        player.Open(session->sessionTracker->CurrentTaskTracker());
    }

    void EnrolAndOpen(const QString& title, const Course& course = {}) {
        Enrol(title, course);
        OpenNextTask();
    }

    /// Ends at the instant of the first marker that the button brings.
    void Begin(const QString& button = "StartButton") {
        const qsizetype before = player.markers.size();
        app.Tap(button);
        app.WaitFor([&] { return player.markers.size() > before; });
    }

    void TapAfter(std::initializer_list<TestApp::Duration> gaps, const QString& area = "Response") {
        for (const auto gap : gaps) {
            app.Advance(gap);
            app.Tap(area);
        }
    }

    void Pause() {
        app.Tap("PauseButton");
        app.Advance(10s);
    }

    /// The summary's lines without their clock times.
    QStringList Lines(const QString& pattern = "*_trial_summary.csv") const {
        QStringList lines;
        for (const QStringList& row : player.SummaryRows(pattern))
            lines << row.first(row.size() - 1).join(' ');
        return lines;
    }

    QString Pid() const { return app.Get<LocalParticipantSession>()->CurrentParticipant()->pid; }
    /// Those written since the enrolment.
    Model::BlockEndItems Records() const { return ResourceStore::ProgressOf(Pid()).mid(recordsBefore); }

    TestBackend backend;
    Model::Schedule schedule;
    QStringList pids;
    int recordsBefore = 0;
};
