/*
 * Carries out what a participant's row asks for: copying the password, syncing the record or its
 * S3 files, deleting those files, writing a progress report and changing the family. An operation
 * that waits for an answer puts its button in WAITING, starts the work and ends in Finish, which
 * sets the button's last state and reports a failure. The row may be gone by then, so the
 * callbacks hold the pid or the participant and a guarded pointer to the button, not the row. The
 * two kinds of sync and the S3 deletion also emit a signal at their end, whether they failed or
 * not.
 */
#include "core/api/APIDelegate.h"
#include "core/api/Participantprogressrecords.h"
#include "core/api/Participants.h"
#include "core/api/Studies.h"
#include "core/model/Participant.h"
#include "core/model/ParticipantFamilyUpdate.h"
#include "core/model/ParticipantProgressRecord.h"
#include "core/model/QVException.h"
#include "core/model/Study.h"
#include "core/progress/Evaluator.h"
#include "core/session/Session.h"
#include "core/sync/LocalData.h"
#include "core/sync/ResourceStore.h"
#include "core/sync/SyncManager.h"
#include "core/util/Clipboard.h"
#include "core/util/CryptoExtensions.h"
#include "core/util/NetworkUtility.h"
#include "platform/controls/Controls.h"
#include "platform/records/RecordJson.h"
#include "platform/text/Localization.h"
#include "researcher/editor/participants/ConfirmS3DeletionDialog.h"
#include "researcher/editor/participants/ParticipantUI.h"
#include "researcher/editor/parts/EditorHelpers.h"
#include "ui/menu/SlideMenu.h"
#include "ui/progress/MicroOpProgressSpinner.h"
#include "ui/progress/ParticipantSyncProgress.h"
#include "ui/toasts/Toast.h"
#include "ui/toasts/ToolTip.h"

#include <QFileInfo>

