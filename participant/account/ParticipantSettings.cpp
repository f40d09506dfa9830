/*
 * Lets the current participant choose a display name, then leads on to the portal. A tap on the
 * save button runs ValidateInput, which skips the name, sends it to the backend or refuses it. A
 * skipped or accepted name ends in SaveInputAndMoveToNextScene, which stores the participant
 * before it loads the next scene. The spinner and the button share one progress state, and WAITING
 * on the button keeps a second request from starting.
 */
#include "participant/account/ParticipantSettings.h"

#include "core/api/Displaynames.h"
#include "core/base/ComponentExtensions.h"
#include "core/base/Fade.h"
#include "core/base/SceneManagerUtil.h"
#include "core/catalogue/TaskConfig.h"
#include "core/model/Participant.h"
#include "core/session/Session.h"
#include "core/sync/LocalData.h"
#include "core/util/NetworkUtility.h"
#include "participant/common/ParticipantUtils.h"
#include "ui/forms/ErrorPanel.h"

#include <QRegularExpression>

void ParticipantSettings::OnStart() {
    QVForm::OnStart();
    participant = session->participantSession->CurrentParticipant();
    if (!participant) // logged out while this screen was on its way
        return scene->LoadScene("ParticipantLogin");
    // Connected after the check above, because the code behind the button dereferences
    // participant.
    saveButton->OnClick({this, &ParticipantSettings::ValidateInput});
    SetupDisplayNameInput();
}

void ParticipantSettings::AfterChildrenStart() {
    fade->FadeOut();
    QVForm::AfterChildrenStart();
}

void ParticipantSettings::SetupDisplayNameInput() {
    // Looked up once: a field that starts out disabled makes ValidateInput skip the name.
    const bool online = NetworkUtility::IsUserOnline();
    displayNameInput->SetText(participant->displayName);
    displayNameInput->SetInteractable(online);
    if (online)
        displayNameInput->ShowFocus();
    ComponentExtensions::SetLocalizedText(displayNameText, online ? "DisplayNameInstruction"
                                                                  : "DisplayNameOfflineInstruction");
}

void ParticipantSettings::ValidateInput() {
    if (saveButton->State() == ProgressState::WAITING)
        return;
    displayNameInput->HideErrorImmediate();
    // Everyone shares the demo participant: a name given to it would only be taken from a real one.
    const bool mayRegister =
        displayNameInput->IsInteractable() && !TaskConfig::IsDemoParticipant(participant->pid);
    // Empty stands for nothing to register: offline, the demo participant and a blank field all go
    // straight on. "  Ann7 " is trimmed and registered as "Ann7"; "Ann Lee" is refused for its
    // space.
    const QString name = mayRegister ? displayNameInput->Text().trimmed() : QString();
    if (name.isEmpty())
        SaveInputAndMoveToNextScene();
    else if (name.contains(QRegularExpression("^[a-zA-Z0-9]{1,20}$")))
        Register(name);
    else
        Refuse("InvalidDisplayName");
}

void ParticipantSettings::Register(const QString& name) {
    const auto answered = [=, this](const Failure& error, const Json&) {
        if (error)
            return Refuse(error->message);
        participant->displayName = name;
        SetState(ProgressState::SUCCEEDED);
        SaveInputAndMoveToNextScene();
    };
    // Set before the request goes out, so that the answer has the last word on the state.
    SetState(ProgressState::WAITING);
    dapi->Create(participant->pid, name, {this, answered});
}

void ParticipantSettings::Refuse(const QString& key) {
    SetState(ProgressState::FAILED);
    displayNameInput->ShowError(key);
}

void ParticipantSettings::SetState(ProgressState state) {
    displayNameInputSpinner->SetState(state);
    saveButton->SetState(state);
}

void ParticipantSettings::SaveInputAndMoveToNextScene() {
    // Set before Store, so that the record on disk carries it and NextSceneFor no longer leads
    // here.
    participant->hasAccessedSettings = true;
    if (const Failure failure = TryLocalData([this] { ParticipantUtils::Store(participant); })) {
        SetState(ProgressState::FAILED);
        responseError->ShowMessage(failure->message);
    } else {
        scene->LoadScene("AssessmentPortal");
    }
}
