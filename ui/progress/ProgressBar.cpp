/*
 * Moves the shown value toward the target frame by frame. `SetProgress` turns stepping on, and
 * `OnFrame` turns it off in the first frame that begins with the target reached.
 */
#include "ui/progress/ProgressBar.h"

#include <cmath>

void ProgressBar::SetProgress(double target) {
    currentProgress = std::exchange(progress, target);
    UpdateUI();
    SetStepping(true);
}

void ProgressBar::UpdateUI() {
    if (LoadingText)
        LoadingText.SetText(Format("{0}%", std::lrint(currentProgress))); // halves go to the even neighbour
    if (LoadingBar)
        LoadingBar.SetFill(currentProgress / 100);
}

void ProgressBar::OnFrame() {
    // A lower target counts as arrived too, so going from 80 to 20 drops to 20 at once, animated
    // or not.
    const bool arrived = currentProgress >= progress;
    if (!arrived && animateProgress) {
        // At a speed of 30, a frame of 0.1 s adds 3 points; the minimum keeps the last step from
        // overshooting.
        currentProgress = std::min({progress, 100.0, currentProgress + Speed * Loop::DeltaTime()});
    } else {
        currentProgress = progress;
        if (!arrived)
            animateProgress = turnAnimationOnAfterUpdateComplete;
    }
    UpdateUI();
    if (arrived) {
        SetStepping(false); // first, so that a listener can set the next target
        emit OnRender(this, animateProgress);
    }
}
