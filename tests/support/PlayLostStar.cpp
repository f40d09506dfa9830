/*
 * Remembers which places were lit, then says whether the probe is on one of them. The turn is
 * mutable because `remembered` has to last from the turns that show the stars to the one that
 * shows the probe.
 */
#include "tests/support/SimulatedParticipant.h"

namespace {

SimulatedParticipant::Turn Play(SimulatedParticipant& player) {
    return [&player, places = NamedChildrenOf(Find("Game/Stars")), pause = Find("State/Pause"),
            yes = Find("Response/Left"), no = Find("Response/Right"),
            remembered = QList<QQuickItem*>()]() mutable {
        TestApp& app = player.app;
        QList<QQuickItem*> lit = places;
        lit.removeIf([&](const QQuickItem* place) { return !app.IsShown(place); });
        if (lit.isEmpty() || app.IsShown(pause))
            return;
        if (!Picture(lit.first()).Sprite().path().contains("Probe")) {
            // Overwritten on each turn until the probe comes, so the last set seen counts.
            remembered = lit;
            return;
        }
        const bool matches = remembered.contains(lit.first());
        const bool accurate = player.WillBeRight();
        const bool saysYes = matches == accurate;
        // The stimulus is the number of places remembered; 21 stands for a probe on one of them,
        // 22 for one elsewhere.
        player.answers.append(
            {int(remembered.size()), accurate, int(player.responseTime.count()), matches ? 21 : 22});
        player.Respond(saysYes ? yes : no, saysYes ? Qt::Key_Y : Qt::Key_Right);
        app.WaitFor([&] { return !app.IsShown(lit.first()) || app.IsShown(pause); });
    };
}

const bool taught = SimulatedParticipant::Teach({"LostStar", "LostStarII"}, Play);

} // namespace
