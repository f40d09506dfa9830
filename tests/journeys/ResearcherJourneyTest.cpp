#include "tests/support/ParticipantSteps.h"
#include "tests/support/ResearcherSteps.h"
#include "ui/tiles/GameIcon.h"

#include <gmock/gmock.h>

TEST(ResearcherJourney, BuildsAStudyAndCollectsWhatAParticipantPlayed) {
    TestApp app;
    TestBackend backend;
    ResearcherSteps researcher(app, backend);
    ParticipantSteps participant(app);
    const auto startOn = [&](const QString& machine) {
        app.device.Become(machine);
        participant.StartApp();
    };
    const QString email = "grace@example.org", passphrase = "long enough", pid = "north2@focus.pilot";

    app.Resize({360, 640}); // the smallest phone
    startOn("office");
    researcher.OpenLogin();
    researcher.SignUp(email, passphrase);
    researcher.LogIn(email, passphrase);
    researcher.CreateStudy({
        .sid = "Focus.Pilot",
        .sessions = {{.trainings = {{"Breathe", 1.5}, {"Gratitude"}}, .inOrder = false}},
        .groups = {{"Baseline", {"Middle Fish II"}, Model::AssessmentGroup::BeforeAllTraining}},
        .reminders = {{{"18:30"}, 2}},
    });
    researcher.AddSite("north");
    researcher.GenerateLogins(3);
    const QString password = researcher.CopyPassword(pid);
    researcher.FormTeam("north", "1, 2");
    researcher.SaveAndClose();

    startOn("tablet");
    const auto tiles = [] { return GetComponentsInTree<GameIcon>(Find("Content")).size(); };
    participant.Enter(pid, password);
    ASSERT_EQ(participant.OpenTasks(), QStringList{"Middle Fish II"});
    EXPECT_EQ(tiles(), 1);
    participant.PlaySession();
    participant.LeaveSession();
    participant.Enter(pid, password);
    EXPECT_EQ(participant.OpenTasks(), QStringList({"Breathe", "Gratitude"}));
    EXPECT_EQ(tiles(), 2);

    startOn("office");
    researcher.OpenLogin();
    researcher.LogIn(email, passphrase);
    researcher.OpenStudy("focus.pilot");
    researcher.DownloadFiles(pid);
    researcher.ExportReport(pid);
    researcher.ExportBiographies();
    researcher.ExportTeams();

    ASSERT_GE(backend.Files(pid).size(), 2);
    for (const QString& name : backend.Files(pid))
        EXPECT_EQ(app.Read("user/" + name), backend.File(pid, name));
    EXPECT_GE(participant.player.SummaryRows().size(), 1);
    const auto exported = [&](const QString& pattern) {
        return app.Read("user/" + app.List("user", pattern).value(0)).toStdString();
    };
    EXPECT_THAT(exported("*progressreport*"), testing::HasSubstr("MiddleFishII"));
    EXPECT_THAT(exported("*bios*"), testing::HasSubstr("north2@focus.pilot, Ada, Byron"));
    EXPECT_THAT(exported("*teams*"),
                testing::ContainsRegex("1,.*,north1@focus.pilot\n1,.*,north2@focus.pilot"));
}
