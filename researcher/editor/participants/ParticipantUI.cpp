/*
 * Fills one list with a row per participant and connects each row's events to the operations on
 * that participant. SetParticipants replaces the whole list: it settles who belongs in it, sorts
 * them, clears the old rows and adds new ones. SetSyncInProgress leaves the rows alone and only
 * fades the spinner and the empty notice.
 */
#include "researcher/editor/participants/ParticipantUI.h"

#include "core/sync/ResourceStore.h"
#include "core/util/LSLHelper.h"
#include "researcher/editor/parts/EditorHelpers.h"
#include "researcher/editor/parts/RowList.h"

namespace ResearcherUI {

void ParticipantUI::OnCreate() {
    QVBehaviour::OnCreate();
    items = ComponentAt<RowList>(this, "Rows");
    pagination = ComponentAt<PaginationView>(this, "Pagination");
    spinner = Child("Spinner");
    noItems = Child("NoItems");
}

void ParticipantUI::SetSyncInProgress(bool inProgress) {
    FadeTo(spinner, inProgress);
    // The notice depends on the rows there now and stays hidden while a fetch runs, even over an
    // empty list.
    FadeTo(noItems, !inProgress && ChildrenOf(items->Item()).isEmpty());
}

void ParticipantUI::SetParticipants(Participants participants) {
    const QString thisDevice = LSLHelper::StreamName();
    if (resourceLocation == OnDevice) {
        // The stored record's own device is overwritten, so the device tooltip names this one. The
        // pointers are shared, so the caller's objects change too.
        for (const auto& participant : participants)
            participant->device = thisDevice;
    } else {
        // Those locked to this device are in the other list, unless they are not stored here: a fetch then
        // stores them, or lets go of them.
        participants.removeIf([&](const auto& participant) {
            return participant->device == thisDevice &&
                   ResourceStore::ResourceExists(ResourceStore::PARTICIPANT, participant->pid);
        });
    }
    std::ranges::sort(participants, {}, &Model::Participant::pidIndex);

    items->Clear();
    ShowOneOf(!participants.isEmpty(), items->Item(), noItems);
    // Stripes follow the position after filtering and sorting: rows 0, 2 and 4 are flipped, 1 and
    // 3 are not.
    for (qsizetype i = 0; i < participants.size(); ++i)
        AddParticipant(participants[i], i % 2 == 0);
}

void ParticipantUI::AddParticipant(const std::shared_ptr<Model::Participant>& participant, bool flip) {
    Row row = items->Add<ParticipantLineItemUI>({{"objectName", participant->pid}, {"flipColor", flip}});
    row->participant = participant;
    row->isOnDevice = resourceLocation == OnDevice;
    // The row is bound as the handler's first argument. What the event itself brings, such as the
    // button for OnDevice, comes after it.
    row->OnPassword = {row, std::bind_front(&ParticipantUI::CopyPasswordToClipboard, this, row)};
    row->OnSync = {row, std::bind_front(&ParticipantUI::SyncParticipant, this, row)};
    row->OnS3Sync = {row, std::bind_front(&ParticipantUI::S3SyncParticipant, this, row)};
    row->OnS3Delete = {row, std::bind_front(&ParticipantUI::ConfirmS3DeleteParticipant, this, row)};
    row->OnProgressReport = {row, std::bind_front(&ParticipantUI::GenerateProgressReport, this, row)};
    row->OnDevice = {row, std::bind_front(&ParticipantUI::ShowDeviceTooltipForParticipant, this, row)};
    row->OnFamilyValueChange = {row, std::bind_front(&ParticipantUI::HandleFamilyValueChange, this, row)};
}

} // namespace ResearcherUI
