/*
 * Lets the Next button leave a page only when its answers are complete, and otherwise scrolls back
 * to the first gap.
 */
#include "tasks/trainings/mindlog/MindLogTabPage.h"

#include "ui/motion/ShakeNo.h"
#include "ui/survey/validators/StackValidators.h"

void MindLogTabPage::OnStart() {
    if (next)
        next.OnClick({this, &MindLogTabPage::DoValidate});
}

bool MindLogTabPage::IsValid() {
    return GetComponent<InputStackValidator>(Item())->IsValid();
}

void MindLogTabPage::DoValidate() {
    // Off for a second whatever the outcome, so a quick second tap doesn't validate and move on
    // again.
    next.SetInteractable(false);
    Invoke(1, [this] { next.SetInteractable(true); });
    if (IsValid()) {
        tabGroup->UnhighlightCurrentTab();
        tabGroup->MoveNext();
    } else {
        tabGroup->HighlightCurrentTab();
        GetComponent<ShakeNo>(next)->Now();
        RevealFirstMark();
    }
}

// Relies on an earlier IsValid call to have set the marks.
void MindLogTabPage::RevealFirstMark() {
    constexpr double ROOM_FOR_THE_QUESTION = 88;
    const QList<Validator*> validators = GetComponentsInTree<Validator>(Item());
    const auto marked = std::ranges::find_if(validators, &Validator::IsMarked);
    if (marked == validators.end())
        return;
    const ScrollView page(Item());
    const double from = page.Position().y();
    // A mark at 500 gives a target of 412: a page scrolled to 700 moves up to it, while one at 300
    // stays where it is.
    const double to = (*marked)->Item()->mapToItem(page.Content(), {}).y() - ROOM_FOR_THE_QUESTION;
    if (to < from)
        Tween::Value(Item(), from, to, 0.3, [page](double y) { page.ScrollTo({0, y}); });
}
