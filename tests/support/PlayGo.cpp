/*
 * Taps or holds back according to the picture that flashes, and records the answer once it is
 * known whether a tap was made.
 */
#include "tests/support/SimulatedParticipant.h"

namespace {

SimulatedParticipant::Turn Play(SimulatedParticipant& player) {
    return [&player, upper = Find("StimUpper"), lower = Find("StimLower"), cue = Find("Game/Cue"),
            pause = Find("State/Pause"), field = Find("Game/Response")] {
        TestApp& app = player.app;
        QQuickItem* flash = app.IsShown(upper) ? upper : lower;
        if (!app.IsShown(flash) || app.IsShown(pause))
            return;
        const bool isGoWait = app.Scene() != "GoGreen";
        const QStringList others = isGoWait ? QStringList{"001", "002", "003", "004", "005"}
                                            : QStringList{"cyan", "blue", "purple", "magenta", "orange"};
        // The name up to the first dot is looked up; one that is not in the list makes the flash a
        // target.
        const int other = others.indexOf(Picture(flash).Sprite().fileName().section('.', 0, 0));
        const bool isTarget = other < 0, isLower = flash == lower;
        const bool accurate = player.WillBeRight();
        const auto onset = app.clock.Monotonic();

        // In the waiting tasks, the right answer to a non-target is a late tap, after the cue has
        // changed to its "Flash" picture.
        const bool waitsForBlink = isGoWait && !isTarget && accurate;
        if (waitsForBlink)
            app.WaitFor([&] { return Picture(cue).Sprite().path().contains("Flash"); });
        const bool taps = waitsForBlink || isTarget == accurate;
        if (taps)
            player.Respond(field, Qt::Key_Space);
        // Targets are 1 above and 2 below, the others 21 to 25 above and 26 to 30 below: "003"
        // below is 21 + 2 + 5 = 28. No tap is recorded as -1.
        player.answers.append({isTarget ? 1 + isLower : 21 + other + 5 * isLower, accurate,
                               taps ? int((app.clock.Monotonic() - onset) / 1ms) : -1});
        app.WaitFor([&] { return !app.IsShown(flash) || app.IsShown(pause); });
    };
}

const bool taught = SimulatedParticipant::Teach({"GoGreen", "GoWait", "GoWaitII"}, Play);

} // namespace
