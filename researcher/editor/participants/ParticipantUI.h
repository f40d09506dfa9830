#pragma once

#include "core/api/APIDelegate.h"
#include "core/base/QVBehaviour.h"
#include "core/model/Participant.h"
#include "core/model/Study.h"
#include "researcher/editor/StudyUIContext.h"
#include "researcher/editor/participants/PaginationView.h"
#include "researcher/editor/participants/ParticipantLineItemUI.h"
#include "ui/progress/MicroOpProgressSpinner.h"

namespace ResearcherUI {

class ConfirmS3DeletionDialog;
class RowList;

/// One list of participants, and the researcher's operations on them.
class ParticipantUI : public QVBehaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ResourceLocation resourceLocation MEMBER resourceLocation)
    Q_PROPERTY(QString deletionDialogName MEMBER deletionDialogName)
public:
    enum ResourceLocation { OnDevice, Online };
    Q_ENUM(ResourceLocation)
    using Participants = QList<std::shared_ptr<Model::Participant>>;

    void SetContext(const StudyUIContext& value) { context = value; }
    void SetParticipants(Participants participants);
    void SetSyncInProgress(bool inProgress);

    PaginationView* pagination = nullptr;

signals:
    // An operation has ended.
    void OnSync(const Failure& error);
    void OnS3Sync(const Failure& error);
    void OnS3Delete(const Failure& error);

protected:
    void OnCreate() override;

private:
    /// The list may be rebuilt while an operation is under way, so an operation holds its participant, and
    /// its buttons only for as long as they last.
    using Row = ParticipantLineItemUI*;

    void AddParticipant(const std::shared_ptr<Model::Participant>& participant, bool flip);

    // ParticipantUIOperations.cpp
    void CopyPasswordToClipboard(Row row);
    void ShowDeviceTooltipForParticipant(Row row, QQuickItem* anchor);
    void SyncParticipant(Row row);
    void HandleSyncResponse(MicroOpProgressSpinner* button, const Failure& error);
    void S3SyncParticipant(Row row);
    void ConfirmS3DeleteParticipant(Row row);
    void S3DeleteParticipant(const QString& pid, QPointer<MicroOpProgressSpinner> button);
    void GenerateProgressReport(Row row);
    void FetchAndWriteReport(const QString& pid, Callback<const Failure&> done);
    void WriteReport(const QString& pid, const Model::Study& study, const Model::BlockEndItems& records);
    void HandleFamilyValueChange(Row row, int family, const QString& relationship);
    /// Shows `success` on the button, or the failure on the button and in the editor.
    void Finish(MicroOpProgressSpinner* button, const Failure& error,
                ProgressState success = ProgressState::SUCCEEDED);

    ResourceLocation resourceLocation = Online;
    QString deletionDialogName;
    StudyUIContext context;
    bool hasConfirmedS3Delete = false;
    RowList* items = nullptr;
    QQuickItem *spinner = nullptr, *noItems = nullptr;
};

} // namespace ResearcherUI
