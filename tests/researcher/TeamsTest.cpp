/*
 * Checks how the editor forms, changes, exports and deletes teams of participants, and that rows
 * and backend stay in step when requests fail. The fixture adds logins before the editor opens,
 * and its helpers read a team's members or fill in the dialog that adds them. Teams carry an id
 * made from the wall clock, so some tests set the clock before they add one.
 */
#include "tests/researcher/EditorTest.h"

namespace {

const QString DIALOG = "AddParticipantsToGroupDialog";

struct Teams : EditorTest {
    Teams() { backend.AddLogins(backend.sid, "lab", 9); }

    void Open() {
        researcher.JumpToEditor(backend.sid);
        researcher.ShowTab("Teams");
    }
    QQuickItem* Team(int index, const QString& path) {
        return researcher.InRow("Teams/Content", index, path);
    }
    QString Members(int index) { return Chips(Team(index, "Items")).join(' ').remove('@' + backend.sid); }
    void Enter(const QString& numbers, const QString& button) {
        app.Type(DIALOG + "/DialogBg/Panel/Input", numbers);
        TapIn(DIALOG, button);
    }
};

} // namespace

TEST_F(Teams, MembersAreCheckedAndGoToOneTeamOnly) {
    Open();
    researcher.FormTeam("lab", "10, 3");
    researcher.FormTeam("lab", "4");
    // Members are ordered by number, not as text, which would put lab10 first.
    EXPECT_EQ(Members(1), "lab3 lab10");
    EXPECT_EQ(Members(2), "lab4");

    app.Tap(Team(2, "Items/Add Item"));
    // The valid 5 is taken although the other entries are refused, and it shows up in the final
    // list without being entered again. 007 is not read as 7 but looked up as lab007.
    Enter("5, x, 1, 007", "Done");
    EXPECT_EQ(app.TextOf(DIALOG + "/DialogBg/Panel/Error"), "Invalid ID format: x\n"
                                                            "IDs already in a group: lab1@sample.study\n"
                                                            "Non-existent IDs: lab007@sample.study.");
    app.Screenshot("editor-add-members");
    Enter("6", "Add");
    EXPECT_EQ(app.TextOf(DIALOG + "/DialogBg/Panel/Input"), "");
    // Add refuses an empty input, while Done with an empty input just finishes.
    TapIn(DIALOG, "Add");
    EXPECT_TRUE(Shows("AddParticipantsToGroupInputEmptyError"));
    TapIn(DIALOG, "Done");
    EXPECT_EQ(Members(2), "lab4 lab5 lab6");
    EXPECT_EQ(backend.TeamsOf(backend.sid)[2]["pids"]["values"].size(), 3);
    app.Screenshot("editor-teams");
}

TEST_F(Teams, TeamsOfOneSecondGetIdsOfTheirOwnAndEmptyOnesTakeNoNumber) {
    Open();
    researcher.AddSite("north"); // after the teams were read
    researcher.GenerateLogins(1);
    researcher.ShowTab("Teams");
    app.clock.SetWall(QDateTime({2025, 3, 5}, {10, 0, 59}));
    // This team stays empty and takes the id 10:00:59. The next one would get the same second, so
    // it moves on to 10:01:00, across the minute.
    app.Tap("Teams/Content/Add");
    researcher.FormTeam("north", "1");
    researcher.ExportTeams();
    EXPECT_EQ(backend.TeamsOf(backend.sid).size(), 3);
    const QString file = app.List("user", "sample_study_teams_*.csv").value(0);
    // The backend has 3 teams, but the empty one yields no line and no number, so the north team
    // is 2 and not 3.
    EXPECT_EQ(app.Read("user/" + file), "team#,gid,pid\n"
                                        "1,2025-01-01T09:00:00Z,lab1@sample.study\n"
                                        "1,2025-01-01T09:00:00Z,lab2@sample.study\n"
                                        "2,2025-03-05T10:01:00Z,north1@sample.study\n");
    EXPECT_TRUE(app.ShowsText(file));
}

