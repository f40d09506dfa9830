// How quick the study editor is at the size of a real study. Each time runs from the request to the swap of
// a frame that holds every row in view, includes the backend's answer, and is the worst of several runs; a
// study with many teams gives its longest stall and the memory in use, beside the same study without teams.
#include "core/api/APIDelegate.h"
#include "core/api/BaseUrls.h"
#include "core/api/Researchers.h"
#include "core/session/Session.h"
#include "core/session/StudySession.h"
#include "platform/controls/Controls.h"
#include "tools/bench/Bench.h"
#include "tools/bench/LiveApp.h"
#include "tools/devbackend/AppSettings.h"
#include "tools/devbackend/Backend.h"
#include "tools/devbackend/Sample.h"

#include <QTemporaryDir>

namespace {

using namespace Bench;

constexpr int SESSIONS = 200, PAGE = 80, RUNS = 5;
constexpr int TEAMS = 1000, TEAM_SIZE = 5;

Json ScheduleOf(int sessions) {
    const Json session =
        Json::parse(R"({"trainings": [{"title": "Breathe", "sessionMinutes": 10}, {"title": "Reflect"}]})");
    return {{"trainingGroups", {{"items", std::vector(sessions, session)}}}};
}

Routine NoteLongestGap(double* longest) {
    for (double last = Now();;) {
        co_await NextFrame();
        *longest = std::max(*longest, Now() - last);
        last = Now();
    }
}

/// The app, logged in to a backend of its own.
struct Editor : LiveApp {
    Editor() {
        for (const char* setting : API::BaseUrls::SETTINGS)
            settings.Override(setting, backend.BaseUrl());
        sample.AddTo(backend);
        Start();
        auto* login = SessionService<ResearcherSession>();
        const auto loggedIn = [&](const Failure&, const Json& answer) {
            login->Cache(sample.researcher, answer);
        };
        SessionService<API::Researchers>()->Login(sample.researcher, sample.researcherPassword,
                                                  {login, loggedIn});
        WaitFor([&] { return !login->uid.isEmpty(); });
    }

    DevBackend::Options BackendOptions() const {
        DevBackend::Options options = DevBackend::OptionsFromSettings(folder.path());
        options.port = 0;
        return options;
    }

    /// The milliseconds from `request` until `rows` has `count` new rows and they are on the screen.
    double TimeToRows(const QString& rows, int count, const std::function<void()>& request) {
        // Looked up once: a search of the whole scene at every turn of the wait would be timed with the rows.
        QPointer<QQuickItem> list;
        const auto current = [&] {
            if (!list)
                list = TryFind(rows);
            return list ? ChildrenOf(list) : QList<QQuickItem*>();
        };
        const QPointer<QQuickItem> old = current().value(0);
        return TimeToScreen([&] {
            request();
            WaitFor([&] { return current().size() == count && current().first() != old; });
            stage.Step(); // builds those in view
        });
    }

    double Open(const QString& sid, int sessions) {
        Load("ResearcherPortal");
        Idle(1);
        SessionService<StudySession>()->selected = sid;
        return TimeToRows("Study/Trainings/Rows", sessions, [&] { stage.LoadScene("ResearcherStudy"); });
    }

    void Click(const QString& path) { QMetaObject::invokeMethod(Find(path), "clicked"); }

    void ShowTab(const QString& name) {
        Click("Sections/Tabs/Editor." + name);
        Idle(1);
    }

