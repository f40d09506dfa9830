#include "participant/account/ParticipantLogin.h"

#include "core/session/LockStarts.h"

#include "core/api/Participants.h"
#include "core/base/ComponentExtensions.h"
#include "core/base/ExtensionMethods.h"
#include "core/base/Fade.h"
#include "core/base/SceneManagerUtil.h"
#include "core/catalogue/TaskConfig.h"
#include "core/model/Participant.h"
#include "core/model/ParticipantUpdate.h"
#include "core/session/Session.h"
#include "core/sync/EegResource.h"
#include "core/sync/Holds.h"
#include "core/sync/LocalData.h"
#include "core/sync/SyncManager.h"
#include "core/util/CryptoExtensions.h"
#include "core/util/LSLHelper.h"
#include "core/util/NetworkUtility.h"
#include "participant/account/ParticipantSignup.h"
#include "participant/common/ParticipantUtils.h"
#include "platform/records/RecordJson.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "ui/forms/ErrorPanel.h"
#include "ui/forms/FormCheck.h"
#include "ui/inputs/QVInputField.h"
#include "ui/menu/SlideMenu.h"
#include "ui/progress/QVActionButton.h"

using namespace std::chrono_literals;

namespace ParticipantUI {
namespace {

constexpr auto EEG_PREFERENCE = "EegToggle";

/// Lets go on the backend of one whom an online login locked here but who is not kept here. The synchroniser
/// outlives this screen.
void LetGo(SyncManager* sync, const QString& pid) {
    sync->LetGo(pid, {sync, [](const Failure&) {}});
}

/// The device's own failures are explained in the panel; the backend's, and an answer of no use, at the id.
bool IsAboutTheId(const QVException& error) {
    return error.message == "IncompleteAnswer" ||
           (error.messageParams.isEmpty() && error.message != "LocalDataError");
}

void WriteEegFileToDesktop(const QString& pid) {
    Files::MakeFolder(Device::Get().DesktopFolder());
    EegResource::WriteEegFileFor(pid);
}

void DeleteEegFileFromDesktop() {
    Files::Remove(EegResource::Path());
}

} // namespace

void ParticipantLogin::OnCreate() {
    QVForm::OnCreate();
    SetupComponents();
}

void ParticipantLogin::SetupComponents() {
    email = GetComponent<QVInputField>(Child("InputFields/Email"));
    password = GetComponent<QVInputField>(Child("InputFields/Password"));
    submit = GetComponent<QVActionButton>(Child("Login"));
    eegToggle = Child("InputFields/EegToggle");
    continueAs = Child("ContinueAs");
    signup = Child("Signup/Signup");

    submit->OnClick({this, &ParticipantLogin::DidTapLogin});
    continueAs.OnClick({this, &ParticipantLogin::DidTapContinueAs});
    signup.OnClick({this, [this] { scene->LoadScene(ParticipantSignup::SceneName); }});
    eegToggle.SetOn(Preferences::GetInt(EEG_PREFERENCE, 1) == 1);
    SetActive(eegToggle, Device::Get().IsDesktop());
}

void ParticipantLogin::AfterChildrenStart() {
    SetupContinueAs();
    responseError->Hide();
    email->ShowFocus();
    password->HideFocus();
    fade->FadeOut();
    QVForm::AfterChildrenStart();
}

void ParticipantLogin::SetupContinueAs() {
    LocalParticipantSession& local = *session->participantSession;
    knownPid = local.CurrentParticipant() ? local.CurrentParticipant()->pid : local.LoggedInPid();
    if (SyncManager::ResourceExists(SyncManager::PARTICIPANT, knownPid)) {
        ComponentExtensions::SetLocalizedText(continueAs, "ContinueAs", {knownPid});
        ExtensionMethods::FadeIn(continueAs, {.resetAtStart = true});
    } else {
        SetActive(continueAs, false);
        local.LogoutCurrentParticipant(/*forget*/ true);
        slideMenu->Render();
    }
}

void ParticipantLogin::DidTapContinueAs() {
    if (const Record participant = ParticipantUtils::Stored(knownPid)) {
        if (CheckTimeLock(*participant))
            Admit(participant);
    } else {
        responseError->ShowMessage("Login.DamagedRecord");
        session->participantSession->LogoutCurrentParticipant(/*forget*/ true);
        SetupContinueAs();
    }
}

void ParticipantLogin::DidTapLogin() {
    if (submit->State() == ProgressState::WAITING)
        return;
    responseError->Hide();
    const auto proceed = [this] {
        if (CheckInput())
            LoadParticipant(email->Text(), password->Text());
    };
    QVInputField::HideErrors({this, proceed}, {email, password});
}

bool ParticipantLogin::CheckInput() {
    FormCheck check;
    check.NotBlank(password, "PasswordErrorBlank");
    check.NotBlank(email, "ParticipantIdErrorBlank");
    return check.Finish();
}

bool ParticipantLogin::CheckCredentials(const Model::Participant& participant) {
    const bool matches = CryptoExtensions::Encrypt(password->Text()) == participant.vid;
    if (!matches)
        password->ShowError("PasswordErrorIncorrect");
    return matches;
}

bool ParticipantLogin::CheckTimeLock(Model::Participant& participant) {
    const std::chrono::seconds left = ParticipantUtils::ComputeAndStoreTimeLock(participant);
    if (!ParticipantUtils::IsLocked(left))
        return true;
    responseError->ShowMessage("TimeLockInProgress",
                               {ToText(left / 24h), ToText(left % 24h / 1h), ToText(left % 1h / 1min)});
    return false;
}

void ParticipantLogin::LoadParticipant(const QString& typed, const QString& pass) {
    const bool isDemo = TaskConfig::IsDemoParticipant(typed);
    // Ids are stored as the backend gave them; one typed in other letters is still the same participant.
    const QString pid = isDemo ? typed : SyncManager::StoredId(SyncManager::PARTICIPANT, typed);
    if (const Record participant = isDemo ? TaskConfig::DEMO_PARTICIPANT() : ParticipantUtils::Stored(pid)) {
        if (CheckCredentials(*participant) && CheckTimeLock(*participant))
            Admit(participant);
    } else if (SyncManager::ResourceExists(SyncManager::PARTICIPANT, pid)) {
        // A download would replace progress that may never have been uploaded.
        responseError->ShowMessage("Login.DamagedRecord");
    } else if (NetworkUtility::IsUserOnline()) {
        LoginOnline(pid, pass);
    } else {
        email->ShowError("NoUserRecordAndNoNetwork");
    }
}

void ParticipantLogin::LoginOnline(const QString& pid, const QString& pass) {
    QList<SyncManager::Resource> earlier; // a refused login takes away only what it brought
    for (const auto kind : {SyncManager::PARTICIPANTBIO, SyncManager::PARTICIPANTPROGRESSRECORD}) {
        if (SyncManager::ResourceExists(kind, pid))
            earlier << kind;
    }
    const auto answered = [=, this](const Failure& error, const Record& participant) {
        submit->SetState(ProgressState::NORMAL);
        if (error) {
            Log::Info("Showing server exception {0}", error->message);
            if (IsAboutTheId(*error))
                return email->ShowError(error->message);
            return responseError->ShowMessage(error->message, error->messageParams);
        }
        DidLoginOnline(participant, earlier);
    };
    submit->SetState(ProgressState::WAITING);
    sync->Lock(pid, {.isLogin = true, .password = pass}, {this, answered});
}

void ParticipantLogin::DidLoginOnline(const Record& participant,
                                      const QList<SyncManager::Resource>& earlier) {
    const QString stamped = participant->lastLogoutTime;
    if (CheckCredentials(*participant) && CheckTimeLock(*participant))
        return Admit(participant);

    // The login locked them to this device. One that does not keep them here lets go of them again: locked
    // here but not stored, they would be in neither of the researcher's lists, and no device could take them.
    session->participantSession->SetCurrentParticipant(nullptr);
    const QString id = participant->pid;
    if (participant->lastLogoutTime == stamped) {
        LetGo(sync, id);
        return ParticipantUtils::DeleteRecords(id, earlier);
    }
    // The lock began now, since a clock that ran ahead stamped the logout. Nothing of theirs stays here to
    // remember that, so the backend is told, or each later login would begin the lock again.
    ParticipantUtils::DeleteRecords(id, earlier);
    const QString begun = participant->lastLogoutTime;
    papi->UpdateItem(id, Records::ToJson(Model::ParticipantUpdate(*participant)),
                     {sync, [sync = sync, id, begun](const Failure& error, const Json&) {
                          if (error)
                              Log::Warning("The backend keeps the logout stamp of {0}: {1}", id,
                                           error->message);
                          else
                              LockStarts::ForgetOnceSent(id, begun);
                          LetGo(sync, id);
                      }});
}

void ParticipantLogin::Admit(const Record& participant) {
    const QString pid = participant->pid;
    if (!TaskConfig::IsDemoParticipant(pid)) {
        if (const auto why = sync->WhyNotHere(pid)) {
            // Another device may hold them, or the backend may have let go: a lock first, which merges what
            // the backend holds. A release under way deletes their files when it ends.
            if (why->message == "ParticipantBeingReleased" || !NetworkUtility::IsUserOnline())
                return ShowWhyNotHere(*why, pid);
            return LockAndAdmit(participant);
        }
    }
    // Someone who never logged out may have left their session behind.
    session->participantSession->sessionTracker = nullptr;
    session->participantSession->LoginParticipant(participant, [this] { TransitionToNextScene(); });
}

void ParticipantLogin::LockAndAdmit(const Record& participant) {
    const QString pid = participant->pid;
    const auto locked = [=, this](const Failure& error, const Record& stored) {
        submit->SetState(ProgressState::NORMAL);
        if (error)
            return ShowWhyNotHere(*error, pid);
        if (const auto why = sync->WhyNotHere(pid))
            return ShowWhyNotHere(*why, pid);
        Admit(stored ? stored : participant);
    };
    submit->SetState(ProgressState::WAITING);
    sync->LockWithStoredPassword(pid, {this, locked});
}

void ParticipantLogin::ShowWhyNotHere(const QVException& why, const QString& pid) {
    if (why.message == "ParticipantLockedToAnotherDevice")
        return responseError->ShowMessage("HeldOnAnotherDevice", {pid});
    if (why.message == "ParticipantBeingReleased" || why.message == "NeedsLockHere" || why.status >= 300)
        return responseError->ShowMessage(why.message, why.messageParams);
    responseError->ShowMessage("NeedsLockHere", {pid}); // the lock failed: no answer, or of no use
}

void ParticipantLogin::TransitionToNextScene() {
    if (HandleEegPreference())
        scene->LoadScene(ParticipantUtils::NextSceneFor(*session->participantSession->CurrentParticipant()));
    else
        responseError->ShowMessage("Login.EegFileError");
}

bool ParticipantLogin::HandleEegPreference() {
    if (!Device::Get().IsDesktop())
        return true;
    Preferences::SetInt(EEG_PREFERENCE, eegToggle.IsOn());
    if (!eegToggle.IsOn()) {
        TryLocalData(DeleteEegFileFromDesktop);
        return true;
    }
    const QString pid = session->participantSession->CurrentParticipant()->pid;
    return !TryLocalData([&] { WriteEegFileToDesktop(pid); });
}

} // namespace ParticipantUI
