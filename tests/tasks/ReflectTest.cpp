/*
 * Runs the question-and-board task for participants of a study, with a simulated backend that can
 * be made to fail. An answer goes from the text box to the board, the summary row, the markers and
 * the progress record, and the tests follow it through each of these. They also cover what happens
 * when a step fails, when the board is unreachable, and when the participant skips. A session is
 * opened with Open and closed with Finish, which returns to the portal so that the next can be
 * opened.
 */
#include "platform/records/Nrbf.h"
#include "tasks/trainings/reflect/MessageUI.h"
#include "tasks/trainings/reflect/ReflectQuestionBuckets.h"
#include "tests/support/FullDisk.h"
#include "tests/support/StudyTaskTest.h"

#include <QQuickTextDocument>
#include <QTextBlock>
#include <QTextDocument>

using testing::ElementsAre;

namespace {

struct ReflectTest : StudyTaskTest {
    void Open() {
        OpenNextTask();
        app.Advance(500ms);
    }
    // Leaves the task where the submission took it: back at the portal, or still on the page after
    // a refusal or a failed post.
    void Submit(const QString& answer) {
        app.Type("Answer", answer);
        app.Tap("Submit");
        app.Advance(500ms);
    }
    // An empty answer means Skip, whatever is in the box. Waiting for the portal makes this fail
    // if the block does not end.
    void Finish(const QString& answer) {
        answer.isEmpty() ? app.Tap("Skip") : Submit(answer);
        app.WaitForScene("TrainingPortal");
    }
    /// The summary's rows without their time stamps.
    QStringList Rows(int session = 1) const {
        QStringList rows;
        for (const QStringList& cells :
             player.SummaryRows(Format("*_{0}_reflect_*_trial_summary.csv", session)))
            rows << cells.first(cells.size() - 1).join(", ");
        return rows;
    }
    // One entry for each recorded session, in order; a skipped session gives an empty string.
    QStringList Answered() const {
        QStringList questions;
        for (const auto& record : Records())
            questions << record.reflect;
        return questions;
    }
    // The marks are formats laid over the text and not part of it, so they are read from the
    // layout. Only the first block is looked at, which means that the answer must be a single
    // line.
    QStringList MarkedWords() const {
        const QTextBlock block = Find("Answer")
                                     ->property("textDocument")
                                     .value<QQuickTextDocument*>()
                                     ->textDocument()
                                     ->firstBlock();
        QStringList words;
        for (const auto& range : block.layout()->formats())
            if (range.format.fontWeight() == QFont::Bold)
                words << block.text().mid(range.start, range.length);
        return words;
    }
};

} // namespace