namespace ResearcherUI {

using enum ProgressState;
using Model::Participant;
using Store = ResourceStore;

namespace {

// The inner ring follows the current file and the outer one the whole list. The rings are looked
// up at once, not at each report, so the button must exist when this is called.
SyncManager::OnProgress RingsOf(ParticipantSyncProgress* button) {
    return {button,
            [rings = button->ProgressBar()](const QString&, double file, double fileList, const Failure&) {
                rings->SetAnimateProgress(file < 100);
                rings->Inner()->SetProgress(file);
                rings->Outer()->SetProgress(fileList);
            }};
}

/// Puts the button in `WAITING`, unless its operation is under way already.
bool Begin(MicroOpProgressSpinner* button) {
    // The state has to be read before it is set, or the button would look busy to its own first
    // click.
    const bool isFree = button->State() != WAITING;
    button->SetState(WAITING);
    return isFree;
}

/// A file that fails is reported twice, the second time without its cause: only the first report counts.
std::function<void(int, const Failure&)> FirstReport(std::function<void(int, const Failure&)> report) {
    // A std::function may be copied, so the flag is shared: a plain bool would give each copy a
    // first report of its own.
    return [report = std::move(report), reported = std::make_shared<bool>(false)](int files,
                                                                                  const Failure& error) {
        // The exchange sets the flag and returns its old value: false on the first call, which
        // reports, and true on later ones, which do nothing.
        if (!std::exchange(*reported, true))
            report(files, error);
    };
}

/// Changes only the family: the stored record may be newer than the listed one.
void StoreFamily(const Participant& changed) {
    const auto stored = Store::DeserializeResource<Participant>(Store::PARTICIPANT, changed.pid);
    // A participant from the online list need not be stored here, and then there is nothing to
    // bring up to date.
    if (!stored)
        return;
    stored->family = changed.family;
    stored->relationship = changed.relationship;
    // Whether the resource is to be kept is asked of the store and handed back with the record,
    // not decided anew by a change of family.
    Store::SerializeResource(Store::PARTICIPANT, changed.pid, stored, true,
                             Store::ShouldKeepResource(Store::PARTICIPANT, changed.pid));
}

} // namespace

// The button may have gone with its row, but a failure still reaches the editor through the
// context.
void ParticipantUI::Finish(MicroOpProgressSpinner* button, const Failure& error, ProgressState success) {
    if (IsAlive(button))
        button->SetState(error ? FAILED : success);
    if (error)
        context.Report(*error);
}

void ParticipantUI::CopyPasswordToClipboard(Row row) {
    // Without a decrypted password the clipboard keeps what it had.
    const auto password = CryptoExtensions::Decrypt(row->participant->vid);
    if (!password)
        return context.Report(QVException("UnknownError"));
    Clipboard::Set(*password);
    ShowToast(context.toast, "PasswordCopiedToClipboard");
}

void ParticipantUI::ShowDeviceTooltipForParticipant(Row row, QQuickItem* anchor) {
    // The tool tip is found by name, not owned by the row, so its text and anchor are set for this
    // participant before it is toggled.
    auto* toolTip = GetComponent<ToolTip>(Find("ToolTip"));
    const QString& device = row->participant->device;
    SetActive(toolTip->Item(), true);
    toolTip->SetText(device.isEmpty() ? Localization::Get().Text("No device") : device);
    toolTip->anchor = anchor;
    toolTip->Toggle();
}

void ParticipantUI::SyncParticipant(Row row) {
    // A QPointer becomes null when the button is destroyed, for instance by a rebuilt list. The
    // pid is copied for the same reason, and the row is not used after this point.
    const QPointer button = row->SyncProgress;
    const QString pid = row->participant->pid;
    if (!Begin(button))
        return;
    const Callback<const Failure&> done(
        this, [=, this](const Failure& error) { HandleSyncResponse(button, error); });
    // The same event means opposite things in the two lists: online it downloads the participant,
    // on the device it releases them.
    if (resourceLocation == Online)
        return context.sync->DownloadParticipant(pid, true,
                                                 {this, [done](const Failure& error, auto) { done(error); }});

    // The synchroniser carries the release through when the editor has been closed meanwhile.
    const auto showProgress = RingsOf(button);
    // The menu is guarded apart from the button, since either can go before the release ends. It
    // is rendered anew only after a release that succeeded.
    const auto released = [=, menu = QPointer(context.slideMenu)](const Failure& error) {
        if (!error && menu)
            menu->Render(); // the participant using the device may have gone
        done(error);
    };
    context.sync->ReleaseParticipant(pid, showProgress, this, released);
}

void ParticipantUI::HandleSyncResponse(MicroOpProgressSpinner* button, const Failure& error) {
    // Success ends in NORMAL, not SUCCEEDED, so the sync button goes back to its resting state.
    Finish(button, error, NORMAL);
    // This comes after the button is settled, because the lists are refreshed on this signal,
    // after a failure too, and that can replace the rows.
    emit OnSync(error);
}

void ParticipantUI::S3SyncParticipant(Row row) {
    const QPointer button = row->S3SyncProgress;
    if (!Begin(button))
        return;
    const auto showProgress = RingsOf(button);
    const auto downloaded = [=, this](int files, const Failure& error) {
        // Both rings are filled at the end, as the last report may have stopped short of 100, or
        // none may have come when there were no files.
        if (!error)
            showProgress({}, 100, 100, {});
        Finish(button, error);
        // No files is a success with a message of its own; the button still shows SUCCEEDED.
        if (!error && files == 0)
            context.PostToast("NothingToDownload");
        emit OnS3Sync(error);
    };
    context.sync->DownloadParticipantS3Files(row->participant->pid, showProgress,
                                             {this, FirstReport(downloaded)});
}

void ParticipantUI::ConfirmS3DeleteParticipant(Row row) {
    const QString pid = row->participant->pid;
    const QPointer button = row->S3DeleteProgress;
    // The question is asked until a deletion has been started from this list. The flag is a
    // member, so the online list and the one on the device each ask for themselves.
    if (hasConfirmedS3Delete)
        return S3DeleteParticipant(pid, button);
    auto* dialog = GetComponent<ConfirmS3DeletionDialog>(Find(deletionDialogName));
    dialog->ShowForUI(pid, {this, [=, this] { S3DeleteParticipant(pid, button); }});
}

void ParticipantUI::S3DeleteParticipant(const QString& pid, QPointer<MicroOpProgressSpinner> button) {
    hasConfirmedS3Delete = true;
    // The list may have been rebuilt while the dialog stood open. The deletion then goes ahead
    // without a button to show it.
    if (IsAlive(button))
        button->SetState(WAITING);
    const auto answered = [=, this](const Failure& error, const Json&) {
        Finish(button, error);
        emit OnS3Delete(error);
    };
    context.papi->DeletePidFromS3(pid, {this, answered});
}

void ParticipantUI::GenerateProgressReport(Row row) {
    const QPointer button = row->ProgressReportProgress;
    const QString pid = row->participant->pid, sid = context.study->sid;
    if (!Begin(button))
        return;
    const Callback<const Failure&> done(this, [=, this](const Failure& error) { Finish(button, error); });
    // Both the progress record and the study must be stored to write the report from local data.
    // If either is missing, both are read from the server, or the operation ends in a failure when
    // offline.
    if (Store::ResourceExists(Store::PARTICIPANTPROGRESSRECORD, pid) &&
        Store::ResourceExists(Store::STUDY, sid))
        done(TryLocalData([&] {
            WriteReport(pid, *Store::DeserializeResource<Model::Study>(Store::STUDY, sid),
                        Store::ProgressOf(pid));
        }));
    else if (NetworkUtility::IsUserOnline())
        FetchAndWriteReport(pid, done);
    else
        done(QVException("NoUserRecordAndNoNetwork"));
}

// Reads the study first and the progress second, and calls `done` once, at the first failure or
// after the report. The inner callback copies the study's answer, which would otherwise be gone
// when the progress arrives.
void ParticipantUI::FetchAndWriteReport(const QString& pid, Callback<const Failure&> done) {
    const auto studyRead = [=, this](const Failure& studyError, const Json& study) {
        if (studyError)
            return done(studyError);
        const auto progressRead = [=, this](const Failure& error, const Json& progress) {
            if (error)
                return done(error);
            const auto records = Model::ParticipantProgressRecord::ParseReadResponse(progress).items;
            // An empty answer is not a failure: the toast says so, and the report is still
            // written, without records.
            if (records.isEmpty())
                ShowToast(context.toast, "NoProgressRecordFound");
            done(TryLocalData([&] { WriteReport(pid, *Model::Study::ParseReadResponse(study), records); }));
        };
        context.prapi->Read(pid, {this, progressRead});
    };
    context.sapi->Read(context.study->sid, {this, studyRead});
}

void ParticipantUI::WriteReport(const QString& pid, const Model::Study& study,
                                const Model::BlockEndItems& records) {
    const QString path =
        ProgressTracking::Evaluator::ExportSessionProgressionReport(pid, *study.DefaultSchedule(), records);
    context.toast->SetMessage(QFileInfo(path).fileName());
    context.toast->Show(4);
}

void ParticipantUI::HandleFamilyValueChange(Row row, int family, const QString& relationship) {
    // A family of -1 goes with an empty relationship, and both together clear the family. Family 3
    // with no relationship gives false != true and is dropped; -1 with none gives true != true and
    // is sent.
    if ((family == -1) != relationship.isEmpty())
        return; // half filled in
    const QPointer button = row->FamilyProgress;
    const auto participant = row->participant;
    button->SetState(WAITING);
    const auto answered = [=, this](const Failure& error, const Json&) {
        if (error)
            return Finish(button, error);
        // The listed participant changes only once the server has accepted the update, so after a
        // refusal it keeps its old family.
        participant->family = family;
        participant->relationship = relationship;
        // The stored copy follows last, and failing to write it shows on the button like a
        // refusal. A family that was set ends in SELECTED, a cleared one in NORMAL.
        Finish(button, TryLocalData([&] { StoreFamily(*participant); }), family == -1 ? NORMAL : SELECTED);
    };
    const Model::ParticipantFamilyUpdate update{participant->pid, context.study->sid, family, relationship};
    context.papi->UpdateItem(participant->pid, Records::ToJson(update), {this, answered});
}

} // namespace ResearcherUI
