/*
 * Draws one star from its state and reports a tap through a signal, leaving the choice of the new
 * state to the receiver.
 */
#include "ui/survey/widgets/SurveyStarInput.h"

void SurveyStarInput::OnCreate() {
    Button(Item()).OnClick({this, [this] { emit OnTap(this); }});
    Render();
}

void SurveyStarInput::SetState(StateType value) {
    state = value;
    Render();
}

void SurveyStarInput::Render() {
    static constexpr std::array ICONS{"star", "star-half", "star-filled"};
    const Handle star(Item());
    // The state is the index, so ICONS must keep the order of StateType: HalfFilled is 1 and gives
    // "star-half".
    star.Set("iconName", ICONS[size_t(state)]);
    star.Set("ink", state == StateType::Unfilled ? outlineColor : fillColor);
}
