/*
 * Taps once for each sound while it is shown, or lets it pass and records -1 as the time.
 */
#include "tests/support/SimulatedParticipant.h"

namespace {

/// A wrong answer is no tap at all.
SimulatedParticipant::Turn Play(SimulatedParticipant& player) {
    return [&player, sound = Find("Visualizer"), area = Find("State/Game/Response")] {
        TestApp& app = player.app;
        if (!app.IsShown(sound))
            return;
        const bool accurate = player.WillBeRight();
        player.answers.append({1, accurate, accurate ? int(player.responseTime.count()) : -1});
        if (accurate)
            player.Respond(area, Qt::Key_Space);
        // Holds the turn until the sound has gone, so that each one yields a single answer.
        app.WaitFor([&] { return !app.IsShown(sound); }, 1min);
    };
}

const bool taught = SimulatedParticipant::Teach({"Relax"}, Play);

} // namespace
