/*
 * Plays a task scene by repeating one small turn until a condition holds. A skill is looked up by
 * scene name when the scene's start button is first found, and it returns the turn that the play
 * loop then calls. The pointers to scene items are guarded and become null when the items are
 * destroyed, which is how the loops notice that the task was left.
 */
#include "tests/support/SimulatedParticipant.h"

#include "core/catalogue/TaskConfig.h"
#include "core/progress/SessionProgressTracker.h"
#include "core/session/LocalParticipantSession.h"
#include "platform/base/Error.h"
#include "tasks/markers/MarkerInlet.h"

namespace {

constexpr auto LONGEST_BLOCK = 2h;

// Built on first use, so skills can be taught even during the static initialisation of another
// source file.
QHash<QString, SimulatedParticipant::Skill>& Skills() {
    static QHash<QString, SimulatedParticipant::Skill> skills;
    return skills;
}

} // namespace

bool SimulatedParticipant::Teach(const QStringList& scenes, Skill skill) {
    for (const QString& scene : scenes)
        Skills()[scene] = skill;
    return true;
}

SimulatedParticipant::SimulatedParticipant(TestApp& app) : app(app) {
    Attend();
}

void SimulatedParticipant::Open(const QString& title, double sessionMinutes) {
    Open(std::make_shared<ProgressTracking::TaskProgressTracker>(title, sessionMinutes));
}

void SimulatedParticipant::Open(const std::shared_ptr<ProgressTracking::TaskProgressTracker>& task) {
    auto* session = app.Get<LocalParticipantSession>();
    // A participant or session tracker that is already set is kept; the task tracker is replaced
    // on each call. All are in place before the scene loads.
    if (!session->CurrentParticipant())
        session->SetCurrentParticipant(TaskConfig::DEMO_PARTICIPANT());
    if (!session->sessionTracker)
        session->sessionTracker = std::make_shared<ProgressTracking::SessionProgressTrackerDemoAdapter>();
    session->taskTracker = task;
    app.StandIn("AssessmentPortal");
    app.StandIn("TrainingPortal");
    app.Open(task->GameName());
    app.Advance(300ms);
}

// Finds the inlet again after a restart, and the objects again in a new scene.
void SimulatedParticipant::Attend() {
    if (!inlet) {
        inlet = app.Get<MarkerInlet>();
        connect(app.Get<MarkerInlet>(), &MarkerInlet::OnData, this,
                [this](const auto& row) { markers << row; });
    }
    // While the known start button lives, the scene was already attended to. Without a start
    // button there is nothing to play yet.
    if (startButton || !TryFind("State/Start/StartButton"))
        return;
    // Failing here names the scene at once, where the play loop would otherwise have no turn to
    // call.
    if (!Skills().contains(app.Scene()))
        throw Error(Format("The simulated participant cannot play \"{0}\".", app.Scene()));
    startButton = Find("State/Start/StartButton");
    waysOn.clear();
    // A path that is not found leaves a null entry, which WayOn skips.
    for (const char* path : {"State/BlockComplete/Dialog Buttons/Ok", "State/BlockComplete/Dialog Buttons/No",
                             "State/Performance/Dialog Buttons/Ok", "State/Pause/Dialog/Continue"})
        waysOn << TryFind(path);
    turn = Skills()[app.Scene()](*this);
}

QQuickItem* SimulatedParticipant::WayOn() const {
    const auto found =
        std::ranges::find_if(waysOn, [&](QQuickItem* button) { return button && app.CanReach(button); });
    return found == waysOn.end() ? nullptr : found->get();
}

// The screen is attended to once, before the loop: a task scene that appears during the wait is
// taken up at the next call, and until then only time passes.
void SimulatedParticipant::PlayUntil(const std::function<bool()>& done) {
    Attend();
    const auto takeTurn = [&] {
        // Checked before acting, so no input is given once the condition holds.
        if (done())
            return true;
        if (startButton && app.CanReach(startButton))
            app.Tap(startButton);
        else if (startButton)
            turn();
        return false;
    };
    // The limit counts WaitFor's own 10 ms steps, 720,000 of them, and not the time that a turn
    // lets pass.
    app.WaitFor(takeTurn, LONGEST_BLOCK, "the play to get there");
}

void SimulatedParticipant::PlayBlock() {
    app.Advance(TestApp::STEP); // a button that was just tapped is still within reach
    PlayUntil([this] { return !startButton || WayOn(); });
}

void SimulatedParticipant::PlayTask() {
    // When PlayBlock returns with the start button still there, WayOn was not null, so there is a
    // button to tap.
    for (PlayBlock(); startButton; PlayBlock())
        app.Tap(WayOn());
}

bool SimulatedParticipant::WillBeRight() {
    // The count is taken before the new answer is added, so the first question asks isRight(0).
    // The generator has a fixed seed, so the same sequence of draws repeats in each run.
    return isRight ? isRight(int(answers.size())) : std::bernoulli_distribution(accuracy)(luck);
}

void SimulatedParticipant::Respond(QQuickItem* button, Qt::Key key) {
    // Time passes first, so the button may be gone by now; then the response is dropped. A key
    // press is sent without that check.
    app.Advance(responseTime);
    if (usesKeyboard)
        app.Press(key);
    else if (app.CanReach(button)) // too late otherwise
        app.Tap(button);
}

QList<int> SimulatedParticipant::Codes() const {
    QList<int> codes;
    for (const MarkerRow& row : markers)
        codes << row.Code();
    return codes;
}

QList<QStringList> SimulatedParticipant::SummaryRows(const QString& pattern) const {
    const QStringList files = app.List("user", pattern);
    if (files.size() != 1)
        throw Error(Format("{0} files match \"{1}\".", files.size(), pattern));
    QList<QStringList> rows;
    // Dropping empty parts removes the one after the final newline, and mid(1) drops the header.
    for (const QString& line :
         QString(app.Read("user/" + files.first())).split('\n', Qt::SkipEmptyParts).mid(1))
        rows << line.split(", ");
    return rows;
}
