/*
 * Checks the progress summary of a team: whose records count, how large each share is, and when
 * the cached statistics are used in place of the backend's. AddTeam uploads a number of finished
 * tasks for each member, and Shares opens the chart and turns it into one line of text to compare.
 * A share is a percentage of the tasks of all counted members, at 20 tasks each, while the session
 * figures divide tasks by two. AddTeam has to come before Enter, since the login needs the study
 * and its participants.
 */
#include "participant/team/ParticipantProgressSummaryChart.h"
#include "tests/participant/ParticipantFixture.h"
#include "ui/progress/ProgressBar.h"

namespace {

struct TeamTest : ParticipantFixture {
    /// A team in a study of ten sessions of two tasks, each member with that many tasks uploaded.
    void AddTeam(const QList<int>& tasksDone) {
        pids = AddStudy(std::vector(10, Group({"Rest", "Rest"})), int(tasksDone.size()));
        backend.AddTeam(pids);
        for (int i = 0; i < pids.size(); ++i)
            backend.SetProgress(pids[i], std::vector(tasksDone[i], Records::ToJson(Block("Rest", 1))));
    }
    /// Opens the chart, and gives each share as "name value".
    QString Shares(const QString& screenshot = {}) {
        app.Advance(3s);
        app.Tap("ProgressSummary");
        app.Advance(500ms);
        if (!screenshot.isEmpty())
            app.Screenshot(screenshot);
        QStringList shares;
        for (const QVariant& entry : Handle(Find("TeamChart")).Get("series").toList()) {
            const QVariantMap share = entry.toMap();
            // Four significant digits, so that a third of 50 reads 16.67.
            shares << share["name"].toString() + ' ' + QString::number(share["value"].toDouble(), 'g', 4);
        }
        // Read before the dialog is closed, as the chart is hidden afterwards.
        const bool shown = app.IsShown("TeamChart");
        app.Tap("TeamDialog/DialogBg/Panel/Close");
        app.Advance(500ms);
        return shown ? shares.join(", ") : "no chart";
    }

    // The first one is the fixture's own pid, so Enter and Finish without a login act for the
    // first member.
    QStringList pids;
};

} // namespace

TEST_F(TeamTest, TwoMembersEachSeeTheOthersProgress) {
    AddTeam({0, 0});
    backend.SetDisplayName(pids[1], "Grace");
    Enter();
    for (int i = 0; i < 5; ++i)
        Finish("Rest", 1);
    Reopen();
    // Two members have 2 x 20 = 40 tasks, and 5 of them make 12.5 %. For lab1 alone they are 5 / 2
    // = 2.5 of 10 sessions, or 25 % on the bar.
    EXPECT_EQ(Shares(), "lab1 12.5, Grace 0, pending 87.5") << "the device's records count before an upload";
    EXPECT_EQ(Handle(Find("SessionXofN")).Get("args").toStringList(), QStringList({"2.5", "10"}));
    EXPECT_EQ(app.TextOf("SessionXofN"), "Sessions done: 2.5 of 10");
    EXPECT_EQ(GetComponentsInTree<ProgressBar>(Find("ProgressSummary")).first()->Progress(), 25);
    app.Screenshot("portal-team");
    app.First<ParticipantProgressSummaryChart>()->RenderProgressBar(
        {}); // as for someone not in the statistics
    EXPECT_EQ(app.TextOf("SessionXofN"), "Sessions done: 0 of 0");
    app.Screenshot("portal-no-statistics");
    steps.LogOut();

    app.device.Become("second-device");
    Enter(pids[1]);
    EXPECT_EQ(Shares("team-2"), "lab1 12.5, Grace 0, pending 87.5");
    // Finish records for the fixture's pid only, so the second member's block is stored directly.
    // The logout uploads it, and 1 of 40 tasks adds 2.5 % on the third device.
    ResourceStore::SerializeParticipantProgressBlockEndItem(pids[1], Block("Rest", 1));
    steps.LogOut();

    app.device.Become("third-device");
    Enter();
    EXPECT_EQ(Shares(), "lab1 12.5, Grace 2.5, pending 85");
}

TEST_F(TeamTest, AMemberWhoseRecordsCannotBeReplayedIsLeftOut) {
    // The study has 20 tasks, so 21 records cannot be replayed. The other three share 60: 10, 4
    // and 16 tasks make 30, which is half of them and 15 of 30 sessions.
    AddTeam({10, 4, 21, 16});
    Enter();
    EXPECT_EQ(Shares("team-3"), "lab1 16.67, lab2 6.667, lab4 26.67, pending 50");
    EXPECT_EQ(app.TextOf("TeamChart/Content/GridRect"), "15 of 30\nteam sessions");
    EXPECT_TRUE(app.log.Contains("lab3@my.study is left out"));
}

TEST_F(TeamTest, TheCacheServesOfflineAndIsRefreshedOncePerRun) {
    AddTeam({2, 4});
    Enter();
    backend.SetProgress(pids[1], Json::array());
    // The backend's change stays unseen, as this run has already fetched the statistics.
    Reopen();
    EXPECT_EQ(Shares(), "lab1 5, lab2 10, pending 85");

    app.device.online = false;
    steps.StartApp();
    EXPECT_EQ(Shares(), "lab1 5, lab2 10, pending 85");
    app.device.online = true;
    steps.StartApp();
    EXPECT_EQ(Shares(), "lab1 5, lab2 0, pending 95");

    // With neither a readable cache nor a network the chart is left out, but the participant's own
    // 2 tasks still count as 1 session.
    app.Write("system/teamprogress_my.study.dat", "a cache that cannot be read");
    app.device.online = false;
    steps.StartApp();
    EXPECT_EQ(Shares("team-none"), "no chart");
    EXPECT_EQ(app.TextOf("SessionXofN"), "Sessions done: 1 of 10");
}

TEST_F(TeamTest, SomeoneOfAnotherTeamDoesNotSeeTheCachedOne) {
    AddTeam({2, 4});
    // Belongs to the same study, and so to the same cache file, but was added after the team was
    // formed.
    const QString outsider = backend.AddLogins("my.study", "lab", 1).first();
    Enter();
    steps.LogOut();
    steps.Enter(outsider, backend.password);
    EXPECT_EQ(Shares(), "no chart");
}

TEST_F(TeamTest, EachOfTwentyMembersHasAColourAndALegendEntry) {
    QList<int> tasksDone;
    // The remainder runs from 0 to 15, giving 5 to 20 tasks. One more would exceed the study and
    // have the member left out.
    for (int i = 0; i < 20; ++i)
        tasksDone << 5 + i * 7 % 16;
    AddTeam(tasksDone);
    backend.SetDisplayName(pids[3], QString(20, 'W'));
    Enter();
    Shares("team-20");
    QList<QRgb> colours;
    // Shares has closed the dialog again, but the legend's items are still in the tree.
    for (const QQuickItem* item : TreeOf(Find("TeamChart/Legends"))) {
        if (item->inherits("QQuickRectangle"))
            colours << item->property("color").value<QColor>().rgb();
    }
    EXPECT_EQ(colours.size(), 20);
    EXPECT_EQ(QSet<QRgb>(colours.begin(), colours.end()).size(), 20);
}
