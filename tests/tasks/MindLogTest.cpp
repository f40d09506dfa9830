/*
 * Fills in the daily survey as a participant would and compares the written answers file, byte for
 * byte or by its lines, with what was entered. The fixture's helpers find a field by its name and
 * then tap or choose inside it, while Next moves from page to page. Beyond the file, the tests
 * check the progress record, the red marks on incomplete pages, and that leaving early or a full
 * disk leaves neither file nor record behind. The main test runs once for each of two number
 * formats.
 */
#include "platform/text/Localization.h"
#include "tests/support/FullDisk.h"
#include "tests/support/StudyTaskTest.h"

using testing::ElementsAre;

namespace {

struct MindLogTest : StudyTaskTest {
    /// Taps the objects with those names, wherever they are in the field.
    void Answer(const QString& field, const QStringList& taps) {
        // The tree is read anew for each name, so a tap may bring up the object that the next one
        // needs. Taps go in order, and in a single choice the last one stands.
        for (const QString& name : taps) {
            const QList<QQuickItem*> tree = TreeOf(Find(field));
            app.Tap(*std::ranges::find(tree, name, &QObject::objectName));
            app.Advance(500ms);
        }
    }
    void Pick(const QString& field, const QString& hours, const QString& minutes) {
        app.Choose(FindChild(Find(field), "Hours"), hours);
        app.Choose(FindChild(Find(field), "Minutes"), minutes);
    }
    void Next(const QString& page) {
        app.Screenshot("mindlog-" + page.toLower());
        app.Tap(page + "/Next");
        app.Advance(700ms);
    }
    // A page's tab turns this colour when Next or Done finds an answer missing there.
    bool IsRed(const QString& page) const {
        return Label(Find("MindLogTab" + page)).Color() == QColor("#B03E28");
    }
    // Gives the content only when exactly one file matches. Otherwise it gives the names found, so
    // that a failed comparison shows them.
    QString AnswersFile(const QString& pattern) const {
        const QStringList files = app.List("user", pattern);
        return files.size() == 1 ? QString(app.Read("user/" + files.first())) : files.join(' ');
    }
};

} // namespace

/// The device's number format: hours have a decimal comma under de_DE, and then they are quoted.
struct MindLogAnswers : MindLogTest, testing::WithParamInterface<const char*> {
    // The default is process-wide, so the destructor puts the earlier one back for the tests that
    // follow.
    MindLogAnswers() { QLocale::setDefault(QLocale(GetParam())); }
    ~MindLogAnswers() override { QLocale::setDefault(before); }

    // Under de_DE, 7.33 is expected as "7,33" in quotes, because a bare comma would split the
    // cell; under C it stays as it is.
    QString Hours(QString text) const {
        return QLocale().decimalPoint() == "," ? '"' + text.replace('.', ',') + '"' : text;
    }

    // Filled before the constructor's body runs, and so it still holds the default from before the
    // change.
    const QLocale before;
};

INSTANTIATE_TEST_SUITE_P(Device, MindLogAnswers, testing::Values("C", "de_DE"));

