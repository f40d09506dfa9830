/*
 * Judges each typed id by its length, then by its form, and asks the backend only about ids that
 * pass both. Ids ruled out here get their result at once, the others when `DidCheck` has the
 * answer. The text itself is reported through `OnValueChanged` either way.
 */
#include "researcher/editor/general/StudyNameUI.h"

#include "core/api/Studies.h"
#include "core/model/Study.h"
#include "core/util/LSLHelper.h"
#include "core/util/StringExtensions.h"
#include "researcher/editor/parts/EditorHelpers.h"

namespace ResearcherUI {

void StudyNameUI::OnCreate() {
    APIBehaviour::OnCreate();
    input = ComponentAt<QVInputField>(this, "Input");
    progress = ComponentAt<MicroOpProgressSpinner>(this, "MicroOpProgressSpinner");
    changes = input->Input().OnValueChanged({this, &StudyNameUI::InputOnValueChangedListener});
}

void StudyNameUI::SetFinalText(const QString& text) {
    // Comes before the text is set, so that filling in the saved id can't start a check of it.
    disconnect(changes);
    input->SetText(text);
    HideFocus();
    input->SetHintKey("String.Empty");
    SetInteractable(false);
}

void StudyNameUI::SetInteractable(bool value) {
    HideFocus();
    input->SetInteractable(value);
    if (!value)
        input->ShowFocusUnderline();
}

void StudyNameUI::InputOnValueChangedListener(const QString& text) {
    // Counts UTF-8 bytes, not characters: an "é" takes two.
    if (text.toUtf8().size() > LSLHelper::LONGEST_STUDY_ID) {
        progress->SetState(ProgressState::NORMAL);
        OnValueValidationResult(Result::TOO_LONG);
    } else if (StringExtensions::IsValidDomain(text)) {
        progress->SetState(ProgressState::WAITING);
        sapi->Exists(text, {this, &StudyNameUI::DidCheck});
    } else {
        progress->SetState(ProgressState::NORMAL);
        OnValueValidationResult(text.trimmed().isEmpty() ? Result::BLANK : Result::INVALID);
    }
    OnValueChanged(text);
}

// An answer without an error counts only if it names the id now in the field. When "study1" has
// become "study12", a late answer for "study1" gives no result.
void StudyNameUI::DidCheck(const Failure& error, const Json& answer) {
    progress->SetState(ProgressState::NORMAL);
    if (error) {
        Log::Info("{0}", error->message);
        OnValueValidationResult(Result::SERVER_EXCEPTION);
        return;
    }
    // Once the study is saved, a late answer would find the id taken by the study itself.
    if (!Interactable() || Model::Study::ParseSidFromExistsResonse(answer) != Text())
        return;
    const bool exists = Model::Study::ParseExistsResponse(answer);
    progress->SetState(exists ? ProgressState::FAILED : ProgressState::SUCCEEDED);
    OnValueValidationResult(exists ? Result::DUPLICATE : Result::OK);
}

} // namespace ResearcherUI
