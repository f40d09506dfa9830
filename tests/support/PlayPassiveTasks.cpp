/*
 * Sits through the tasks that ask for no answers: one turn does nothing, the other starts a video
 * and lets it run.
 */
#include "tests/support/SimulatedParticipant.h"

#include <QThread>

namespace {

SimulatedParticipant::Turn SitStill(SimulatedParticipant&) {
    return [] {};
}

SimulatedParticipant::Turn WatchTheLion(SimulatedParticipant& player) {
    return [&app = player.app, watch = Find("Mobile/Watch"), video = Find("Video Player")] {
        // While the video shows, each turn sleeps for one step, so real time passes along with the
        // app's clock.
        if (app.CanReach(watch))
            app.Tap(watch);
        else if (app.IsShown(video))
            QThread::msleep(TestApp::STEP.count()); // a video only plays in real time
    };
}

const bool taught = SimulatedParticipant::Teach({"Rest"}, SitStill) &&
                    SimulatedParticipant::Teach({"LionCage"}, WatchTheLion);

} // namespace
