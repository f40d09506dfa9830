/*
 * Fills in a survey page by page. Each turn looks up the current tab's page, and once its button
 * can be reached, answers what is open and taps that button. Questions already answered are left
 * as they are.
 */
#include "tests/support/SimulatedParticipant.h"
#include "ui/survey/widgets/RangeDropdown.h"
#include "ui/survey/widgets/SurveyColorRatingsInput.h"
#include "ui/survey/widgets/SurveyStarRatingsInput.h"
#include "ui/survey/widgets/TabButtonGroup.h"
#include "ui/tabs/TabGroup.h"

namespace {

template <typename Rating>
void RateInTheMiddle(TestApp& app, QQuickItem* page) {
    // A value of 0 means not yet rated. The two kinds of rating keep their third option under
    // different paths.
    for (const Rating* rating : GetComponentsInTree<Rating>(page))
        if (app.IsShown(rating->Item()) && rating->Value() == 0)
            app.Tap(FindChild(rating->Item(),
                              std::is_same_v<Rating, SurveyStarRatingsInput> ? "3" : "Options/3"));
}

/// Answers what is still open. The first button of a yes/no question is Yes, so its follow-ups are answered
/// too.
void Fill(TestApp& app, QQuickItem* page) {
    // These go first, as a Yes can bring up further questions. The half second lets them appear
    // before the later loops test what is shown.
    for (const TabButtonGroup* group : GetComponentsInTree<TabButtonGroup>(page)) {
        if (app.IsShown(group->Item()) && !group->Selected()) {
            app.Tap(GetComponentsInTree<LocalizationKey>(group->Item()).first()->Item());
            app.Advance(500ms);
        }
    }
    // Value 0 counts as unanswered, and the third option is chosen, so a list needs at least
    // three.
    for (const RangeDropdown* range : GetComponentsInTree<RangeDropdown>(page))
        if (const Dropdown dropdown(range->Item()); app.IsShown(dropdown) && dropdown.Value() == 0)
            app.Choose(dropdown, dropdown.Options()[2]);
    RateInTheMiddle<SurveyColorRatingsInput>(app, page);
    RateInTheMiddle<SurveyStarRatingsInput>(app, page);
}

SimulatedParticipant::Turn Play(SimulatedParticipant& player) {
    return [&app = player.app, tabs = player.app.First<TabGroup>()] {
        QQuickItem* page = tabs->tabConfigs[tabs->CurrentIndex()]->page;
        // "Done" is preferred, and "Next" is looked for only on a page without it.
        QQuickItem* done = TryFindChild(page, "Done");
        QQuickItem* onward = done ? done : FindChild(page, "Next");
        if (!app.CanReach(onward))
            return;
        Fill(app, page);
        app.Tap(onward);
    };
}

const bool taught = SimulatedParticipant::Teach({"MindLog", "MindLogI"}, Play);

} // namespace
