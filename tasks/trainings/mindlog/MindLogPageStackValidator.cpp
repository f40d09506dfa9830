/*
 * Guards the end of the questionnaire: a tap on Done checks the pages and either reports
 * completion or points to what is missing.
 */
#include "tasks/trainings/mindlog/MindLogPageStackValidator.h"

#include "tasks/trainings/mindlog/MindLogTabPage.h"
#include "ui/motion/ShakeNo.h"

void MindLogPageStackValidator::OnStart() {
    if (done)
        done.OnClick({this, &MindLogPageStackValidator::DoValidate});
}

bool MindLogPageStackValidator::IsValid() {
    tabGroup->UnhighlightAllTabs();
    bool valid = true;
    for (int idx = 0; idx < tabGroup->tabConfigs.size(); ++idx) {
        auto* page = GetComponent<MindLogTabPage>(tabGroup->tabConfigs[idx]->page);
        if (page->IsValid())
            continue;
        // The loop goes on after a failure, so one tap shows all the incomplete pages.
        tabGroup->HighlightTab(idx, true);
        page->RevealFirstMark();
        valid = false;
    }
    return valid;
}

void MindLogPageStackValidator::DoValidate() {
    const bool valid = IsValid();
    // Set before OnSurveyComplete runs, because MindLog's handler turns Done on again when saving
    // fails.
    done.SetInteractable(!valid);
    SetActive(incompleteNotice, !valid);
    if (valid)
        OnSurveyComplete();
    else
        GetComponent<ShakeNo>(done)->Now();
}
