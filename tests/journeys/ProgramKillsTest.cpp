// SIGKILL for the shipped executable itself, in real time: twice in play, twice in an upload.
#include "core/sync/ResourceStore.h"
#include "tests/journeys/Ledger.h"
#include "tests/journeys/Program.h"
#include "tests/support/ParticipantSteps.h"
#include "ui/tiles/GameIcon.h"

#include <QTest>

namespace {

constexpr auto SCHEDULE = R"({"name": "Default", "assessmentGroups": [
    {"title": "Only", "assessments": [{"title": "Middle Fish II"}]}]})";

} // namespace

TEST(RealWindow, TheProgramOutlivesKillsInPlayAndUpload) {
    TestApp app; // it works the same data folder between the program's runs
    app.clock.SetWall(QDateTime::currentDateTime());
    // The program's address is built in; the test runs in a network of its own, where that port is free.
    TestBackend backend(QUrl(app.settings.Text("syncUrl")).port());
    const QString pid = backend.AddStudy("my.study", Json::parse(SCHEDULE)).first();
    Ledger ledger(app, backend);
    const QTemporaryDir home;
    ASSERT_TRUE(QFile::link(app.device.DataFolder(), home.filePath("Tolvane")));

    ParticipantSteps steps(app);
    app.Resize(TestApp::DESKTOP);
    steps.StartApp();
    steps.Enter(pid, backend.password);
    const QQuickItem* tile = app.First<GameIcon>()->Item();
    const QPoint middle = tile->mapToScene(tile->boundingRect().center()).toPoint();

    const auto kill = [&](Program& program) {
        program.Kill();
        EXPECT_EQ(program.Trouble(), QStringList());
        EXPECT_EQ(ledger.Audit({pid}), QStringList());
    };
    const auto markersLogged = [&] {
        qsizetype lines = 0;
        for (const QString& name : app.List("user", "*[0-9].csv"))
            lines += app.Read("user/" + name).count('\n') - 1;
        return lines;
    };
    // Input is lost on a screen that is still fading in, so it is given until it has its effect.
    const auto repeat = [](Program& program, const QStringList& input, const std::function<bool()>& done) {
        return program.WaitFor([&] {
            if (done())
                return true;
            Xdotool(input);
            QTest::qWait(200);
            return false;
        });
    };

    for (const int markers : {2, 6}) {
        const qsizetype goal = markersLogged() + markers;
        Program program(home.path());
        ASSERT_TRUE(program.WaitFor([&] { return program.HasLoaded("AssessmentPortal"); }));
        Program::Focus();
        ASSERT_TRUE(repeat(program,
                           {"search", "--name", "^Tolvane$", "mousemove", "--window", "%1",
                            ToText(middle.x()), ToText(middle.y()), "click", "1"},
                           [&] { return program.HasLoaded("MiddleFishII"); }));
        ASSERT_TRUE(repeat(program, {"key", "space", "Left"}, [&] { return markersLogged() >= goal; }));
        kill(program);
    }

    // The rest of the session would take minutes in real time. Offline, its files stay for the program to
    // send.
    app.device.online = false;
    steps.StartApp();
    steps.PlaySession();
    ASSERT_EQ(ledger.Audit({pid}), QStringList());
    ASSERT_EQ(ledger.Files(), 6);

    const auto logIn = [&](Program& program) {
        ASSERT_TRUE(program.WaitFor([&] { return program.HasLoaded("ParticipantLogin"); }));
        Program::Focus();
        Xdotool({"type", pid + '\t' + backend.password});
        Xdotool({"key", "Return"});
    };
    {
        Program program(home.path());
        ASSERT_TRUE(program.WaitFor([&] { return backend.CountCalls("PUT /storage") >= 2; }));
        kill(program);
    }
    {
        Program program(home.path());
        ASSERT_NO_FATAL_FAILURE(logIn(program));
        ASSERT_TRUE(program.WaitFor([&] { return app.List("user").size() <= 3; }));
        kill(program);
    }
    Program program(home.path());
    ASSERT_NO_FATAL_FAILURE(logIn(program));
    ASSERT_TRUE(
        program.WaitFor([&] { return !ResourceStore::ResourceExists(ResourceStore::PARTICIPANT, pid); }));
    kill(program);
    EXPECT_EQ(backend.Files(pid).size(), 6);
    EXPECT_EQ(backend.ProgressOf(pid).size(), 2);
}
