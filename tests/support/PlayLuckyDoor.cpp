#include "tests/support/SimulatedParticipant.h"

namespace {

// No door is right: `accuracy` is the share of choices that go to the first, and `stimulus` the door chosen.
SimulatedParticipant::Turn Play(SimulatedParticipant& player) {
    return
        [&player, doors = Find("Game/Stim"), left = Find("Response/Left"), right = Find("Response/Right")] {
            if (!player.app.IsShown(doors) || player.IsPaused())
                return;
            const bool first = player.WillBeRight();
            player.answers.append({first ? 1 : 2, true, int(player.responseTime.count())});
            player.Respond(first ? left : right, first ? Qt::Key_Left : Qt::Key_Right);
        };
}

const bool taught = SimulatedParticipant::Teach({"LuckyDoor", "LuckyDoorII"}, Play);

} // namespace