TEST_F(ReflectTest, TwoOfATeamPostReadLikeAndReport) {
    Enrol("Reflect", {.sessionsLeft = 30});
    backend.SetDisplayName(pids[0], "Maya");
    Open();
    app.Screenshot("reflect-empty");
    EXPECT_EQ(app.TextOf("Author"), "Posting as Maya");
    // Markup, quotes and a line break each test a different step: the summary doubles the quotes
    // and writes the break as \n, while the board must show the tags as plain text.
    const QString answer = "My <b>dog</b>, who said \"woof\"\n<img src=\"x.png\">";
    Finish(answer);
    EXPECT_THAT(Rows(),
                ElementsAre(R"(1, 1, "My <b>dog</b>, who said ""woof""\n<img src=""x.png"">", 0, 0)"));
    EXPECT_THAT(Answered(), ElementsAre("RQSmile"));
    // The answer's own text file is only a safeguard and is gone once the post has succeeded.
    EXPECT_TRUE(app.List("user", "*.txt").isEmpty());

    backend.AddPost(pids[1], "RQSmile", "My neighbour's little boy waved at every bus that went by.");
    backend.LogInParticipant(pids[1]);
    Open();
    EXPECT_EQ(app.TextOf("RQSmile/Post/By"), "Maya");
    EXPECT_EQ(app.TextOf("RQSmile/Post/Text"), answer);
    EXPECT_EQ(Find("RQSmile/Post/Text")->property("textFormat").toInt(), Qt::PlainText);
    app.Tap("RQSmile/Post/Like");
    app.Advance(1s);
    EXPECT_EQ(app.TextOf("RQSmile/Post/LikedBy"), "Liked by you");
    EXPECT_EQ(backend.TopicsOf(pids[0])[0]["messages"][0]["likedBy"]["values"], Json::array({pids[1]}));
    app.Screenshot("reflect-board");

    backend.Fail("POST /messagegrouptopics");
    app.Tap("RQSmile/Post/Report");
    app.Advance(500ms);
    // The suggested reason is selected, so typing replaces it.
    EXPECT_TRUE(TextInput(Find("Reason")).IsSelected());
    app.Type("Reason", "Not about smiling");
    const QString ok = "ReportPost/DialogBg/Panel/Ok";
    app.Tap(ok);
    app.Advance(500ms);
    EXPECT_TRUE(app.IsShown("ReportPost/DialogBg/Panel/Error"));
    app.Screenshot("reflect-report-failed");
    backend.Heal();
    // Two taps in a row on the same dialog must send one report, which the count below confirms.
    app.Tap(ok);
    app.Tap(ok);
    app.Advance(2s);
    EXPECT_FALSE(app.IsShown("ReportPost"));
    EXPECT_TRUE(app.ShowsText("report was sent"));
    ASSERT_EQ(backend.Reports().size(), 1);
    const Json report = backend.Reports()[0];
    EXPECT_EQ(report["topic"], "What%20made%20you%20smile%20today%3F");
    EXPECT_EQ(report["reason"], "Not about smiling");
    EXPECT_EQ(report["reportedBy"], Json(pids[1]));
    EXPECT_EQ(report["message"]["response"], Json(answer));
}

TEST_F(ReflectTest, TheLateAnswerToOneReportDoesNotConfirmAnother) {
    Enrol("Reflect");
    for (const char* topic : {"RQSmile", "RQMoment"})
        backend.AddPost(pids[1], topic, "Something rude");
    Open();
    app.Tap("RQSmile/Post/Report");
    app.Advance(500ms);
    app.Tap("ReportPost/DialogBg/Panel/Ok");
    // As after Cancel on a slow network; here the answer would come before the dialog had faded.
    QMetaObject::invokeMethod(Find("RQMoment/Post/Report"), "clicked");
    app.Advance(2s);
    // The dialog now stands for the RQMoment post. The answer to the RQSmile report must neither
    // close it nor show its confirmation.
    EXPECT_TRUE(app.IsShown("ReportPost"));
    EXPECT_FALSE(app.ShowsText("report was sent"));
}

TEST_F(ReflectTest, UnwantedWordsAreMarkedAndOnlyTypingIsTimed) {
    Enrol("Reflect");
    Open();
    app.Type("Answer", " ");
    // A lone space does not count as an answer.
    EXPECT_FALSE(Button(Find("Submit")).IsInteractable());
    app.Advance(100ms);
    app.Type("Answer", "A classy day, no sh1t");
    app.Advance(4s);
    app.Tap("Submit");
    app.Advance(1s);
    // Only the whole word is marked: "classy" has an unwanted word inside it and is left alone.
    EXPECT_THAT(MarkedWords(), ElementsAre("sh1t"));
    EXPECT_EQ(app.TextOf("Answer"), "A classy day, no sh1t");
    EXPECT_EQ(backend.CountCalls("POST /messagegrouptopics"), 0);
    app.Screenshot("reflect-unwanted");

    // Nine key presses take away ", no sh1t" and leave "A classy day".
    for (int i = 0; i < 9; ++i) {
        app.Press(Qt::Key_Backspace);
        app.Advance(200ms);
    }
    EXPECT_TRUE(MarkedWords().isEmpty());
    app.Tap("Submit");
    app.WaitForScene("TrainingPortal");
    // The first time runs from the first change of the text to the last: 100 ms to the second
    // typing, 5000 to the first Backspace, then 8 steps of 200, in all 6700. The 5000 equals the
    // longest gap between two changes. The wait after the last Backspace is not in either.
    EXPECT_THAT(player.Codes(), ElementsAre(10200, 1, 1, 6700, 5000, 10201));
    EXPECT_THAT(Rows(), ElementsAre("1, 1, A classy day, 6700, 5000"));
}

