/*
 * Answers which way the probe points while a face is shown, with stimulus and probe read from the
 * file names of the pictures.
 */
#include "tests/support/SimulatedParticipant.h"

namespace {

SimulatedParticipant::Turn Play(SimulatedParticipant& player) {
    return [&player, face = Find("Game/Stim"), up = Find("ProbeSlotUp"), down = Find("ProbeSlotDown"),
            left = Find("Response/Left"), right = Find("Response/Right")] {
        TestApp& app = player.app;
        if (!app.IsShown(face) || player.IsPaused())
            return;
        const QStringList name = Picture(face).Sprite().fileName().split('_'); // as in F1_HA_C.svg
        // F1_HA_C.svg gives 1 + 2 * 1 + 1 = 4: "HA" is at index 1, and the first part starts with
        // F.
        const int stimulus =
            1 + 2 * QStringList{"NE", "HA", "AN", "SA"}.indexOf(name[1]) + name[0].startsWith('F');
        const bool pointsLeft = Picture(app.IsShown(up) ? up : down).Sprite().path().contains("Left");
        const bool accurate = player.WillBeRight();
        const bool answersLeft = pointsLeft == accurate;
        // The last number codes the probe: 21 or 22 for up, 23 or 24 for down, the even one when
        // it points right.
        player.answers.append(
            {stimulus, accurate, int(player.responseTime.count()), 21 + 2 * app.IsShown(down) + !pointsLeft});
        player.Respond(answersLeft ? left : right, answersLeft ? Qt::Key_Left : Qt::Key_N);
        // Without this wait the next turn would answer the same face again.
        app.WaitFor([&] { return !app.IsShown(face) || player.IsPaused(); });
    };
}

const bool taught = SimulatedParticipant::Teach({"FaceOff", "FaceOffII"}, Play);

} // namespace
