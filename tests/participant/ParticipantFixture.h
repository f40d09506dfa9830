#pragma once

#include "core/model/Participant.h"
#include "core/session/LocalParticipantSession.h"
#include "core/sync/ResourceStore.h"
#include "platform/records/RecordJson.h"
#include "tests/support/ParticipantSteps.h"
#include "tests/support/TestBackend.h"

struct ParticipantFixture : testing::Test {
    /// An assessment group, as a study holds it.
    static Json Group(const QStringList& titles, bool enforceSequence = true, int lockHours = 0) {
        Json assessments = Json::array();
        for (const QString& title : titles)
            assessments.push_back({{"title", title.toStdString()}});
        return {{"title", "Group"},
                {"enforceSequence", enforceSequence},
                {"timelock", {{"hours", lockHours}, {"minutes", 0}}},
                {"assessments", assessments}};
    }

    /// A study with one session for each group, whose participants have filled in both forms.
    QStringList AddStudy(const std::vector<Json>& groups, int logins = 1) {
        const QStringList pids =
            backend.AddStudy("my.study", {{"name", "Default"}, {"assessmentGroups", groups}}, logins);
        for (const QString& login : pids)
            backend.SetParticipant(login, {{"hasBio", true}, {"hasAccessedSettings", true}});
        return pids;
    }

    static Model::ParticipantProgressBlockEndItem Block(const QString& task, int block) {
        return {pid, "", task, block, -1, -1, "2025-03-01T10:00:00Z"};
    }
    /// Records a block on the device, as its task would.
    static void Finish(const QString& task, int block) {
        ResourceStore::SerializeParticipantProgressBlockEndItem(pid, Block(task, block));
    }
    static bool IsStored(ResourceStore::Resource kind) { return ResourceStore::ResourceExists(kind, pid); }

    void Enter(const QString& login = pid) {
        steps.StartApp();
        steps.Enter(login, backend.password);
    }
    /// Enters, then logs out offline: the device keeps the participant, and the login form is back.
    void EnterAndLogOutOffline() {
        Enter();
        app.device.online = false;
        steps.LogOut();
        app.device.online = true;
    }
    void Reopen(const QString& scene = "AssessmentPortal") {
        app.Open(scene);
        steps.Settle();
    }
    /// The key of the error that a field shows; empty for none.
    QString ErrorOf(const QString& field) const {
        const QString path = "InputFields/" + field + "/Error";
        return app.IsShown(path) ? Label(Find(path)).Key() : QString();
    }

    static inline const QString pid = "lab1@my.study";
    TestApp app;
    TestBackend backend;
    ParticipantSteps steps{app};
};
