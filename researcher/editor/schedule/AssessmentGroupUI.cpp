/*
 * Edits one assessment group in place: each control writes straight to the shared model object,
 * and there is no separate save step here. `SetGroup` only stores the data; `SetupComponents`
 * binds and fills the controls when the row is built, so methods that touch controls build the row
 * first. The number of training sessions decides which scheduling options exist and whether the
 * typed session count is flagged. The session field is shown only while the option that needs it
 * is chosen.
 */
#include "researcher/editor/schedule/AssessmentGroupUI.h"

#include "core/base/ExtensionMethods.h"
#include "core/catalogue/TaskRegistry.h"
#include "researcher/editor/parts/EditorHelpers.h"
#include "researcher/editor/schedule/TimeLockUI.h"

namespace ResearcherUI {

using Model::AssessmentGroup;

namespace {

// Lets a chip share ownership of its assessment, so deletion can find that very object in the
// group.
struct AssessmentItemAdapter : AssessmentCapsule::CapsuleItem {
    explicit AssessmentItemAdapter(std::shared_ptr<Model::Assessment> assessment)
        : assessment(std::move(assessment)) {}
    QString getTitle() const override { return assessment->title; }
    std::shared_ptr<Model::Assessment> getItem() const override { return assessment; }

    std::shared_ptr<Model::Assessment> assessment;
};

} // namespace

void AssessmentGroupUI::SetGroup(std::shared_ptr<AssessmentGroup> value, int trainingSessions) {
    group = std::move(value);
    maxTrainingSessions = trainingSessions;
    // The other options refer to training, so without any the model itself is put back to
    // flexible, even if the row is never built.
    if (maxTrainingSessions == 0)
        group->scheduleOption = AssessmentGroup::Flexible;
}

void AssessmentGroupUI::SetupComponents() {
    title = ComponentAt<QVInputField>(this, "Header/Title");
    title->SetText(group->title);
    title->Input().OnValueChanged({this, [this](const QString& text) { group->title = text; }});
    Button(Child("Header/Delete")).OnClick({this, [this] { OnDelete(); }});

    enforceSequence = Child("Footer/EnforceSequence");
    enforceSequence.SetOn(group->enforceSequence);
    enforceSequence.OnValueChanged({this, [this](bool on) { group->enforceSequence = on; }});
    ComponentAt<TimeLockUI>(this, "Footer/TimeLock")->SetTimelock(group->timelock);
    SetupScheduling();

    // Needed by `AddAssessment`, so it is set before the loop below.
    set = Child("Assessments");
    SetUpPicker(Child("Assessments/Add Assessment"), TaskRegistry::Assessments(),
                {this, [this](const QString& name) { StartRoutine(AddAssessmentForOption(name)); }});
    for (const auto& assessment : std::as_const(group->assessments))
        AddAssessment(assessment);
}

void AssessmentGroupUI::SetupScheduling() {
    // An option's index is its `SchedulingOptions` value.
    schedulingOption = Child("Footer/SchedulingOption");
    // Fills the list and selects the stored option before the handler is attached.
    UpdateSchedulingOptions();
    schedulingOption.OnValueChanged({this, &AssessmentGroupUI::DidChooseOption});

    scheduleAfterXSessions = ComponentAt<QVInputField>(this, "Footer/ScheduleAfterXSessions");
    scheduleAfterXSessions->SetText(ToText(group->scheduleAfterXTrainingSessions));
    scheduleAfterXSessions->Input().OnValueChanged({this, &AssessmentGroupUI::DidTypeSessions});
    RenderScheduleAfterXSessionsIntegrity();
    // The field takes part in the layout only for the option that uses it. The stored number is
    // filled in either way, so it is there if the user switches to that option.
    if (group->scheduleOption != AssessmentGroup::AfterXTrainingSessions) {
        ExtensionMethods::Hide(scheduleAfterXSessions->Item());
        SetActive(scheduleAfterXSessions->Item(), false);
    }
}

void AssessmentGroupUI::UpdateSchedulingOptions() {
    // The order must match `SchedulingOptions`, because the chosen index is stored as the option.
    // Without training the second entry is only a hint, and `DidChooseOption` turns it down.
    schedulingOption.SetOptions(maxTrainingSessions > 0
                                    ? QStringList{FLEXIBLE, BEFORE_ALL_TRAINING, AFTER_ALL_TRAINING,
                                                  AFTER_SPECIFIED_TRAINING_SESSIONS}
                                    : QStringList{FLEXIBLE, ADD_TRAINING_FOR_MORE_OPTIONS},
                                group->scheduleOption);
}

void AssessmentGroupUI::DidChooseOption(int option) {
    // With no training sessions, choosing the hint at index 1 jumps back to flexible and leaves
    // the model as it is.
    if (maxTrainingSessions == 0) {
        schedulingOption.SetValueSilently(AssessmentGroup::Flexible);
        return;
    }
    group->scheduleOption = option;
    // The handle is kept so that another choice made during the routine's wait can stop it.
    if (option == AssessmentGroup::AfterXTrainingSessions)
        sessionsActivation = StartRoutine(ActivateInputForSchedulingSessions());
    else
        DeActivateInputForSchedulingSessions();
}

Routine AssessmentGroupUI::ActivateInputForSchedulingSessions() {
    QQuickItem* field = scheduleAfterXSessions->Item();
    ExtensionMethods::KillAnimation(field);
    ExtensionMethods::Hide(field);
    // Activated before the wait but still hidden; the fade and the focus follow after it.
    SetActive(field, true);
    co_await WaitForSeconds(0.1); // the closing list lets go of the keyboard
    ExtensionMethods::FadeIn(field);
    scheduleAfterXSessions->ShowFocus();
}

void AssessmentGroupUI::DeActivateInputForSchedulingSessions() {
    // Otherwise a routine still in its wait would fade in and focus the field after the user has
    // moved to another option.
    sessionsActivation.Stop();
    if (!IsActive(scheduleAfterXSessions->Item()))
        return;
    scheduleAfterXSessions->HideFocus();
    ExtensionMethods::FadeOut(scheduleAfterXSessions->Item(),
                              {.deactivateOnCompletion = true, .killCurrentAnimation = true});
}

void AssessmentGroupUI::DidTypeSessions(const QString& text) {
    // "0", "-3" and "abc" all fail this test: the error appears and the group keeps its last valid
    // number.
    if (const int sessions = WholeNumber(text).value_or(0); sessions > 0) {
        group->scheduleAfterXTrainingSessions = sessions;
        RenderScheduleAfterXSessionsIntegrity();
    } else {
        scheduleAfterXSessions->ShowError("NotAValidNumber");
    }
}

void AssessmentGroupUI::RenderScheduleAfterXSessionsIntegrity() {
    // A number above the limit is flagged but stays in the group. With 3 sessions, typing 5 stores
    // 5 and shows the error with "3"; typing 2 then clears it.
    if (group->scheduleAfterXTrainingSessions <= maxTrainingSessions)
        scheduleAfterXSessions->HideErrorImmediate();
    else if (maxTrainingSessions == 0)
        scheduleAfterXSessions->ShowError("ZeroSessionsInTraining");
    else if (maxTrainingSessions == 1)
        scheduleAfterXSessions->ShowError("OnlyOneSessionInTraining");
    else
        scheduleAfterXSessions->ShowError("OnlyNSessionsInTraining", {ToText(maxTrainingSessions)});
}

// `name` is taken by value because the coroutine goes on after its caller has returned, when a
// reference might dangle.
Routine AssessmentGroupUI::AddAssessmentForOption(QString name) {
    co_await WaitForSeconds(0.2);
    // The list and the chip receive the same object, which later lets the chip remove it.
    AddAssessment(group->assessments.emplace_back(std::make_shared<Model::Assessment>(name)));
}

void AssessmentGroupUI::AddAssessment(const std::shared_ptr<Model::Assessment>& assessment) {
    auto* chip = AddCapsule<AssessmentCapsule>(set, std::make_unique<AssessmentItemAdapter>(assessment));
    chip->OnDelete = {this, [=, this](const auto& item) {
                          // Compares pointers, not titles, so of two assessments with the same
                          // title only the one on this chip goes.
                          group->assessments.removeOne(item.getItem());
                          Destroy(chip->Item());
                      }};
}

void AssessmentGroupUI::SetEditable(bool editable) {
    // The controls are null until the row is built, so calling this builds a row that is still far
    // out of view.
    Build();
    title->SetInteractable(editable);
    enforceSequence.SetInteractable(editable);
    schedulingOption.SetInteractable(editable);
    SetActive(editable, {Child("Header/Delete"), Child("Assessments/Add Assessment")});
    for (AssessmentCapsule* chip : GetComponentsInTree<AssessmentCapsule>(set))
        chip->SetEditable(editable);
}

void AssessmentGroupUI::SelectTitle() {
    Build();
    title->ShowFocus();
    // Typing replaces the stand-in title.
    QMetaObject::invokeMethod(title->Input().Get("control").value<QObject*>(), "selectAll");
}

} // namespace ResearcherUI