TEST_F(ReflectTest, AfterAFailedPostARetryOrASkipEndsTheBlockOnce) {
    Enrol("Reflect", {.sessionsLeft = 30});
    backend.Fail("POST /messagegrouptopics");
    Open();
    Submit("Lost in the post");
    app.Screenshot("reflect-post-failed");
    Finish({});
    // A skip gives -1 for both times, even though an answer was typed and its post tried.
    EXPECT_THAT(player.Codes(), ElementsAre(10200, 1, 1, -1, -1, 10201));
    EXPECT_THAT(Rows(1), ElementsAre("1, 1, Lost in the post, -1, -1")) << "from the file that the post left";
    EXPECT_TRUE(app.List("user", "*.txt").isEmpty());

    Open();
    Submit("First try");
    backend.Heal();
    Finish("Second try");
    // 500 ms lie between typing the first try and the second, so the clock runs on through the
    // failed post.
    EXPECT_THAT(player.Codes(), ElementsAre(10200, 2, 1, 500, 500, 10201));
    EXPECT_THAT(Rows(2), ElementsAre("2, 1, Second try, 500, 500"));
    EXPECT_THAT(Answered(), ElementsAre("RQSmile", "RQSmile")) << "the skip left text in the box";
    // Neither the lost answer of the first session nor the first try reached the board.
    EXPECT_EQ(backend.TopicsOf(pids[0])[0]["messages"].size(), 1);
}

TEST_F(ReflectTest, AQuestionCannotBeSkippedInAllOfItsSessions) {
    // Twenty sessions give each question two, so a question skipped in its first session must be
    // answered in its second.
    Enrol("Reflect", {.sessionsLeft = 20});
    // The first question is skipped and then forced. The second is skipped with text in the box, which counts
    // as an answer, so that it may be skipped again.
    struct Visit {
        bool maySkip;
        const char* typed;
        bool skips;
    };
    for (const auto [maySkip, typed, skips] :
         {Visit{true, "", true}, {false, "a", false}, {true, "Not sent", true}, {true, "", true}}) {
        Open();
        ASSERT_EQ(app.IsShown("Skip"), maySkip);
        // Finish taps Skip for an empty answer and types nothing, so text that is to be left in
        // the box has to go in beforehand.
        if (skips && *typed)
            app.Type("Answer", typed);
        Finish(skips ? "" : typed);
    }
    EXPECT_THAT(Answered(), ElementsAre("", "RQSmile", "RQGratitude", ""));
    QByteArray sent; // a skipped session's reflect is stored as the empty text it is sent as, not as null
    for (const auto& record : ResourceStore::ProgressOf(Pid()))
        sent += Nrbf::ToBytes(record);
    EXPECT_EQ(app.Read("system/pr" + Pid()), sent);
    // The row of the third session, on question 2, leaves the text empty: what was typed was never
    // submitted.
    EXPECT_THAT(Rows(3), ElementsAre("3, 2, , -1, -1"));

    // 35 sessions over 10 questions give 3 each, and the last question takes the remainder.
    // Session 26, counted from 0, falls to 26 / 3 = 8; question 9 has sessions 27 to 34, the end
    // of the range being exclusive.
    const ReflectQuestionBuckets uneven(10, 35);
    EXPECT_EQ(uneven.ForSession(26), 8);
    EXPECT_EQ(uneven.ForSession(34), 9);
    EXPECT_EQ(uneven.SessionIndexRangeIn(9), std::pair(27, 35));
}

