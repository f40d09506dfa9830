#pragma once

#include "core/model/Participant.h"
#include "core/model/Study.h"
#include "core/progress/Evaluator.h"
#include "core/session/LocalParticipantSession.h"
#include "core/sync/ResourceStore.h"
#include "platform/records/RecordJson.h"
#include "tests/support/TaskTest.h"
#include "tests/support/TestBackend.h"

/// A team of two in a study that repeats one training, so that its records are really stored.
struct StudyTaskTest : TaskTest {
    /// Makes the study and logs its first participant in.
    void Enrol(const QString& title, int sessions = 3, bool onDevice = false) {
        for (int i = 0; i < sessions; ++i) {
            auto group = std::make_shared<Model::TrainingGroup>();
            group->trainings << std::make_shared<Model::Training>(title, 1);
            schedule.trainingGroups.Add(group);
        }
        pids = backend.AddStudy("my.study", Records::ToJson(schedule), 2);
        backend.AddTeam(pids);
        backend.LogInAccounts();
        backend.LogInParticipant(pids[0], onDevice);
    }

    /// Opens the training in the next session of the participant who is logged in.
    void Open(const QString& title) {
        app.Get<LocalParticipantSession>()->sessionTracker =
            ProgressTracking::Evaluator::Next(nullptr, Pid(), schedule);
        player.markers.clear();
        player.Open(title);
    }

    QString Pid() const { return app.Get<LocalParticipantSession>()->CurrentParticipant()->pid; }
    Model::BlockEndItems Records() const { return ResourceStore::ProgressOf(Pid()); }

    TestBackend backend;
    Model::Schedule schedule;
    QStringList pids;
};
