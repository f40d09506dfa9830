#include "researcher/editor/participants/ParticipantLineItemUI.h"

#include "core/base/ComponentExtensions.h"
#include "core/base/ExtensionMethods.h"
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
    const bool canSync = isOnDevice || participant->device.isEmpty();
    SetActive(SyncProgress->Item(), canSync);
    SetActive(device, !canSync);
    SetupFamily();
}

void ParticipantLineItemUI::SetupFamily() {
    FamilyProgress = ComponentAt<MicroOpProgressSpinner>(this, "status/family");
    familyGroup = Child("status/familyGroup");
    relationship = Child("status/relationship");
    if (participant->family != -1 && !participant->relationship.isEmpty()) {
        FamilyProgress->SetState(ProgressState::SELECTED);
        familyGroup.SetText(ToText(participant->family));
        if (!relationship.Options().contains(participant->relationship))
            relationship.SetOptions(relationship.Options() << participant->relationship);
        ComponentExtensions::SelectText(relationship, participant->relationship);
    } else {
        ExtensionMethods::Hide(familyGroup);
        ExtensionMethods::Hide(relationship);
        SetActive(false, {familyGroup, relationship});
    }
    FamilyProgress->OnClick({this, &ParticipantLineItemUI::ToggleFamily});
    familyGroup.OnValueChanged({this, [this](const QString&) { DidEditFamily(); }});
    relationship.OnValueChanged({this, [this](int) { DidEditFamily(); }});
}

void ParticipantLineItemUI::ToggleFamily() {
    const ProgressState state = FamilyProgress->State();
    if (state != ProgressState::NORMAL && state != ProgressState::SELECTED)
        return;
    // A failure leaves the toggle at `NORMAL` with the fields still open, so ask the fields.
    const bool open = !IsActive(familyGroup);
    FamilyProgress->SetState(open ? ProgressState::SELECTED : ProgressState::NORMAL);
    if (open) {
        familyGroup.SetText(participant->family == -1 ? QString() : ToText(participant->family));
    } else {
        familyGroup.SetText("-1");
        ComponentExtensions::SelectText(relationship, "");
    }
    FadeTo(familyGroup, open);
    FadeTo(relationship, open);
}

void ParticipantLineItemUI::DidEditFamily() {
    pendingFamilyChange.Stop();
    pendingFamilyChange = Invoke(OnFamilyValueChangeTriggerDelay, [this] {
        if (const auto family = familyGroup.Text().isEmpty() ? 0 : WholeNumber(familyGroup.Text()))
            OnFamilyValueChange(*family, ComponentExtensions::SelectedText(relationship));
    });
}

} // namespace ResearcherUI
