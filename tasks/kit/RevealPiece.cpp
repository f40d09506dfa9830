/*
 * Moves `progress` by the frame's share of a signed `duration`, so one sum serves both showing and
 * hiding.
 */
#include "tasks/kit/RevealPiece.h"

void RevealPiece::DoAnim(double seconds, Callback<> completion) {
    duration = seconds;
    onComplete = std::move(completion);
    StartAnimating();
}

void RevealPiece::Reset() {
    isAnimating = false;
    onComplete = {};
    SetProgress(1);
}

void RevealPiece::SetProgress(double value) {
    progress = value;
    emit progressChanged();
}

void RevealPiece::OnFrame() {
    if (!isAnimating)
        return;
    SetProgress(progress + Loop::DeltaTime() / duration);
    if (duration < 0 ? progress <= 0 : progress >= 1) {
        isAnimating = false;
        // Emptied before the call, so a completion can start the next animation without losing
        // that one's callback.
        std::exchange(onComplete, {})();
    }
}
