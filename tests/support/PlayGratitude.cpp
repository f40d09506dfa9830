/*
 * Picks option 5 after the participant's response time, whenever that option can be reached, and
 * records no answer.
 */
#include "tests/support/SimulatedParticipant.h"

namespace {

SimulatedParticipant::Turn Play(SimulatedParticipant& player) {
    return [&player, answer = Find("ResponseOptions/5")] {
        if (!player.app.CanReach(answer))
            return;
        player.app.Advance(player.responseTime);
        player.app.Tap(answer);
    };
}

const bool taught = SimulatedParticipant::Teach({"Gratitude"}, Play);

} // namespace
