/*
 * Runs two counters towards their targets and publishes the rounded values. `Aim` switches the
 * stepping on, and `OnFrame` switches it off once both counters are complete.
 */
#include "tasks/kit/BreathePerformance.h"

#include <cmath>

void BreathePerformance::Counter::Advance(double seconds) {
    if (isComplete)
        return;
    // Tested before the step, so a rise can pass its target for one frame and settles on it in the
    // next. A fall starts above its target and completes at once.
    isComplete = shown >= target;
    shown = isComplete ? target : std::min(shown + seconds * perSecond, 100.0);
}

void BreathePerformance::Aim(Counter& counter, double target) {
    // Counting starts from the previous target, even if the display had not reached it yet.
    counter.shown = std::exchange(counter.target, target);
    counter.isComplete = false;
    SetStepping(true);
}

void BreathePerformance::Reset() {
    SetLevel(0);
    SetFocus(0);
    UpdateUI();
}

void BreathePerformance::OnFrame() {
    level.Advance(Loop::DeltaTime());
    focus.Advance(Loop::DeltaTime());
    UpdateUI();
    SetStepping(!level.isComplete || !focus.isComplete);
}

void BreathePerformance::UpdateUI() {
    // `lrint` rounds halves to even.
    levelAsInteger = int(std::lrint(level.shown));
    focusAsInteger = int(std::lrint(focus.shown));
    meterFill = focus.shown / 100;
    emit updated();
}
