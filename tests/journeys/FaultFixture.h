#pragma once

#include "core/model/ParticipantProgressRecord.h"
#include "tests/participant/ParticipantFixture.h"

/// A participant of a team whose first session, played on another device, is on the backend.
/// Their second session is Lucky Door II, and their third has a time lock.
struct FaultFixture : ParticipantFixture {
    static constexpr int EARLIER_BLOCKS = 12;
    static constexpr auto UNREADABLE = "could not be read or saved";

    FaultFixture() {
        const Json reminders{{"notificationTimes", Records::ToJson(Model::StringSet({"18:00"}))},
                             {"numberOfSessions", 3}};
        const Json groups{Group(QStringList(EARLIER_BLOCKS, "Rest")), Group({"Lucky Door II"}),
                          Group({"Rest"}, /*enforceSequence*/ true, /*lockHours*/ 20)};
        const Json schedule{{"name", "Default"},
                            {"assessmentGroups", groups},
                            {"notificationList", Json::array({reminders})}};
        backend.AddTeam(backend.AddStudy("my.study", schedule, 2));
        backend.SetProgress(pid, Json(EARLIER_BLOCKS, Records::ToJson(Block("Rest", 1))));
    }

    /// From whichever of the login form and the two forms is up.
    void GetIn() {
        if (app.Scene() == "ParticipantLogin")
            steps.LogIn(pid, backend.password);
        if (app.Scene() == "ParticipantBio")
            steps.FillInBiography();
        if (app.Scene() == "ParticipantSettings")
            steps.FillInSettings();
    }

    void TapLogOut() {
        app.Tap("Chrome/Menu");
        app.Advance(300ms);
        app.Tap("Actions/Logout");
        app.Advance(6s);
    }
};
