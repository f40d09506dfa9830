// One participant's session, from the first start of the app to the files on the backend.
#include "core/sync/ResourceStore.h"
#include "tests/support/ParticipantSteps.h"
#include "tests/support/TestBackend.h"

namespace {

constexpr int PRACTICE_TRIALS = 4, TRIALS_PER_BLOCK = 48, TRIALS = PRACTICE_TRIALS + 2 * TRIALS_PER_BLOCK;

constexpr auto SCHEDULE = R"({"name": "Default", "assessmentGroups": [
    {"title": "First", "assessments": [{"title": "Middle Fish"}]},
    {"title": "Second", "timelock": {"hours": 20, "minutes": 0}, "assessments": [{"title": "Middle Fish II"}]}
]})";

struct SessionJourney : testing::Test {
    void StartAndLogIn() {
        steps.StartApp();
        steps.LogIn(pid, backend.password);
    }

    void FillInFormsAndPlay() {
        steps.FillInBiography("Ada", "Byron");
        steps.FillInSettings();
        // Mistakes after the practice only, and never the same speed twice in a row.
        steps.player.isRight = [this](int answer) {
            steps.player.responseTime = 150ms + answer * 37 % 800 * 1ms;
            steps.player.usesKeyboard = answer % 2;
            return answer < PRACTICE_TRIALS || answer % 5 != 0;
        };
        steps.PlaySession();
    }

    /// The first cells of each line of the one uploaded file whose name matches, without its header.
    QStringList Uploaded(const QString& pattern, int cells) const {
        const QStringList names = backend.Files(pid).filter(QRegularExpression(pattern));
        EXPECT_EQ(names.size(), 1) << pattern;
        QStringList lines = QString(backend.File(pid, names.value(0))).split('\n', Qt::SkipEmptyParts).mid(1);
        for (QString& line : lines)
            line = line.section(", ", 0, cells - 1);
        return lines;
    }

    void ExpectTheBackendToHoldWhatWasPlayed() const {
        ASSERT_EQ(steps.player.answers.size(), TRIALS);
        QStringList markers, rows;
        const auto mark = [&](std::initializer_list<int> codes) {
            for (const int code : codes)
                markers << ToText(code);
        };
        auto answer = steps.player.answers.cbegin();
        for (int block = 0; block <= 2; ++block) {
            mark({2000 + block});
            for (int trial = 1; trial <= (block == 0 ? PRACTICE_TRIALS : TRIALS_PER_BLOCK); ++trial) {
                const int stimulus = answer->stimulus, responseTime = answer->responseTime;
                const bool accurate = answer->accurate;
                ++answer;
                const bool answeredLeft = ((stimulus - 1) % 4 < 2) == accurate;
                mark({10, stimulus, 99, 88, 1100, answeredLeft ? 12 : 13, accurate ? 14 : 15});
                rows << Format("{0}, {1}, {2}, {3}, {4}", block, trial, stimulus, int(accurate),
                               responseTime);
            }
            mark({201});
        }
        EXPECT_EQ(Uploaded(R"(^lab1_mystudy_1_middlefish_\d{14}\.csv$)", 1).join(' '), markers.join(' '));
        EXPECT_EQ(Uploaded(R"(^lab1_mystudy_1_middlefish_\d{14}_trial_summary\.csv$)", 5), rows);

        const Json progress = backend.ProgressOf(pid);
        for (int block = 0; block <= 2; ++block) {
            EXPECT_EQ(progress.at(block)["task"], "MiddleFish");
            EXPECT_EQ(progress.at(block)["block"], block);
        }
        EXPECT_EQ(backend.BioOf(pid)["lastName"], "Byron");
        EXPECT_EQ(app.List("user"), QStringList());
    }

    TestApp app;
    TestBackend backend;
    ParticipantSteps steps{app};
    const QString pid = backend.AddStudy("my.study", Json::parse(SCHEDULE)).first();
};

} // namespace

TEST_F(SessionJourney, TheUploadHoldsWhatWasPlayedAndTheTimeLockFollows) {
    StartAndLogIn();
    FillInFormsAndPlay();
    app.Screenshot("complete");
    ExpectTheBackendToHoldWhatWasPlayed();
    EXPECT_EQ(backend.ProgressOf(pid).size(), 3);
    EXPECT_NE(backend.ParticipantOf(pid)["lastLogoutTime"], "");

    steps.LeaveSession();
    app.Tap("ContinueAs");
    steps.Settle();
    app.Screenshot("login-time-lock");
    EXPECT_EQ(app.TextOf("ResponseError").simplified(),
              "It's too early for your next session. It opens in 0 d 19 h 59 min.");

    app.clock.Advance(19h);
    steps.StartApp();
    steps.LogIn(pid, backend.password);
    EXPECT_TRUE(app.ShowsText("too early"));
    app.clock.Advance(1h);
    steps.StartApp();
    EXPECT_EQ(steps.OpenTasks(), QStringList{"Middle Fish II"});
}

TEST_F(SessionJourney, ASessionPlayedOfflineGoesUpWithTheNextUpload) {
    StartAndLogIn();
    app.device.online = false;
    backend.calls.clear();
    steps.StartApp();
    FillInFormsAndPlay();
    EXPECT_EQ(backend.calls, QStringList());
    EXPECT_EQ(app.List("user").size(), 2);

    app.clock.Advance(24h);
    app.device.online = true;
    steps.StartApp();
    steps.LogOut();
    ExpectTheBackendToHoldWhatWasPlayed();
}

TEST_F(SessionJourney, AnotherSpellingOfTheIdKeepsWhatWasPlayedOffline) {
    StartAndLogIn();
    app.device.online = false;
    steps.StartApp();
    FillInFormsAndPlay();
    steps.LeaveSession();

    app.clock.Advance(24h);
    app.device.online = true;
    steps.LogIn("LAB1@My.Study", backend.password);
    EXPECT_EQ(steps.OpenTasks(), QStringList{"Middle Fish II"});
    EXPECT_EQ(app.List("system", "p*"), QStringList({"pb" + pid, "p" + pid, "pr" + pid}));
    EXPECT_EQ(ResourceStore::ProgressOf(pid).size(), 3);
    steps.LogOut();
    ExpectTheBackendToHoldWhatWasPlayed();
    EXPECT_EQ(backend.ProgressOf(pid).size(), 3);
}
