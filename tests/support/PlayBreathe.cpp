/*
 * Plays the breathing and tapping tasks with one Breather per response area, each keeping its own
 * rhythm on the app's clock. A turn never blocks: it taps if a breath is due and otherwise
 * returns, so several seats can breathe side by side. `taught` registers both ways of playing
 * during static initialisation.
 */
#include "tasks/trainings/breathe/Breathe.h"
#include "tests/support/SimulatedParticipant.h"

namespace {

constexpr auto BREATH = 5s;

/// Taps one area in a steady rhythm. A wrong answer comes far too early.
struct Breather {
    void operator()() {
        TestApp& app = player.app;
        const auto now = app.clock.Monotonic();
        // A hidden area or a pause drops the breath under way. The next call then only starts a
        // new one, so the time away is not recorded as an answer.
        if (!app.IsShown(area) || player.IsPaused()) {
            beganAt.reset();
            return;
        }
        if (beganAt && now - *beganAt < length)
            return;
        if (beganAt) {
            player.answers.append({seat, isAccurate, int((now - *beganAt) / 1ms)});
            player.usesKeyboard ? app.Press(key) : app.Tap(area);
        }
        beganAt = now;
        isAccurate = player.WillBeRight();
        // Accuracy is drawn when a breath begins, since it sets the length: at level 3 a right
        // breath lasts 15 s, a wrong one 1 s.
        length = isAccurate ? BREATH * slowing() : 1s;
    }

    SimulatedParticipant& player;
    QQuickItem* area;
    Qt::Key key = Qt::Key_Space;
    int seat = 0;
    /// Breathe's first range grows with the level, and so do the breaths of one who keeps to it.
    std::function<int()> slowing = [] { return 1; };

    std::optional<std::chrono::nanoseconds> beganAt;
    std::chrono::nanoseconds length{};
    bool isAccurate = true;
};

SimulatedParticipant::Turn PlayEveryBreath(SimulatedParticipant& player) {
    return Breather{player, Find("State/Game/Response")};
}

SimulatedParticipant::Turn PlayBreathe(SimulatedParticipant& player) {
    const auto* task = player.app.First<Breathe>();
    std::vector<Breather> seats;
    // Seats count from 0 but the scene's names from 1, so seat 0 taps "Player1/Response". The
    // level is read at each new breath, not once here.
    for (int seat = 0; seat < task->PlayerCount(); ++seat)
        seats.push_back({player, Find(Format("Player{0}/Response", seat + 1)), task->KeyOf(seat), seat,
                         [task] { return task->Level(); }});
    return [&app = player.app, seats, next = Find("State/Start/Next")]() mutable {
        if (app.CanReach(next))
            app.Tap(next);
        for (Breather& breathe : seats)
            breathe();
    };
}

const bool taught = SimulatedParticipant::Teach({"Breathe", "BreatheII"}, PlayBreathe) &&
                    SimulatedParticipant::Teach({"BreatheDeep", "TwoTap", "TwoTapPlus"}, PlayEveryBreath);

} // namespace
