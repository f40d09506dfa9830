/*
 * Answers the one-question survey once with a working disk and once with a full one, and checks
 * what is saved and what the participant is told.
 */
#include "tests/support/FullDisk.h"
#include "tests/support/StudyTaskTest.h"

using testing::ElementsAre;

using GratitudeTest = StudyTaskTest;

TEST_F(GratitudeTest, OneTapGivesOneRowAndOneRecord) {
    EnrolAndOpen("Gratitude");
    app.WaitFor([&] { return player.Codes().contains(10); });
    app.Screenshot("gratitude");
    app.Advance(1234ms);
    app.Tap("ResponseOptions/7");
    // The first tap is final: neither another option nor the way home can be reached while the
    // answer is being saved.
    EXPECT_FALSE(app.CanReach(Find("ResponseOptions/2")));
    EXPECT_FALSE(app.CanReach(Find("Survey/Home")));
    app.Advance(2800ms);
    EXPECT_TRUE(app.ShowsText("Your answer is saved"));
    app.Screenshot("gratitude-answered");
    app.WaitForScene("TrainingPortal", 1s);

    EXPECT_THAT(player.Codes(), ElementsAre(10300, 10, 17, 10301));
    // The time runs from marker 10, where the clock was advanced by 1234 ms; option 7 is written
    // as 17.
    EXPECT_THAT(player.SummaryRows(), ElementsAre(ElementsAre("17", "1234", "09:00:01")));
    EXPECT_THAT(Records(), ElementsAre(Model::ParticipantProgressBlockEndItem(pids[0], "", "Gratitude", 1, -1,
                                                                              -1, "2025-03-05T09:00:01Z")));
}

TEST_F(GratitudeTest, ALostAnswerIsNotConfirmedAndTheWarningWaitsToBeRead) {
    EnrolAndOpen("Gratitude");
    {
        const FullDisk full(1);
        PlayToMarker(10301);
    }
    app.Advance(3s);
    EXPECT_FALSE(app.IsShown("Toast"));
    // A saved answer returns to the portal within 3.8 s. After 13 s the warning must still be
    // there to be tapped, and only then does the scene change.
    app.Advance(10s);
    app.Tap("LostData/DialogBg/Panel/Ok");
    app.WaitForScene("TrainingPortal");
}
