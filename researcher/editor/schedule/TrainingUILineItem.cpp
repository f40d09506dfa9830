/*
 * Shows one training and writes its minutes straight into the shared model object as they are
 * typed. OnCreate has to run before SetTraining, which uses the field found there.
 */
#include "researcher/editor/schedule/TrainingUILineItem.h"

#include "core/catalogue/ConfigUtils.h"
#include "platform/controls/Controls.h"
#include "researcher/editor/parts/EditorHelpers.h"

#include <cmath>

namespace ResearcherUI {

void TrainingUILineItem::OnCreate() {
    minutesText = ComponentAt<QVInputField>(this, "Minutes");
    minutesText->Input().OnValueChanged({this, &TrainingUILineItem::DidTypeMinutes});
    Button(Child("Delete")).OnClick({this, [this] { OnDelete(); }});
}

void TrainingUILineItem::SetTraining(std::shared_ptr<Model::Training> value) {
    training = std::move(value);
    SetActive(minutesText->Item(), ConfigUtils::GetInstanceForTraining(training->title).HasTimeParameter());
    // Silent, so that showing a stored value does not count as typing: an empty box for 0 minutes
    // would raise the error at once.
    minutesText->Input().SetTextSilently(training->sessionMinutes == 0 ? QString()
                                                                       : ToText(training->sessionMinutes));
}

void TrainingUILineItem::AskForMinutes() {
    if (IsActive(minutesText->Item()))
        minutesText->ShowFocus();
}

void TrainingUILineItem::DidTypeMinutes(const QString& text) {
    // Unreadable text becomes 0, so "abc", "0" and "-5" are refused and the model keeps its last
    // good value.
    if (const float minutes = text.toFloat(); minutes > 0 && std::isfinite(minutes)) {
        minutesText->HideErrorImmediate();
        training->sessionMinutes = minutes;
    } else {
        minutesText->ShowError("NotAValidNumber");
    }
}

} // namespace ResearcherUI
