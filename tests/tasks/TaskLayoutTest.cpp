/*
 * Opens tasks on simulated screens and checks that what they show fits, is reachable and suits the
 * device. The first two tests walk the whole task registry, so a newly registered task is covered
 * without being added here. The self-report tests need an enrolled participant, and posts by
 * others to fill the page.
 */
#include "core/catalogue/TaskRegistry.h"
#include "platform/text/Localization.h"
#include "tests/support/Misplaced.h"
#include "tests/support/StudyTaskTest.h"

using TaskLayout = TaskTest;
using SelfReportLayout = StudyTaskTest;

TEST_F(TaskLayout, EveryFirstScreenFitsASmallPhoneInBothLanguagesAndNamesNoKeys) {
    app.device.kind = Device::Kind::Phone;
    app.Resize({360, 640});
    for (const QString& title : TaskRegistry::Assessments() + TaskRegistry::Trainings()) {
        player.Open(title);
        app.Advance(1s);
        app.Screenshot("first-screen-" + TaskRegistry::GameName(title).toLower());
        // Spanish comes first so that the round ends in English, the language in which the next
        // task opens and has its screenshot taken.
        for (const char* locale : {"es", "en"}) {
            Localization::Get().SelectLocale(locale);
            app.Picture();
            EXPECT_EQ(Misplaced(Find("State")), QStringList()) << title << ' ' << locale;
            // The spaces are part of the search: " key" does not match "monkey", nor "press " the
            // word "pressure".
            for (const char* word : {" key", "space bar", "press ", "tecla", "pulsa "})
                EXPECT_FALSE(app.ShowsText(word)) << title << ": " << word;
        }
    }
}

// A device with no sound output: each task with sound or speech says so as it opens, and the others say
// nothing.
TEST_F(TaskLayout, ATaskWithSoundTellsOfADeviceWithNoSoundOutput) {
    // Add a task's title here when it gains sound or speech. The comparison below works both ways,
    // so a missing title fails as surely as a surplus one.
    const QStringList withSound = {"Lion Cage", "Rest",         "Breathe", "Breathe II",
                                   "Relax",     "Breathe Deep", "Two Tap", "Two Tap Plus"};
    app.speaker.hasOutput = false;
    for (const QString& title : TaskRegistry::Assessments() + TaskRegistry::Trainings()) {
        player.Open(title);
        app.Advance(1s);
        EXPECT_EQ(app.IsShown("NoSound"), withSound.contains(title)) << title;
    }
    // Opened afresh because the loop leaves the last registered task on screen. The notice must
    // give way to the start button once it is answered.
    player.Open("Relax");
    app.Advance(1s);
    app.Screenshot("no-sound");
    app.Tap("NoSound/DialogBg/Panel/Ok");
    app.Advance(1s);
    ASSERT_TRUE(app.CanReach(Find("Start/StartButton")));

    app.speaker.hasOutput = true;
    player.Open("Relax");
    app.Advance(1s);
    EXPECT_FALSE(app.IsShown("NoSound"));
}

TEST_F(SelfReportLayout, HoldsOnSmallAndLargeScreensInBothLanguages) {
    Enrol("Reflect");
    backend.AddPost(pids[1], "RQSmile", QString("A rather long post. ").repeated(12));
    // 200 letters without a space give word wrapping nowhere to break, unlike the 240 characters
    // of ordinary words above.
    backend.AddPost(pids[0], "RQChallenge", QString("x").repeated(200));
    for (const char* locale : {"en", "es"}) {
        Localization::Get().SelectLocale(locale);
        for (const QSize size : {QSize(360, 640), TestApp::PHONE, QSize(1920, 1080)}) {
            app.Resize(size);
            for (const char* title : {"Mind Log", "Gratitude", "Reflect"}) {
                player.Open(title);
                app.Advance(1s);
                ASSERT_TRUE(app.CanReach(Find("Survey/Home")));
                EXPECT_EQ(Misplaced(Find("Survey")), QStringList())
                    << title << ' ' << locale << ' ' << size.width();
            }
        }
    }
}

TEST_F(SelfReportLayout, ALongReflectionStaysAboveThePhonesKeyboard) {
    app.device.kind = Device::Kind::Phone;
    app.Resize({360, 640});
    EnrolAndOpen("Reflect");
    app.device.keyboardHeightRatio = 0.4;
    app.Type("Answer", QString("So much to tell. ").repeated(30) + "The end.");
    app.Advance(1s);
    // The keyboard takes 0.4 of the 640 pixels, so the button's lower edge may lie no deeper than
    // 384, however far the 518 typed characters stretch the answer.
    EXPECT_LE(Find("Submit")->mapToScene({0, Find("Submit")->height()}).y(), 640 * 0.6);
    EXPECT_GE(Find("Question")->mapToScene({}).y(), 60) << "below the top bar";
}
