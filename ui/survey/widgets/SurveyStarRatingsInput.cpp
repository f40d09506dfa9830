/*
 * Turns a tap on one star into a rating and repaints the whole row to match.
 */
#include "ui/survey/widgets/SurveyStarRatingsInput.h"

void SurveyStarRatingsInput::OnStart() {
    stars = GetComponentsInTree<SurveyStarInput>(Item());
    for (const SurveyStarInput* star : stars)
        connect(star, &SurveyStarInput::OnTap, this, &SurveyStarRatingsInput::DidTap);
}

void SurveyStarRatingsInput::DidTap(SurveyStarInput* star) {
    using enum SurveyStarInput::StateType;
    // The list index plus one: a tap on the third star gives 2 + 1 = 3, and indexes 0 to 2 are
    // filled.
    value = stars.indexOf(star) + 1;
    for (int idx = 0; idx < stars.size(); ++idx)
        stars[idx]->SetState(idx < value ? Filled : Unfilled);
    RemoveErrorMarker();
}
