/*
 * Links the time inputs, the computed duration and the animation that shows it. `Render` decides
 * between `Show` and `Hide`, which compare with `isHidden` before they animate.
 */
#pragma once

#include "ui/motion/ExpandInAnimation.h"
#include "ui/survey/answers/SleepDurationDataPoint.h"
#include "ui/survey/widgets/SurveyTimeInput.h"

/// Brings the length of the night into view once its times are complete.
class SleepDurationObserver : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<SurveyTimeInput> sleepAndWakeTimes READ SleepAndWakeTimes)
    Q_PROPERTY(SleepDurationDataPoint* dataPoint MEMBER dataPoint)
    Q_PROPERTY(ExpandInAnimation* anim MEMBER anim)
    Q_PROPERTY(QQuickItem* stringEvent MEMBER stringEvent) // a text that takes hours and minutes
public:
    void Render();
    // Stops at the first input that is not valid; an empty list counts as complete.
    bool TimeInputIsComplete() const {
        return std::ranges::all_of(sleepAndWakeTimes, &SurveyTimeInput::IsValid);
    }
    void SetDurationText();
    void Show();
    void Hide();

    // These three act on the animation alone and leave `isHidden` as it is; `Show` and `Hide` keep
    // the two in step.
    Q_INVOKABLE void StopAnimations() { anim->StopAnimation(); }
    Q_INVOKABLE void DoShowAnimation() { anim->StartAnimation(); }
    Q_INVOKABLE void DoHideAnimation() { anim->ReverseAnimation(); }
    // Changes the flag without an animation: after true the next `Show` plays one, after false the
    // next `Hide` does.
    Q_INVOKABLE void SetHiddenTo(bool hidden) { isHidden = hidden; }

protected:
    void OnCreate() override;
    // The connections made in `OnCreate` report later changes only, so the first state is rendered
    // here.
    void OnStart() override { Render(); }

private:
    QQmlListProperty<SurveyTimeInput> SleepAndWakeTimes() { return {this, &sleepAndWakeTimes}; }

    QList<SurveyTimeInput*> sleepAndWakeTimes;
    SleepDurationDataPoint* dataPoint = nullptr;
    ExpandInAnimation* anim = nullptr;
    Label stringEvent;
    // Starts as shown, so a first `Render` with incomplete times plays the hiding animation, and
    // one with complete times plays none.
    bool isHidden = false;
};
