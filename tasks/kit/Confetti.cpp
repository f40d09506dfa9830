/*
 * Signals a rewind, schedules the throw 0.15 seconds ahead and starts the scale punch without
 * waiting for it, so the punch leads the particles.
 */
#include "tasks/kit/Confetti.h"

#include "platform/loop/Tween.h"

namespace {
constexpr double START_DELAY = 0.15;
constexpr double punchTime = 0.3, punchMagnitude = 0.2;
constexpr int vibrato = 10;
} // namespace

void Confetti::Play() {
    StopAllRoutines();
    emit rewound();
    Invoke(START_DELAY, [this] { GenerateParticles(); });
    PunchTransform();
}

void Confetti::PunchTransform() {
    Tween::PunchScale(Item(), {{punchMagnitude, punchMagnitude}, vibrato}, punchTime);
}
