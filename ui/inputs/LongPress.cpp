/*
 * A press starts a routine that clicks at once and then after ever shorter waits, until release or
 * deactivation stops it.
 */
#include "ui/inputs/LongPress.h"

#include "platform/controls/Controls.h"
#include "ui/inputs/EaseInCubic.h"

#include <cmath>

void LongPress::OnStart() {
    // Swapped limits would make the clicks slow down instead of speeding up.
    if (minRepeatTime > maxRepeatTime)
        std::swap(minRepeatTime, maxRepeatTime);
    Button(Item()).OnPress({this, &LongPress::DidPress});
    Button(Item()).OnRelease({this, [this] { repeating.Stop(); }});
}

void LongPress::DidPress() {
    Loop::Get().SetTimeScale(1);
    repeating.Stop();
    repeating = StartRoutine(Repeat());
}

Routine LongPress::Repeat() {
    for (EaseInCubic ease(steps);;) {
        FireClickEvent();
        co_await WaitForSeconds(std::lerp(maxRepeatTime, minRepeatTime, ease.Next()));
    }
}
