/*
 * Fills one participant's row, connects its buttons to the row's callbacks and edits the
 * participant's family. `participant` and `isOnDevice` must be set before `SetupComponents`, which
 * uses them to choose the controls that show. Family edits, whether typed, picked or made by the
 * toggle, all go through `DidEditFamily`, which waits a moment before it reports them.
 */
#include "researcher/editor/participants/ParticipantLineItemUI.h"

#include "core/base/ComponentExtensions.h"
#include "core/base/ExtensionMethods.h"
#include "core/sync/Holds.h"
#include "core/util/LSLHelper.h"
#include "researcher/editor/parts/EditorHelpers.h"

namespace ResearcherUI {

void ParticipantLineItemUI::SetupComponents() {
    Label(Child("user")).SetText(participant->pid);
    SyncProgress = ComponentAt<ParticipantSyncProgress>(this, "status/sync");
    S3SyncProgress = ComponentAt<ParticipantSyncProgress>(this, "status/s3sync");
    S3DeleteProgress = ComponentAt<MicroOpProgressSpinner>(this, "status/s3delete");
    ProgressReportProgress = ComponentAt<MicroOpProgressSpinner>(this, "status/progressreport");
    const Button device = Child("status/device");

    Button(Child("status/showpassword")).OnClick(OnPassword);
    SyncProgress->OnClick(OnSync);
    S3SyncProgress->OnClick(OnS3Sync);
    S3DeleteProgress->OnClick(OnS3Delete);
    ProgressReportProgress->OnClick(OnProgressReport);
    device.OnClick({this, [=, this] { OnDevice(device); }});

    SyncProgress->SetShowProgress(isOnDevice);
    S3SyncProgress->SetShowProgress(true);
    // An online row locked to this device is one that is not stored here (see `ParticipantUI`).
    const bool canSync =
        isOnDevice || participant->device.isEmpty() || participant->device == LSLHelper::StreamName();
    // Exactly one of the two is active: a row that isn't stored here and is locked to another
    // device gets the device button in place of sync.
    SetActive(SyncProgress->Item(), canSync);
    SetActive(device, !canSync);
    if (isOnDevice)
        RenderHold();

    FamilyProgress = ComponentAt<MicroOpProgressSpinner>(this, "status/family");
    FamilyProgress->OnClick({this, &ParticipantLineItemUI::ToggleFamily});
    // A family of -1 means none. Only a participant with both a family and a relationship gets the
    // fields at once; for the others, `ToggleFamily` builds them on the first tap.
    if (participant->family != -1 && !participant->relationship.isEmpty())
        RenderFamily();
}

void ParticipantLineItemUI::RenderHold() {
    using enum Holds::State;
    const Holds::Hold hold = Holds::Of(participant->pid);
    const Label label(Child("hold"));
    switch (hold.state) {
    case HeldHere: return label.SetKey("Participants.HeldHere");
    case Releasing:
    case BeingReleased: return label.SetKey("Participants.BeingReleased");
    case MaybeFree:
    case Free: return label.SetKey("Participants.MayBeFree");
    case HeldElsewhere:
        label.SetArguments({hold.device});
        // With no device name to fill in, the text that does without one is used.
        return label.SetKey(hold.device.isEmpty() ? "Participants.HeldElsewhere" : "Participants.HeldBy");
    }
}

// Most participants have no family, and their rows are the quicker for having no fields.
void ParticipantLineItemUI::BuildFamilyFields() {
    const Handle view = Handle(Item()).Get("body").value<QQuickItem*>();
    // Creates the fields under "status", so the lookups below find them only after this line.
    Instantiate(view.Get("familyFields").value<QQmlComponent*>(), Child("status"));
    familyGroup = Child("status/familyGroup");
    relationship = Child("status/relationship");
    familyGroup.OnValueChanged({this, [this](const QString&) { DidEditFamily(); }});
    relationship.OnValueChanged({this, [this](int) { DidEditFamily(); }});
}

void ParticipantLineItemUI::RenderFamily() {
    BuildFamilyFields();
    FamilyProgress->SetState(ProgressState::SELECTED);
    // Silent, so that showing the stored family isn't reported as an edit.
    familyGroup.SetTextSilently(ToText(participant->family));
    // The stored relationship may be missing from the options, so it is added and a duplicate
    // dropped. With options A and B and a stored B, the list goes from A, B, B to A, B, and index
    // 1 is selected.
    QStringList options = relationship.Options() << participant->relationship;
    options.removeDuplicates();
    relationship.SetOptions(options, int(options.indexOf(participant->relationship)));
    ExtensionMethods::Show(familyGroup);
    ExtensionMethods::Show(relationship);
}

void ParticipantLineItemUI::ToggleFamily() {
    const ProgressState state = FamilyProgress->State();
    // In any other state, such as `WAITING`, the tap is ignored.
    if (state != ProgressState::NORMAL && state != ProgressState::SELECTED)
        return;
    // A failure leaves the toggle at `NORMAL` with the fields still open, so ask the fields.
    const bool open = !familyGroup || !IsActive(familyGroup);
    if (!familyGroup)
        BuildFamilyFields();
    FamilyProgress->SetState(open ? ProgressState::SELECTED : ProgressState::NORMAL);
    if (open) {
        familyGroup.SetText(participant->family == -1 ? QString() : ToText(participant->family));
    } else {
        // Closing the fields takes the participant out of the family. Unlike `SetTextSilently`,
        // `SetText` lets the change handler run, so the -1 gets reported.
        familyGroup.SetText("-1");
        ComponentExtensions::SelectText(relationship, "");
    }
    FadeTo(familyGroup, open);
    FadeTo(relationship, open);
}

void ParticipantLineItemUI::DidEditFamily() {
    // Restarts the delay, so quick edits end in one report: "1" and then "12" within the delay
    // report only 12. The fields are read when the delay ends, so family and relationship go out
    // together.
    pendingFamilyChange.Stop();
    pendingFamilyChange = Invoke(OnFamilyValueChangeTriggerDelay, [this] {
        // Tests whether there is a number, not whether it is zero. Empty text is therefore
        // reported as family 0, while "x" yields no number and reports nothing.
        if (const auto family = familyGroup.Text().isEmpty() ? 0 : WholeNumber(familyGroup.Text()))
            OnFamilyValueChange(*family, ComponentExtensions::SelectedText(relationship));
    });
}

} // namespace ResearcherUI