TEST_F(ReflectTest, WithoutTheBoardOnlySkipOrHomeRemain) {
    Enrol("Reflect", {.sessionsLeft = 20});
    app.device.online = false;
    Open();
    EXPECT_TRUE(app.ShowsText("You are offline"));
    EXPECT_FALSE(app.IsShown("Answer"));
    app.Screenshot("reflect-offline");
    player.PlayTask();

    app.device.online = true;
    backend.Fail("/messagegrouptopics");
    Open();
    EXPECT_FALSE(app.IsShown("Answer"));
    player.PlayTask();
    // No 10201 this time: the question was already skipped in the first session, so Home is the
    // only way out and the block stays unfinished. That is also why only one session is recorded.
    EXPECT_THAT(player.Codes(), ElementsAre(10200, 2, 1));
    EXPECT_THAT(Answered(), ElementsAre(""));
}

TEST_F(ReflectTest, OnAResearchersDeviceTheBoardIsAFile) {
    Enrol("Reflect", {.onDevice = true});
    // With the board kept in a local file, being offline must make no difference.
    app.device.online = false;
    app.Write("system/reflect_cache_someone_else.bin", "theirs");
    // A damaged file must not stop the task; the sessions below start a fresh board in its place.
    app.Write("system/reflect_cache_lab1_mystudy.bin", "damaged");
    Open();
    Finish("  Kept here ");
    Open();
    player.PlayTask();
    Open();
    EXPECT_EQ(app.TextOf("RQSmile/Post/Text"), "Kept here");
    EXPECT_TRUE(app.IsShown("RQGratitude/Post"));
    // The file of another study has been removed, and only this study's is left.
    EXPECT_THAT(app.List("system", "reflect_cache_*"), ElementsAre("reflect_cache_lab1_mystudy.bin"));

    // The answer file is small enough to be written, but its summary line is not.
    const FullDisk full(40);
    Submit("Only copy");
    app.Advance(5s);
    EXPECT_TRUE(app.IsShown("LostData"));
    // With the summary line lost, the text file is kept, as it alone still holds the answer.
    EXPECT_EQ(app.Read("user/lab1_mystudy_3_reflect_2.txt"), "Only copy");
}

TEST_F(ReflectTest, TheDemoParticipantCanPlayOnlineAndOffline) {
    backend.LogInAccounts();
    for (const bool online : {true, false}) {
        app.device.online = online;
        player.Open("Reflect");
        player.PlayTask();
    }
    EXPECT_EQ(player.Codes().count(10201), 2);
    // A skipped visit marks -1 twice, once for each time, so exactly one of the two visits was
    // skipped and the other posted.
    EXPECT_EQ(player.Codes().count(-1), 2);
}

TEST(ReflectPost, TellsItsAgeAndWhoLikesIt) {
    TestApp app;
    // Ages are cut down to whole units, so 26 h is one day, and a post from the future counts as 0
    // s. Eight days back is given as a date, which gains its year when that is not the current
    // one.
    const std::pair<std::chrono::seconds, QString> ages[] = {{30s, "30s"},
                                                             {-5min, "0s"},
                                                             {59min, "59m"},
                                                             {23h, "23h"},
                                                             {26h, "1d"},
                                                             {8 * 24h, "Feb 25"},
                                                             {70 * 24h, "Dec 25, 2024"}};
    for (const auto& [age, text] : ages)
        EXPECT_EQ(MessageUI::Age(app.clock.Wall().addSecs(-age.count()).toUTC().toString(Qt::ISODate)), text);
    // A time that cannot be parsed gives an empty text.
    EXPECT_EQ(MessageUI::Age("yesterday"), "");

    EXPECT_EQ(MessageUI::LikesLine({}, "a"), "");
    // The reader comes last, as "you", wherever their id stands in the list.
    EXPECT_EQ(MessageUI::LikesLine({"a", "b"}, "a"), "Liked by b,you");
    EXPECT_EQ(MessageUI::LikesLine({"b", "c"}, "a"), "Liked by b,c");
}
