/*
 * Drives survey fields and their validators through small QML scenes, the way a person filling in
 * a form would. Each test shows a scene, picks or taps options by object name, then reads the data
 * points' text and the validators' verdicts and marks. The steps within a test build on each
 * other: answers stay in the scene, and asking a validator for its verdict also changes which
 * fields are marked.
 */
#include "tests/support/TestApp.h"
#include "ui/survey/answers/SleepDurationDataPoint.h"
#include "ui/survey/validators/DurationValidators.h"
#include "ui/survey/validators/StackValidators.h"

namespace {

struct SurveyTest : testing::Test {
    void Show(const QByteArray& fields) {
        app.Show("Item { Column { x: 20; y: 20; spacing: 20; " + fields + " } }");
    }
    void Pick(const QString& field, const QString& hours, const QString& minutes) {
        app.Choose(field + "/Hours", hours);
        app.Choose(field + "/Minutes", minutes);
    }
    bool IsMarked(const QString& field) { return app.Get<Validator>(field)->IsMarked(); }

    TestApp app;
};

} // namespace

TEST_F(SurveyTest, ANightRunsFromTheBedTimeToTheNextWakingTime) {
    Show(R"(TimeField { id: bed; objectName: "Bed"; width: 340 }
            TimeField { id: wake; objectName: "Wake"; width: 340 }
            SleepDurationDataPoint { bedTime: bed.answer; wakeupTime: wake.answer })");
    // Minutes alone make no time: the value stays empty until hour, minutes and am or pm are all
    // chosen.
    app.Choose("Bed/Minutes", "30");
    EXPECT_EQ(app.Get<DataPoint>("Bed")->Value(), "");

    const auto set = [&](const QString& field, const QString& time) {
        // For "10:00pm" this picks hour "10" and minutes "00"; the last two letters, "pm", name
        // the button tapped next.
        Pick(field, time.section(':', 0, 0), time.right(4).left(2));
        app.Tap(field + '/' + time.right(2));
        EXPECT_EQ(app.Get<DataPoint>(field)->Value(), time);
    };
    // A waking time earlier on the clock counts as the next day, so 11:00am to 7:00am is 20 hours.
    // Twelve is the hour that is easy to get wrong: 12:10am to 12:00pm is 11 hours 50 minutes,
    // written 11.83.
    for (const auto [bed, wake, hours] : {std::tuple("10:00pm", "6:30am", "8.50"),
                                          {"1:00am", "9:00am", "8.00"},
                                          {"1:00pm", "3:00pm", "2.00"},
                                          {"12:10am", "12:00pm", "11.83"},
                                          {"11:00am", "7:00am", "20.00"}}) {
        set("Bed", bed);
        set("Wake", wake);
        EXPECT_EQ(app.First<SleepDurationDataPoint>()->Value(), hours) << bed << " to " << wake;
    }
}

TEST_F(SurveyTest, DurationsAreComparedWholeAndWrittenInTheDevicesNumberFormat) {
    Show(R"(DurationField { id: all; objectName: "All"; width: 340 }
            DurationField { id: part; objectName: "Part"; width: 340 }
            SurveyReveal { id: message; objectName: "Message" }
            DurationGreaterThanOrEqualToComparisonValidator {
                first: all.answer; second: part.answer; errorMessage: message.animation })");
    auto* comparison = app.First<DurationGreaterThanOrEqualToComparisonValidator>();
    // Zero hours and zero minutes are both chosen, yet the duration is refused. The mark appears
    // with the verdict and goes at the next pick.
    Pick("All", "0", "00");
    EXPECT_FALSE(app.Get<DurationInputValidator>("All")->IsValid());
    EXPECT_TRUE(IsMarked("All"));
    Pick("All", "1", "20");
    EXPECT_FALSE(IsMarked("All"));

    // The limit is 1:20. Comparing hours and minutes apart would go wrong on 2:15, whose minutes
    // are fewer, and on 0:55, whose minutes are more. An equal duration fits.
    for (const auto [hours, minutes, fits] :
         {std::tuple("2", "15", false), {"1", "20", true}, {"1", "25", false}, {"0", "55", true}}) {
        Pick("Part", hours, minutes);
        EXPECT_EQ(comparison->IsValid(), fits) << hours << ':' << minutes;
        app.Advance(500ms);
        EXPECT_EQ(app.IsShown("Message"), !fits);
    }

    EXPECT_EQ(app.Get<DataPoint>("All")->Value(), "1.33");
    const QLocale before;
    QLocale::setDefault(QLocale("de_DE"));
    EXPECT_EQ(app.Get<DataPoint>("All")->Value(), "1,33") << "in the device's number format";
    // The default locale belongs to the whole process, so it is put back for the tests that
    // follow.
    QLocale::setDefault(before);
}

TEST_F(SurveyTest, AStackMarksEveryGapUnlessAnyOneAnswerWillDo) {
    Show(R"(StarField { id: a; objectName: "A"; width: 340 }
            ColorScaleField { id: b; objectName: "B"; width: 340 }
            YesNoField { id: c; objectName: "C"; width: 340 }
            InputStackValidator { validators: [a.validator, b.validator, c.validator] }
            AnyInputStackValidator { validators: [a.validator, b.validator, c.validator] })");
    const auto marks = [&] { return QList{IsMarked("A"), IsMarked("B"), IsMarked("C")}; };
    // This call is also what marks all three fields; answering B then clears only its own mark.
    EXPECT_FALSE(app.First<AnyInputStackValidator>()->IsValid());
    app.Tap("B/Options/2");
    EXPECT_EQ(marks(), QList({true, false, true}));
    // One answer satisfies this validator, and its verdict takes the marks off the unanswered
    // fields too. The stricter stack below puts them back on A and C.
    EXPECT_TRUE(app.First<AnyInputStackValidator>()->IsValid());
    EXPECT_EQ(marks(), QList({false, false, false}));
    EXPECT_FALSE(app.First<InputStackValidator>()->IsValid());
    EXPECT_EQ(marks(), QList({true, false, true}));
}

TEST_F(SurveyTest, AFlippedScaleStillFillsAndCountsFromItsFirstOption) {
    Show(R"(ColorScaleField { objectName: "Plain"; width: 340 }
            ColorScaleField { objectName: "Flipped"; width: 340; flipColors: true })");
    EXPECT_EQ(Picture(Find("Flipped/Options/1")).Color(), Picture(Find("Plain/Options/5")).Color());
    // The second tap replaces the first. Option 2 fills options 1 and 2 and leaves the other three
    // at half opacity, so flipping changes the colours but not the counting.
    app.Tap("Flipped/Options/4");
    app.Tap("Flipped/Options/2");
    QList<double> opacities;
    for (const Handle option : NamedChildrenOf(Find("Flipped/Options")))
        opacities << option.Get("colorOpacity").toDouble();
    EXPECT_EQ(opacities, QList({1.0, 1.0, 0.5, 0.5, 0.5}));
    EXPECT_EQ(app.Get<DataPoint>("Flipped")->Value(), "2");
}
