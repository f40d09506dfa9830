/*
 * Smooths the frame time and publishes the rate a little over once a second.
 */
#include "core/util/FPS.h"

void FPS::OnFrame() {
    const double frameTime = Loop::DeltaTime();
    // The first frame sets the average directly, so it need not climb from 0.
    smoothedFrameTime = smoothedFrameTime > 0 ? std::lerp(smoothedFrameTime, frameTime, 0.2) : frameTime;
    if (timeElapsed <= waitFor) {
        timeElapsed += frameTime;
        return;
    }
    timeElapsed = 0;
    fps = Format("{0} fps", int(1 / smoothedFrameTime));
    emit fpsChanged();
}
