#include "participant/completion/SessionComplete.h"

#include "core/base/ExtensionMethods.h"
#include "core/base/Fade.h"
#include "core/base/SceneManagerUtil.h"
#include "core/catalogue/TaskConfig.h"
#include "core/model/Participant.h"
#include "core/session/Session.h"
#include "core/sync/LocalData.h"
#include "core/sync/SyncManager.h"
#include "participant/common/ParticipantUtils.h"
#include "platform/device/Device.h"
#include "platform/scene/Stage.h"
#include "ui/progress/ProgressBar.h"

void SessionComplete::OnCreate() {
    OkButton->OnClick({this, &SessionComplete::OkButtonClickHandler});
    ExtensionMethods::Hide(uploadingStatus);
    ExtensionMethods::Hide(uploadProgressBar);
}

void SessionComplete::OnStart() {
    session = SessionService<Session>();
    sync = SessionService<SyncManager>();
    scene = SessionService<SceneManagerUtil>();

    const LocalParticipantSession& local = *session->participantSession;
    const auto participant = local.CurrentParticipant();
    pid = participant->pid;
    const auto replay = [&] {
        const auto tracker = ParticipantUtils::SessionOf(*participant, local.sessionTracker);
        hasFinishedStudy = tracker && tracker->isFinalSession && tracker->IsComplete();
    };
    if (TryLocalData(replay)) // the portal explains it, and has the menu
        return Stage::Get().LoadScene("AssessmentPortal");

    Label(message).SetKey(hasFinishedStudy ? "Complete.FinalText" : "Complete.Text");
    GetComponent<Fade>(Find("Fade"))->FadeOut();
    if (TaskConfig::IsDemoParticipant(pid))
        return;

    // First, so that the uploaded record carries the time from which the next lock counts.
    const bool reachable = Device::Get().IsInternetReachable();
    LogoutParticipant(hasFinishedStudy && reachable);
    if (reachable)
        UploadDataToServer();
}

void SessionComplete::LogoutParticipant(bool forGood) {
    if (forGood)
        HardLogout();
    else
        SoftLogout();
}

void SessionComplete::HardLogout() {
    // The backend lets go only once the upload is complete: until then the final session is on this device
    // alone, and another device must not take the participant.
    LogoutOnDevice(/*forget*/ true);
}

void SessionComplete::SoftLogout() {
    LogoutOnDevice(/*forget*/ false);
}

void SessionComplete::LogoutOnDevice(bool forget) {
    // On a full disk the record cannot be stamped; the upload matters all the more then.
    const auto logOut = [&] { session->participantSession->LogoutCurrentParticipant(forget); };
    if (TryLocalData(logOut))
        uploadError->ShowMessage("Complete.NotSaved");
}

void SessionComplete::ShowOnlineProgressComponents() {
    QVBehaviour::FadeIn({uploadingStatus, uploadProgressBar});
}

void SessionComplete::HideProgressComponents() {
    for (QQuickItem* part : {uploadingStatus, uploadProgressBar})
        ExtensionMethods::FadeOut(part, {.killCurrentAnimation = true});
}

void SessionComplete::UploadDataToServer() {
    ShowOnlineProgressComponents();
    OkButton->SetState(ProgressState::WAITING);
    const auto onProgress = [this](const QString&, double, double fileListPercent, const Failure&) {
        GetComponent<ProgressBar>(uploadProgressBar)->SetProgress(fileListPercent);
    };
    sync->UploadParticipant(pid, {this, onProgress}, {this, &SessionComplete::DidUpload});
}

void SessionComplete::DidUpload(int, const Failure& error) {
    OkButton->SetState(ProgressState::NORMAL);
    HideProgressComponents();
    if (error) {
        Log::Warning("The upload failed: {0}", error->message);
        // After the final session no later upload would make up for it.
        return uploadError->ShowMessage(hasFinishedStudy ? "Complete.FinalNotSent" : "Complete.NotSent");
    }

    GetComponent<ProgressBar>(uploadProgressBar)->SetProgress(100);
    if (!hasFinishedStudy)
        return;
    const auto answered = [](const Failure&) { Log::Info("Logged out participant from server"); };
    sync->LetGo(pid, {sync, answered}); // noted in `Holds` before the records go
    TryLocalData([this] { ParticipantUtils::DeleteRecords(pid); });
}

void SessionComplete::OkButtonClickHandler() {
    if (OkButton->State() != ProgressState::NORMAL)
        return;
    // The logout failed on a full disk, and the upload may have made room since.
    if (session->participantSession->CurrentParticipant() &&
        SyncManager::ResourceExists(SyncManager::PARTICIPANT, pid))
        TryLocalData([this] { session->participantSession->LogoutCurrentParticipant(/*forget*/ false); });
    scene->LoadScene("ParticipantLogin");
}
