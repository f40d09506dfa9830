#pragma once

#include "core/model/Participant.h"
#include "platform/controls/Controls.h"
#include "researcher/editor/parts/LazyRow.h"
#include "ui/progress/MicroOpProgressSpinner.h"
#include "ui/progress/ParticipantSyncProgress.h"

namespace ResearcherUI {

/// A participant's row. It only raises events; its `ParticipantUI` carries the operations out.
class ParticipantLineItemUI : public LazyRow {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr double OnFamilyValueChangeTriggerDelay = 0.5;

    // Set before the row is built.
    std::shared_ptr<Model::Participant> participant;
    bool isOnDevice = false;

    // These exist once it is, which is before any event.
    ParticipantSyncProgress *SyncProgress = nullptr, *S3SyncProgress = nullptr;
    MicroOpProgressSpinner *S3DeleteProgress = nullptr, *FamilyProgress = nullptr,
                           *ProgressReportProgress = nullptr;

    Callback<> OnPassword, OnSync, OnS3Sync, OnS3Delete, OnProgressReport;
    Callback<QQuickItem*> OnDevice; ///< with the button
    Callback<int, const QString&> OnFamilyValueChange;

private:
    void SetupComponents() override;
    /// On a row of this device: what the server last said of this device's hold on them.
    void RenderHold();
    void BuildFamilyFields();
    void RenderFamily();
    void ToggleFamily();
    void DidEditFamily();

    TextInput familyGroup;
    Dropdown relationship;
    RoutineHandle pendingFamilyChange;
};

} // namespace ResearcherUI
