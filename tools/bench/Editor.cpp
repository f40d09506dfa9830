// How quick the study editor is at the size of a real study. Each figure runs from the request to the swap of
// a frame that holds every row in view, includes the backend's answer, and is the worst of several runs.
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

Json ScheduleOf(int sessions) {
    const Json session =
        Json::parse(R"({"trainings": [{"title": "Breathe", "sessionMinutes": 10}, {"title": "Reflect"}]})");
    return {{"trainingGroups", {{"items", std::vector(sessions, session)}}}};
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
        const auto current = [&] { return TryFind(rows) ? ChildrenOf(Find(rows)) : QList<QQuickItem*>(); };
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

const bool added = AddGroup("editor", [] {
    Editor app;
    MeasureSchedule(app);
    MeasureParticipants(app);
    app.driver.reset();
});

} // namespace
