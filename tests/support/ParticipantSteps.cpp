/*
 * Drives the screens around the tasks by tapping and typing, then letting the app's clock advance.
 * Steps choose what to do by the name of the current scene, and those such as LogIn and PlayTask
 * finish with Settle, so that the next step meets a scene that has stopped changing. PlaySession
 * repeats OpenTasks and PlayTask; the latter opens a tile and hands over to `player` for the task
 * itself.
 */
#include "tests/support/ParticipantSteps.h"

#include "core/progress/TaskProgressTracker.h"
#include "platform/base/Error.h"
#include "ui/progress/QVActionButton.h"
#include "ui/tiles/GameIcon.h"

// `before` starts empty, so an open scene gets at least one second. If A gives way to B in that
// second, B gets a second of its own before the loop ends.
void ParticipantSteps::Settle() {
    for (QString before; before != app.Scene(); app.Advance(1s))
        before = app.Scene();
}

void ParticipantSteps::StartApp() {
    app.Restart();
    app.Open(Application::FIRST_SCENE);
    app.Advance(500ms);
    // If the scene has moved on by itself within the half second, there is nothing to tap.
    if (app.Scene() == Application::FIRST_SCENE)
        app.Tap("Continue");
    app.WaitForScene("Preloader");
    app.WaitFor([this] { return app.Scene() != "Preloader"; }, 30s, "the start-up screen to move on");
    Settle();
}

void ParticipantSteps::LogIn(const QString& pid, const QString& password) {
    app.Type("InputFields/Email", pid);
    app.Type("InputFields/Password", password);
    app.Tap("Login");
    app.Advance(500ms); // earlier errors fade first
    Settle();
}

void ParticipantSteps::FillInBiography(const QString& firstName, const QString& lastName) {
    app.Type("InputFields/FirstName", firstName);
    app.Type("InputFields/LastName", lastName);
    app.Type("InputFields/DateOfBirth", "12/10/1985");
    app.Tap("Save");
    Settle();
}

void ParticipantSteps::FillInSettings(const QString& displayName) {
    if (!displayName.isEmpty())
        app.Type("InputFields/DisplayName", displayName);
    app.Tap("Save");
    Settle();
}

void ParticipantSteps::Enter(const QString& pid, const QString& password, const QString& displayName) {
    LogIn(pid, password);
    // The scene is read anew before each form, because saving the biography can lead to the
    // settings.
    if (app.Scene() == "ParticipantBio")
        FillInBiography();
    if (app.Scene() == "ParticipantSettings")
        FillInSettings(displayName);
    // LogIn lets a refusal pass, so this is where it becomes an error.
    if (app.Scene() == "ParticipantLogin")
        throw Error(Format("{0} was not let in.", pid));
}

QStringList ParticipantSteps::OpenTasks() const {
    QStringList titles;
    for (const GameIcon* tile : GetComponentsInTree<GameIcon>(Stage::Get().Root())) {
        if (!tile->IsLocked() && !tile->IsComplete())
            titles << tile->taskTracker->task;
    }
    return titles;
}

void ParticipantSteps::OpenTile(const QString& title) {
    // A group can hold a task twice.
    const auto tiles = GetComponentsInTree<GameIcon>(Stage::Get().Root());
    // Complete copies are passed over, so calling this again after playing the first copy opens
    // the second.
    const auto tile = std::ranges::find_if(
        tiles, [&](const GameIcon* tile) { return tile->taskTracker->task == title && !tile->IsComplete(); });
    if (tile == tiles.end())
        throw Error(Format("\"{0}\" has no tile left to play in \"{1}\".", title, app.Scene()));
    // Read before the tap, which leads away from the tile's own scene.
    const QString scene = (*tile)->sceneName;
    app.Tap((*tile)->Item());
    app.WaitForScene(scene);
    app.Advance(300ms);
}

void ParticipantSteps::PlayTask(const QString& title) {
    OpenTile(title);
    player.PlayTask();
    Settle();
}

void ParticipantSteps::PlaySession() {
    while (app.Scene() != "SessionComplete") {
        // The list is read again each round, as a finished task changes which tiles are open.
        // first() needs an element, and without one the loop could not get any further.
        if (OpenTasks().isEmpty())
            throw Error(Format("There is nothing to play in \"{0}\".", app.Scene()));
        PlayTask(OpenTasks().first());
    }
    const auto* ok = app.Get<QVActionButton>("OkButton");
    // The button returning to NORMAL is what tells that the upload is over.
    app.WaitFor([&] { return ok->State() == ProgressState::NORMAL; }, 10min, "the upload");
    Settle();
}

void ParticipantSteps::LeaveSession() {
    app.Tap("OkButton");
    app.WaitForScene("ParticipantLogin");
    Settle();
}

void ParticipantSteps::LogOut() {
    app.Tap("Chrome/Menu");
    app.Advance(300ms);
    app.Tap("Actions/Logout");
    app.WaitForScene("ParticipantLogin", 10min);
    Settle();
}
