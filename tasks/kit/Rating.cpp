/*
 * Turns a percentage into a list of star states and lights them in index order, a tenth of a
 * second apart or without a pause.
 */
#include "tasks/kit/Rating.h"

#include <cmath>

namespace {
constexpr double SECONDS_PER_STAR = 0.1;
}

void Rating::OnStart() {
    if (rating > 0 && !IsAnimating())
        UpdateRating(rating, false);
}

void Rating::UpdateRating(double percent, bool animate) {
    // Held at 95 because the rest of 97 would be 7, which fills the last star.
    rating = percent > 95 && percent < 100 ? 95 : std::clamp(percent, 0.0, 100.0);
    // Ten percent make one star: 73 gives seven full and a half, 76 gives eight full.
    QList<State> states(int(rating / 10), FULL);
    if (const double rest = std::fmod(rating, 10); rest > 0)
        states << (rest > 5 ? FULL : HALF);
    // An earlier run must end first, or both would write to the stars.
    animation.Stop();
    animation = StartRoutine(TurnOn(states, animate));
}

Routine Rating::TurnOn(QList<State> states, bool animate) {
    for (int star = 0; star < states.size(); ++star) {
        if (animate)
            co_await WaitForSeconds(SECONDS_PER_STAR);
        TurnOnRating(star, animate, states[star]);
    }
}

void Rating::TurnOnRating(int star, bool animate, State state) {
    stars[star] = state;
    emit starsChanged();
    emit starTurnedOn(star, animate);
}

void Rating::ClearRatings() {
    animation.Stop();
    stars.fill(OFF);
    emit starsChanged();
}
