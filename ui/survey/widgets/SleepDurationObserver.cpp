/*
 * Renders anew on each change of a time input. `isHidden` remembers the last state, so that an
 * animation plays only when the visibility changes.
 */
#include "ui/survey/widgets/SleepDurationObserver.h"

#include "core/util/MathUtils.h"

void SleepDurationObserver::OnCreate() {
    for (const SurveyTimeInput* time : sleepAndWakeTimes)
        connect(time, &SurveyTimeInput::onValueChanged, this, &SleepDurationObserver::Render);
}

void SleepDurationObserver::Render() {
    if (!TimeInputIsComplete())
        return Hide();
    // The text comes first, so that the animation brings the new duration into view and not the
    // previous one.
    SetDurationText();
    Show();
}

void SleepDurationObserver::SetDurationText() {
    // Rounded to whole minutes before the split, which absorbs the error of the fraction: 8.5
    // hours are 510 minutes, hence 8 and 30.
    const int minutes = MathUtils::RoundToInt(dataPoint->TotalHours() * 60);
    stringEvent.SetArguments({ToText(minutes / 60), ToText(minutes % 60)});
}

void SleepDurationObserver::Show() {
    if (std::exchange(isHidden, false))
        DoShowAnimation();
}

void SleepDurationObserver::Hide() {
    if (!std::exchange(isHidden, true))
        DoHideAnimation();
}
