#include "tasks/kit/Confetti.h"

#include "platform/loop/Tween.h"

namespace {
constexpr double START_DELAY = 0.15, PUNCH_TIME = 0.3, PUNCH_MAGNITUDE = 0.2;
constexpr int VIBRATO = 10;
} // namespace

void Confetti::Play() {
    StopAllRoutines();
    emit rewound();
    Invoke(START_DELAY, [this] { GenerateParticles(); });
    PunchTransform();
}

void Confetti::PunchTransform() {
    Tween::PunchScale(Item(), {{PUNCH_MAGNITUDE, PUNCH_MAGNITUDE}, VIBRATO}, PUNCH_TIME);
}