    QTemporaryDir folder;
    DevBackend::Backend backend{BackendOptions()};
    DevBackend::Sample sample;
};

void MeasureSchedule(Editor& app) {
    app.backend.studies.Create("long.study", DevBackend::AsDefault(ScheduleOf(SESSIONS)),
                               app.sample.researcher);
    app.backend.studies.Create("short.study", DevBackend::AsDefault(ScheduleOf(1)), app.sample.researcher);
    double opening = 0, duplicating = 0;
    for (int run = 0; run < RUNS; ++run) {
        opening = std::max(opening, app.Open("long.study", SESSIONS));
        app.Open("short.study", 1);
        app.ShowTab("Training");
        app.Click("TrainingGroup/Duplicate");
        TextInput(Find("DuplicateTrainingGroupsDialog/DialogBg/Panel/InputSizer/Input"))
            .SetText(ToText(SESSIONS - 1));
        Idle(0.5);
        const auto confirm = [&] { app.Click("DuplicateTrainingGroupsDialog/DialogBg/Panel/Ok"); };
        duplicating = std::max(duplicating, app.TimeToRows("Study/Trainings/Rows", SESSIONS, confirm));
    }
    Print("editor_open_ms", opening);
    Print("editor_duplicate_ms", duplicating);
    Print("editor_200_sessions_ms", std::max(opening, duplicating));
}

void MeasureParticipants(Editor& app) {
    for (qsizetype count = app.sample.pids.size(); count < 2 * PAGE; ++count)
        app.backend.roster.AddLogin(app.sample.sid, app.sample.site, app.sample.participantPassword);
    app.Open(app.sample.sid, 2);
    app.ShowTab("Participants");
    double paging = 0;
    for (int run = 0; run < RUNS; ++run) {
        // A window full of rows is the most there is to build.
        const ScrollView page = Find("Study/Participants")->parentItem()->parentItem()->parentItem();
        page.ScrollTo({0, 2000});
        Idle(0.5);
        const auto turn = [&] { app.Click(run % 2 ? "Online/Pagination/Prev" : "Online/Pagination/Next"); };
        paging = std::max(paging, app.TimeToRows("Online/Rows", PAGE, turn));
    }
    Print("participants_page_ms", paging);
}

/// A study of `TEAMS * TEAM_SIZE` participants, in teams of `TEAM_SIZE` when `teams` is set.
QString AddTeamsStudy(Editor& app, bool teams) {
    const QString sid = teams ? "teams.study" : "loners.study";
    app.backend.studies.Create(sid, DevBackend::AsDefault(ScheduleOf(1)), app.sample.researcher);
    QStringList pids;
    for (int count = 0; count < TEAMS * TEAM_SIZE; ++count)
        pids << app.backend.roster.AddLogin(sid, app.sample.site, app.sample.participantPassword);
    const QDateTime first(QDate(2025, 1, 1), QTime(9, 0), Qt::UTC);
    for (int team = 0; teams && team < TEAMS; ++team)
        app.backend.teams.Save(sid, first.addSecs(team).toString(Qt::ISODate),
                               pids.mid(team * TEAM_SIZE, TEAM_SIZE));
    return sid;
}

/// The longest gap between two turns of the loop from the request to open the study until its teams and its
/// first page of participants are in, and its team tab has been shown and left idle; then the memory in use.
void MeasureTeams(Editor& app, bool teams) {
    const QString sid = AddTeamsStudy(app, teams);
    app.Load("ResearcherPortal");
    Idle(1);
    SessionService<StudySession>()->selected = sid;
    double longest = 0;
    RoutineHandle watch = Loop::Get().Start(&app.stage, NoteLongestGap(&longest));
    app.stage.LoadScene("ResearcherStudy");
    const auto count = [](const QString& rows) { return TryFind(rows) ? ChildrenOf(Find(rows)).size() : -1; };
    WaitFor([&] {
        return TryFind("Study/Teams/Content") && IsActiveInScene(Find("Study/Teams/Content")) &&
               count("Study/Teams/Content/Rows") == (teams ? TEAMS : 0) && count("Online/Rows") == PAGE;
    });
    app.ShowTab("Teams");
    Idle(1);
    watch.Stop();
    const char* name = teams ? "editor_1000_teams" : "editor_no_teams";
    Print((name + QString("_stall_ms")).toUtf8(), longest * 1000);
    Print((name + QString("_rss_mb")).toUtf8(), Megabytes("VmRSS"));
}

const bool added = AddGroup("editor", [] {
    Editor app;
    MeasureSchedule(app);
    MeasureParticipants(app);
    MeasureTeams(app, false);
    MeasureTeams(app, true);
    app.driver.reset();
});

} // namespace
