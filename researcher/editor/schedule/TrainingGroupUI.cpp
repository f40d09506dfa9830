/*
 * Shows one training session as a row: its header, its options and a line per training. Number and
 * selection live in fields, so they can be set before the row has controls, and building it then
 * renders them. Edits go directly to the shared group, while duplicating or deleting the session
 * is left to the owner through callbacks.
 */
#include "researcher/editor/schedule/TrainingGroupUI.h"

#include "core/base/ComponentExtensions.h"
#include "core/catalogue/TaskRegistry.h"
#include "platform/controls/Controls.h"
#include "researcher/editor/parts/EditorHelpers.h"
#include "researcher/editor/schedule/TimeLockUI.h"

namespace ResearcherUI {

void TrainingGroupUI::SetGroup(std::shared_ptr<Model::TrainingGroup> value) {
    group = std::move(value);
    // Set on the row's own item, which exists before its controls are built.
    Handle(Item()).Set("lineCount", int(group->trainings.size()));
}

void TrainingGroupUI::SetSession(int number) {
    session = number;
    RenderHeader();
}

void TrainingGroupUI::Select() {
    isSelected = true;
    RenderHeader();
}

void TrainingGroupUI::RenderHeader() {
    // Nothing is lost by returning: `SetupComponents` calls this again once the controls exist.
    if (!IsBuilt())
        return;
    const Toggle actionSelect = Child("Select");
    // Silent, because the field already holds this value and the toggle's handler would only write
    // it back.
    actionSelect.SetOnSilently(isSelected);
    ComponentExtensions::SetLocalizedText(actionSelect, "SessionNumber", {ToText(session)});
}

void TrainingGroupUI::SetupComponents() {
    RenderHeader();
    Toggle(Child("Select")).OnValueChanged({this, [this](bool on) { isSelected = on; }});
    // Passes the row itself, so the owner knows which session is meant.
    Button(Child("Duplicate")).OnClick({this, [this] { OnDuplicate(this); }});
    Button(Child("Delete")).OnClick({this, [this] { OnDelete(this); }});

    const Toggle enforceSequence = Child("EnforceSequence");
    enforceSequence.SetOn(group->enforceSequence);
    enforceSequence.OnValueChanged({this, [this](bool on) { group->enforceSequence = on; }});
    ComponentAt<TimeLockUI>(this, "TimeLock")->SetTimelock(group->timelock);

    SetupDropdown();
    for (const auto& training : std::as_const(group->trainings))
        AddTraining(training);
}

void TrainingGroupUI::SetupDropdown() {
    SetUpPicker(Child("Trainings/Add Training"), TaskRegistry::Trainings(),
                {this, [this](const QString& title) {
                     // The training joins the group first, then gets its line. Only a newly picked
                     // training asks for its minutes; those loaded with the group do not.
                     AddTraining(group->trainings.emplace_back(std::make_shared<Model::Training>(title)))
                         ->AskForMinutes();
                 }});
}

TrainingUILineItem* TrainingGroupUI::AddTraining(const std::shared_ptr<Model::Training>& training) {
    // The new line goes before the picker, which stays last in the flow.
    auto* line = GetComponent<TrainingUILineItem>(AddToFlow(Child("Trainings"), training->title));
    line->OnDelete = {this, [=, this] {
                          // The handler holds its own shared pointer and removes by identity, so
                          // another training with the same title stays.
                          group->trainings.removeOne(training);
                          Destroy(line->Item());
                      }};
    line->SetTraining(training);
    return line;
}

} // namespace ResearcherUI
