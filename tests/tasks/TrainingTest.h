#pragma once

#include "core/model/Participant.h"
#include "core/progress/Evaluator.h"
#include "core/session/LocalParticipantSession.h"
#include "core/sync/ResourceStore.h"
#include "tests/core/Studies.h"
#include "tests/support/SimulatedParticipant.h"

/// A participant with a progress log, in a study of one training.
struct TrainingTest : testing::Test {
    /// Schedules the training daily, and logs `sessionsDone` sessions that ended at that level and count.
    void Enrol(const QString& title, float minutes, int sessionsDone = 0, int level = 1, int goodRounds = 0) {
        for (int session = 0; session < sessionsDone + 2; ++session)
            AddTrainings(schedule, {})->trainings << std::make_shared<Model::Training>(title, minutes);
        for (int session = 0; session < sessionsDone; ++session)
            ResourceStore::SerializeParticipantProgressBlockEndItem(
                PID, Block(QString(title).remove(' '), 1, level, goodRounds));
        recordsBefore = sessionsDone;
        OpenNextTask();
    }

    /// Opens the task at which the progress log stands.
    void OpenNextTask() {
        auto* session = app.Get<LocalParticipantSession>();
        auto participant = std::make_shared<Model::Participant>();
        participant->pid = PID;
        session->SetCurrentParticipant(participant);
        session->sessionTracker = ProgressTracking::Evaluator::Next(nullptr, PID, schedule);
        session->taskTracker = session->sessionTracker->CurrentTaskTracker();
        app.StandIn("AssessmentPortal");
        app.StandIn("TrainingPortal");
        app.Open(session->taskTracker->GameName());
        app.Advance(400ms);
        player.markers.clear();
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

    Model::BlockEndItems NewRecords() const { return ResourceStore::ProgressOf(PID).mid(recordsBefore); }

    TestApp app;
    SimulatedParticipant player{app};
    Model::Schedule schedule;
    int recordsBefore = 0;
};
