/*
 * Ties the id field and the reminder list to one shared study. A typed id goes straight into
 * `study->sid`, whatever the check says, while the check's result only drives the error panel.
 * `SetStudy` must run before the user types, as the handler writes through `study`.
 */
#include "researcher/editor/general/GeneralUI.h"

#include "core/util/LSLHelper.h"
#include "researcher/editor/parts/EditorHelpers.h"

namespace ResearcherUI {

void GeneralUI::OnCreate() {
    QVBehaviour::OnCreate();
    studyNameUI = ComponentAt<StudyNameUI>(this, "StudyName");
    notificationsListUI = ComponentAt<NotificationsListUI>(this, "Reminders");
    responseError = ComponentAt<ErrorPanel>(this, "Error");
    studyNameUI->OnValueChanged = {this, [this](const QString& text) { study->sid = text; }};
    studyNameUI->OnValueValidationResult = {this, &GeneralUI::DidValidate};
}

void GeneralUI::SetIsNewStudy(bool isNewStudy) {
    studyNameUI->SetInteractable(isNewStudy);
    if (isNewStudy)
        studyNameUI->ShowFocus();
}

void GeneralUI::SetStudy(std::shared_ptr<Model::Study> value) {
    study = std::move(value);
    if (study->sid.isEmpty())
        studyNameUI->ShowFocus();
    else
        studyNameUI->SetFinalText(study->sid);
    notificationsListUI->SetSchedule(study->DefaultSchedule());
}

// `BLANK`, `INVALID` and `SERVER_EXCEPTION` bring no message of their own; like `OK`, they fade
// out the one on show.
void GeneralUI::DidValidate(StudyNameUI::Result result) {
    if (result == StudyNameUI::Result::DUPLICATE)
        responseError->ShowMessage("DuplicateStudyName", {studyNameUI->Text()});
    else if (result == StudyNameUI::Result::TOO_LONG)
        responseError->ShowMessage("StudyNameTooLong", {QString::number(LSLHelper::LONGEST_STUDY_ID)});
    else
        responseError->FadeOut();
}

} // namespace ResearcherUI
