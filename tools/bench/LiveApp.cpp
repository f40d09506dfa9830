/*
 * Times a change from the call until a routine on the loop has noted the end of a frame. Start and
 * Load both go through this, so they return only after a frame; ChooseTask just sets session state
 * and is called before Load.
 */
#include "tools/bench/LiveApp.h"

#include "core/catalogue/TaskConfig.h"
#include "core/progress/SessionProgressTracker.h"
#include "core/session/LocalParticipantSession.h"
#include "core/session/Session.h"
#include "tools/bench/Bench.h"

namespace {

Routine NoteSwap(double* swappedAt) {
    co_await EndOfFrame();
    *swappedAt = Bench::Now();
}

} // namespace

void LiveApp::Start() {
    driver.emplace(stage);
    stage.Window().show();
    stage.Window().requestActivate();
    // An empty change waits for the first frame, which keeps the window's opening out of later
    // timings.
    TimeToScreen([] {});
}

double LiveApp::TimeToScreen(const std::function<void()>& change) {
    const double start = Bench::Now();
    double swappedAt = 0;
    change();
    Loop::Get().Start(&stage, NoteSwap(&swappedAt));
    // The routine writes to this function's local variable, so it must finish before the return.
    Bench::WaitFor([&] { return swappedAt > 0; });
    return (swappedAt - start) * 1000;
}

double LiveApp::Load(const QString& scene) {
    return TimeToScreen([&] {
        stage.LoadScene(scene);
        stage.Step();
    });
}

void LiveApp::ChooseTask(const QString& title) {
    using namespace ProgressTracking;
    auto* session = SessionService<LocalParticipantSession>();
    session->SetCurrentParticipant(TaskConfig::DEMO_PARTICIPANT());
    session->sessionTracker = std::make_shared<SessionProgressTrackerDemoAdapter>();
    session->taskTracker = session->sessionTracker->TrackerForScene(title);
}