TEST_P(MindLogAnswers, HoldExactlyWhatWasEnteredWhateverTheLanguage) {
    Enrol("Mind Log");
    Localization::Get().SelectLocale("es");
    app.Resize({360, 640});
    OpenNextTask();

    Pick("BedTime", "10", "45");
    Answer("BedTime", {"pm"});
    Pick("WakeTime", "6", "05");
    // The length of the night needs both times complete, and the wake time has no am or pm yet.
    EXPECT_FALSE(app.IsShown("SleepHours"));
    Answer("WakeTime", {"am"});
    // From 10:45 pm to 6:05 am is 7 h 20 min, across midnight; the file has it as 7.33.
    EXPECT_TRUE(app.ShowsText("7 h 20 min"));
    app.Choose("NightWakings", "0");
    Answer("SleepQuality", {"5", "4"});
    Answer("Napped", {"Yes"});
    // Half an hour is entered and then made void by No, so NapHours must be empty in the file.
    Pick("NapHours", "0", "30");
    Answer("Napped", {"No"});
    Next("Sleep");

    // Three up and one down leave 2 servings. With one of red meat, FoodServings comes to 3.
    Answer("Vegetables", {"Plus", "Plus", "Plus", "Minus"});
    Answer("RedMeat", {"Plus"});
    Answer("FriedFood", {"Slider"});
    Answer("WaterGlasses", {"Slider"});
    Answer("CaffeineCups", {"Plus"});
    Answer("DietQuality", {"3"});
    Next("Diet");

    // Gives the six feelings 5, 4, 3, 2, 1 and 5 again, so that neighbouring answers that were
    // swapped would show.
    for (int value = 0; const char* feeling : {"Happy", "Relaxed", "Focused", "Energetic", "Stressed", "Sad"})
        Answer(feeling, {ToText(5 - value++ % 5)});
    Next("Mood");

    Answer("Exercised", {"No"});
    // The later Yes drops this reason, just as No dropped the nap hours.
    Answer("NoExerciseReason", {"ReasonTired"});
    app.Screenshot("mindlog-exercise-no");
    Answer("Exercised", {"Yes"});
    Pick("ExerciseHours", "1", "30");
    Answer("ExerciseEffort", {"EffortLight", "EffortVigorous"});
    Answer("OutdoorMinutes", {"Slider"});
    Next("Exercise");

    Pick("ScreenHours", "1", "20");
    // 2 h 15 min of social media is more than the 1 h 20 min of screen time that should contain
    // it, so Next keeps the page and gives the message.
    Pick("SocialMediaHours", "2", "15");
    Answer("ScreenBeforeBed", {"Yes"});
    Answer("ScreenTime", {"Next"});
    EXPECT_TRUE(app.ShowsText("no puede superar"));
    app.Screenshot("mindlog-screentime-too-long");
    Pick("SocialMediaHours", "0", "00");
    Next("ScreenTime");

    Answer("SpentTimeWithOthers", {"Yes"});
    Answer("EnjoyedFriends", {"5"});
    app.Screenshot("mindlog-social");
    Answer("Connected", {"4"});
    Answer("Lonely", {"1"});
    app.Tap("Done");
    app.Advance(500ms);
    app.Screenshot("mindlog-saved");
    app.WaitForScene("TrainingPortal", 2s);

    EXPECT_EQ(AnswersFile("lab1_mystudy_1_mindlog_*_0_trial_summary.csv"),
              "BedTime,10:45pm\nWakeTime,6:05am\nSleepHours," + Hours("7.33") +
                  "\nNightWakings,0\nSleepQuality,4\n"
                  "Napped,No\nNapHours,\n"
                  "Foods,Vegetables/2;RedMeat/1\nFoodServings,3\nTreats,FriedFood/5\nTreatServings,5\n"
                  "WaterGlasses,6\nCaffeineCups,1\nDietQuality,3\n"
                  "Happy,5\nRelaxed,4\nFocused,3\nEnergetic,2\nStressed,1\nSad,5\n"
                  "Exercised,Yes\nExerciseHours," +
                  Hours("1.50") +
                  "\nExerciseEffort,EffortVigorous\nNoExerciseReason,\n"
                  "OutdoorMinutes,120\n"
                  "ScreenHours," +
                  Hours("1.33") + "\nSocialMediaHours," + Hours("0.00") +
                  "\nScreenBeforeBed,Yes\n"
                  "SpentTimeWithOthers,Yes\nEnjoyedFamily,0\nEnjoyedFriends,5\nEnjoyedOthers,0\n"
                  "Connected,4\nLonely,1\n");
    EXPECT_EQ(app.List("user").size(), 1);
    // The survey sends no markers; its answers file and its progress record are all that it
    // leaves.
    EXPECT_TRUE(player.markers.isEmpty());
    EXPECT_THAT(Records(),
                ElementsAre(testing::Field(&Model::ParticipantProgressBlockEndItem::task, "MindLog")));
}

TEST_F(MindLogTest, NextAndDoneMarkWhatIsMissingAndHomeWritesNothing) {
    EnrolAndOpen("Mind Log I");
    app.Screenshot("mindlogi");
    // Next judges its own page alone, which is why Mood stays unmarked though it is just as empty.
    Answer("Sleep", {"Next"});
    EXPECT_TRUE(IsRed("Sleep"));
    EXPECT_FALSE(IsRed("Mood"));
    EXPECT_LT(ScrollView(Find("Sleep")).Position().y(), 100) << "the first gap is brought into view";
    app.Screenshot("mindlog-incomplete");

    app.Tap("MindLogTabExercise");
    Answer("Exercised", {"No"});
    Answer("NoExerciseReason", {"ReasonNoTime"});
    // Done judges the whole survey. Exercise is complete with No and a reason, so only the other
    // pages turn red.
    Answer("Exercise", {"Done"});
    EXPECT_EQ(QList({IsRed("Sleep"), IsRed("Mood"), IsRed("Exercise")}), QList({true, true, false}));
    app.Advance(3s);
    app.Screenshot("mindlog-done-too-early");

    app.Tap("Survey/Home");
    app.WaitForScene("TrainingPortal");
    EXPECT_TRUE(app.List("user").isEmpty());
    EXPECT_TRUE(Records().isEmpty());
}

TEST_F(MindLogTest, AnswersThatCannotBeWrittenStayForAnotherTry) {
    EnrolAndOpen("Mind Log I");
    {
        const FullDisk full(20);
        player.PlayUntil([&] { return app.IsShown("LostData"); });
    }
    // The attempt that failed leaves no partial file and no record of a finished task.
    EXPECT_TRUE(app.List("user").isEmpty());
    EXPECT_TRUE(Records().isEmpty());
    app.Tap("LostData/DialogBg/Panel/Ok");
    // Changes one answer after the failure, to show that the second try writes the survey as it
    // now stands.
    Answer("Exercised", {"No"});
    player.PlayTask();
    EXPECT_TRUE(
        AnswersFile("*_mindlogi_*")
            .contains("Exercised,No\nExerciseHours,\nExerciseEffort,\nNoExerciseReason,ReasonRestDay\n"));
    EXPECT_EQ(Records().size(), 1);
}

TEST_F(MindLogTest, EachVisitWritesAFileOfItsOwn) {
    for (int visit = 0; visit < 2; ++visit) {
        player.Open("Mind Log");
        player.PlayTask();
        // One line for each of the 34 answers. Were two files to match, AnswersFile would give
        // names without line breaks, and the count would be 0.
        EXPECT_EQ(AnswersFile(Format("*_{0}_trial_summary.csv", visit)).count('\n'), 34);
    }
}
