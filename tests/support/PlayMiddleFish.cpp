/*
 * Answers the direction of the fish at place 2, in whichever of the two rows is shown, and then
 * waits for the row to go so that it is answered once.
 */
#include "tests/support/SimulatedParticipant.h"

namespace {

SimulatedParticipant::Turn Play(SimulatedParticipant& player) {
    return [&player, up = Find("FishesUp"), down = Find("FishesDown"), left = Find("Response/Left"),
            right = Find("Response/Right")] {
        TestApp& app = player.app;
        QQuickItem* row = app.IsShown(up) ? up : down;
        if (!app.IsShown(row) || player.IsPaused())
            return;
        const auto facesLeft = [&](int place) {
            return Picture(NamedChildrenOf(row)[place]).Sprite().path().contains("Left");
        };
        // Codes run from 1 to 8: the lower row adds 1, a middle fish facing right 2, and a first
        // fish facing the other way 4. All three together give 8.
        const int stimulus = 1 + (row == down) + 2 * !facesLeft(2) + 4 * (facesLeft(0) != facesLeft(2));
        const bool accurate = player.WillBeRight();
        const bool answersLeft = facesLeft(2) == accurate;
        player.answers.append({stimulus, accurate, int(player.responseTime.count())});
        player.Respond(answersLeft ? left : right, answersLeft ? Qt::Key_Left : Qt::Key_Right);
        app.WaitFor([&] { return !app.IsShown(row) || player.IsPaused(); });
    };
}

const bool taught = SimulatedParticipant::Teach({"MiddleFish", "MiddleFishII"}, Play);

} // namespace