TEST_F(Teams, ARefusedChangeIsShownAndUndone) {
    Open();
    backend.Fail("/messagegroups/");
    // Two removals are under way at once, and both must be undone, with the members back in their
    // order.
    app.Tap(Team(0, "Items/lab1@sample.study/Delete"));
    app.Tap(Team(0, "Items/lab2@sample.study/Delete"));
    researcher.Settle();
    EXPECT_TRUE(Shows("UnknownError"));
    EXPECT_EQ(Members(0), "lab1 lab2");

    app.Tap(Team(0, "Items/Add Item"));
    app.Choose(DIALOG + "/DialogBg/Panel/Sites", "lab");
    Enter("3", "Add");
    EXPECT_TRUE(app.IsShown(DIALOG + "/DialogBg/Panel/Error"));
    EXPECT_EQ(Members(0), "lab1 lab2");
    TapIn(DIALOG, "Done");

    app.clock.SetWall(QDateTime({2025, 3, 5}, {10, 0}));
    app.Tap("Teams/Content/Add");
    researcher.Settle();
    EXPECT_FALSE(app.IsShown("Teams/Spinner"));
    app.Tap(Team(0, "Header/Delete"));
    TapIn("ConfirmMessageGroupDeletionDialog", "Yes");
    EXPECT_TRUE(app.IsShown("ConfirmMessageGroupDeletionDialog/DialogBg/Panel/Error"));

    backend.Heal();
    // The dialog stayed open with its error, so the same button can try again.
    TapIn("ConfirmMessageGroupDeletionDialog", "Yes");
    // The clock goes back to the second of the failed team. Had that team kept its id, the new one
    // would get 10:00:01.
    app.clock.SetWall(QDateTime({2025, 3, 5}, {10, 0}));
    researcher.FormTeam("lab", "1");
    ASSERT_EQ(backend.TeamsOf(backend.sid).size(), 1);
    EXPECT_EQ(backend.TeamsOf(backend.sid)[0]["gid"],
              "2025-03-05T10:00:00Z"); // the failed team left no trace
}

TEST_F(Teams, ManyTeamsAreBuiltAsTheyComeIntoViewAndEachStaysEditable) {
    const QStringList pids = backend.AddLogins(backend.sid, "lab", 120);
    // 120 logins in pairs make 60 teams, and with the one already there 61, so the last has index
    // 60.
    for (int first = 0; first < pids.size(); first += 2)
        backend.AddTeam(pids.mid(first, 2));
    // Counts the rows that have their contents; the others are only placeholders in the list.
    const auto built = [&] {
        return std::ranges::count_if(researcher.Rows("Teams/Content"),
                                     [](QQuickItem* row) { return TryFindChild(row, "Items") != nullptr; });
    };
    Open();
    researcher.Settle();
    ASSERT_EQ(researcher.Rows("Teams/Content").size(), 61);
    const auto atOpening = built();
    EXPECT_GT(atOpening, 0);
    EXPECT_LT(atOpening, 20);

    const QString last = pids.last().section('@', 0, 0);
    // Reading the last row brings it into being, which the higher count below confirms.
    EXPECT_EQ(Members(-1), pids[118].section('@', 0, 0) + ' ' + last);
    EXPECT_GT(built(), atOpening);
    app.Tap(Team(-1, "Items/" + pids.last() + "/Delete"));
    researcher.Settle();
    EXPECT_EQ(backend.TeamsOf(backend.sid)[60]["pids"]["values"], Json::array({pids[118]}));
    app.Tap(Team(-1, "Items/Add Item"));
    app.Choose(DIALOG + "/DialogBg/Panel/Sites", "lab");
    // The dialog takes bare numbers for the chosen site, so the study id and the "lab" prefix are
    // cut off.
    Enter(pids.last().section('@', 0, 0).remove("lab"), "Done");
    EXPECT_EQ(Members(-1), pids[118].section('@', 0, 0) + ' ' + last);
    EXPECT_EQ(backend.TeamsOf(backend.sid)[60]["pids"]["values"].size(), 2);
}

TEST_F(Teams, AFailedReadingEndsTheWaitWithItsError) {
    // The fault is set before opening, so it hits the first reading of the teams.
    backend.Fail("/messagegroups");
    Open();
    EXPECT_TRUE(Shows("UnknownError"));
    EXPECT_FALSE(app.IsShown("Teams/Spinner") || app.IsShown("Teams/Content"));
}
