/*
 * Runs the side menu: it shows who is logged in, leads to other screens and carries out a logout.
 * A logout takes one of two paths. Either the data are uploaded first and `DidUpload` then has
 * `sync` let go of the participant and forget the local data, or the menu hides and
 * `LogoutLocally` does the work on the device. `isLoggingOut` bars a second start meanwhile, and a
 * path that ends with the participant still logged in has to clear it. The input shield on "Fade"
 * marks that a change of screen is under way.
 */
#include "ui/menu/SlideMenu.h"

#include "core/base/ComponentExtensions.h"
#include "core/base/Fade.h"
#include "core/base/InputShield.h"
#include "core/base/SceneManagerUtil.h"
#include "core/catalogue/TaskConfig.h"
#include "core/model/Participant.h"
#include "core/session/Session.h"
#include "core/sync/LocalData.h"
#include "core/sync/SyncManager.h"
#include "core/util/Clipboard.h"
#include "core/util/NetworkUtility.h"
#include "platform/loop/Tween.h"
#include "ui/dialogs/DataPathDialog.h"
#include "ui/menu/FileBrowser.h"
#include "ui/motion/Anim.h"
#include "ui/toasts/Toast.h"

// Shared by `Show` and `Hide`, so that the panel leaves to the place it came from.
constexpr double moveMagnitude = 300;
constexpr double LONGEST_WAIT_FOR_LOGOUT = 10;

void SlideMenu::OnCreate() {
    APIBehaviour::OnCreate();
    dataPathDialog = GetComponent<DataPathDialog>(Find("DataPathDialog"));
    WaitForComponentToStart(dataPathDialog);
    BindButtons();
    ExtensionMethods::Hide(syncProgress->Item());
    // Looked up beside the menu, not inside it. It may be missing, so later uses check `toast`
    // first.
    if (QQuickItem* sibling = TryFindChild(Item()->parentItem(), "Toast"))
        toast = GetComponent<Toast>(sibling);
    Render();
}

void SlideMenu::BindButtons() {
    const auto load = [this](const QString& name) {
        return Callback<>(this, [=, this] { scene->LoadScene(name); });
    };
    // The action runs in the completion of `Hide`, when the menu has faded out and is inactive.
    const auto afterHiding = [this](Callback<> action) {
        return Callback<>(this, [=, this] { Hide({this, [=](bool) { action(); }}); });
    };
    backdrop.OnClick({this, &SlideMenu::Dismiss});
    participantSettings.OnClick({this, &SlideMenu::OpenSettings});
    participantIcon.OnClick({this, &SlideMenu::LoginOrShowAssessmentPortal});
    participantPid.OnClick({this, &SlideMenu::LoginOrShowAssessmentPortal});
    loginUser.OnClick(load("ParticipantLogin"));
    signupUser.OnClick(load("ParticipantSignup"));
    logoutUser.OnClick({this, &SlideMenu::Logout});
    admin.OnClick(afterHiding(load("ResearcherLogin")));
    dataPath.OnClick(afterHiding({this, &SlideMenu::OpenDataFolder}));
}

void SlideMenu::AfterChildrenStart() {
    ExtensionMethods::Hide(responseError);
    SetActive(dataPathDialog->Item(), false);
    if (toast)
        SetActive(toast->Item(), false);
}

void SlideMenu::Show() {
    Anim::SlideIn(panel, {-moveMagnitude, 0});
    GetComponent<Fade>(Item())->FadeIn();
}

void SlideMenu::Hide(Callback<bool> onComplete) {
    Tween::Move(panel, {-moveMagnitude, 0}, Anim::time);
    // The menu is deactivated before `onComplete` runs. `LogoutLocally` is called from there and
    // may `Show` the menu again, which a later deactivation would undo.
    GetComponent<Fade>(Item())->FadeOut([=, this] {
        SetActive(Item(), false);
        onComplete(true);
    });
}

void SlideMenu::Dismiss() {
    if (IsActive(Item()))
        Hide();
}

void SlideMenu::OpenDataFolder() {
    const QString folder = Device::Get().DataFolder() + "/user";
    // On other systems the path goes to the clipboard instead, and the toast's text follows the
    // same choice.
    const bool canOpen = FileBrowser::IsInMacOS() || FileBrowser::IsInWinOS();
    if (canOpen)
        FileBrowser::Open(folder);
    else
        Clipboard::Set(folder);
    if (toast) {
        toast->SetMessageKey(canOpen ? "DataFolderWillOpenMomentarily" : "DataFolderPathCopiedToClipboard");
        toast->Show(2);
    }
}

void SlideMenu::Render() {
    const auto& current = session->participantSession->CurrentParticipant();
    const Label currentUser(FindChild(participant, "User Controls/Current User"));
    if (current)
        currentUser.SetText(current->pid);
    else
        currentUser.SetKey("SlideMenuParticipantLogin");
    // The two panels exclude each other, since both depend on whether there is a current
    // participant.
    SetActive(actionsPanel, current != nullptr);
    SetActive(loginSignupPanel, current == nullptr);
}

// An empty result means that the participant may go on here. Otherwise it holds the reason, which
// the callers show instead of opening the screen.
std::optional<QVException> SlideMenu::WhyNotHere(const QString& pid) const {
    // The demo participant is the same on every device.
    return TaskConfig::IsDemoParticipant(pid) ? std::nullopt : sync->WhyNotHere(pid);
}

void SlideMenu::OpenSettings() {
    const auto& current = session->participantSession->CurrentParticipant();
    if (const auto why =
            current ? WhyNotHere(current->pid) : std::nullopt) // the settings lead on to the portal
        return ShowError(*why);
    scene->LoadScene("ParticipantSettings");
}

void SlideMenu::LoginOrShowAssessmentPortal() {
    const auto& current = session->participantSession->CurrentParticipant();
    if (!current) {
        scene->LoadScene("ParticipantLogin");
        return;
    }
    if (const auto why = WhyNotHere(current->pid))
        return ShowError(*why);
    // Cleared only after the check above, so a refused tap leaves the tracker as it was.
    session->participantSession->sessionTracker = nullptr;
    // Either source is enough to skip the bio screen: the participant's own flag, or a bio
    // resource that `SyncManager` finds for the pid.
    const bool hasBio =
        current->hasBio || SyncManager::ResourceExists(SyncManager::PARTICIPANTBIO, current->pid);
    scene->LoadScene(hasBio ? "AssessmentPortal" : "ParticipantBio");
}

void SlideMenu::Logout() {
    // The upload does not raise the shield, so the logout button can be tapped again while one is
    // running.
    if (isLoggingOut)
        return;
    const auto& current = session->participantSession->CurrentParticipant();
    if (!current) {
        Hide();
        return;
    }
    isLoggingOut = true;
    // All three conditions must hold for an upload. A demo participant, for example, goes straight
    // to the local logout even when online.
    if (NetworkUtility::IsUserOnline() && !TaskConfig::IsDemoParticipant(current->pid) &&
        !SyncManager::ShouldKeepResource(SyncManager::PARTICIPANT, current->pid))
        return Upload(current->pid);
    // Any other choice from here on would open a screen for a participant who has gone.
    InputShield::Raise(Find("Fade"));
    Hide({this, [this](bool) { LogoutLocally(); }});
}

void SlideMenu::LogoutLocally() {
    // Cleared before the attempt, so that after a failure the button works again.
    isLoggingOut = false;
    if (const Failure error =
            TryLocalData([this] { session->participantSession->LogoutCurrentParticipant(true); })) {
        // Takes back what `Logout` did, shield first and then the menu, so that the error appears
        // on a menu that can be used.
        InputShield::Lower(Find("Fade"));
        Show();
        return ShowError(*error);
    }
    scene->LoadScene("ParticipantLogin");
}

void SlideMenu::Upload(const QString& pid) {
    // An error from an earlier try would otherwise stay in view beside the new progress.
    ExtensionMethods::FadeOut(responseError, {.killCurrentAnimation = true});
    ExtensionMethods::FadeIn(syncProgress->Item(), {.killCurrentAnimation = true});
    ShowProgress(0, 0);
    // An error reported here is shown but ends nothing; the outcome of the upload arrives through
    // `onComplete`.
    const auto onProgress = [this](const QString&, double file, double list, const Failure& error) {
        if (error)
            ShowError(*error);
        else
            ShowProgress(file, list);
    };
    // The capture copies `pid`, because the string behind the reference may be gone when the
    // upload ends.
    const auto onComplete = [=, this](int, const Failure& error) {
        ExtensionMethods::KillAnimation(syncProgress->Item());
        Anim::FadeAway(syncProgress->Item());
        if (error) {
            isLoggingOut = false;
            ShowError(*error);
        } else {
            DidUpload(pid);
        }
    };
    sync->UploadParticipant(pid, {this, onProgress}, {this, onComplete});
}

void SlideMenu::DidUpload(const QString& pid) {
    if (InputShield::IsRaised(
            Find("Fade"))) { // they have chosen another screen meanwhile, and stay logged in
        isLoggingOut = false;
        return;
    }
    syncProgress->SetAnimateProgress(false);
    ShowProgress(100, 100);
    // The data are safe, so a refusal of the logout changes nothing. It is asked for while the device still
    // holds them: `Holds` notes it at once, before their files go.
    const auto stays = std::make_shared<bool>(false);
    // Both the timer and the answer to `LetGo` call this, so the screen changes at whichever comes
    // first. They share `stays` through the pointer, so a failure of `ForgetHere` below can still
    // call off both.
    const auto leave = [this, stays] {
        if (*stays)
            return;
        scene->LoadScene("ParticipantLogin");
        Dismiss();
    };
    InputShield::Raise(Find("Fade"));
    Invoke(LONGEST_WAIT_FOR_LOGOUT, leave); // a call has no time-out, and the screen takes no input now
    sync->LetGo(pid, {this, [leave](const Failure&) { leave(); }});
    if (const Failure error = sync->ForgetHere(pid)) {
        *stays = true;
        isLoggingOut = false;
        InputShield::Lower(Find("Fade"));
        return ShowError(*error);
    }
}

// The inner ring stands for the current file and the outer one for the whole list; both are full
// at 100.
void SlideMenu::ShowProgress(double file, double fileList) {
    syncProgress->Inner()->SetProgress(file);
    syncProgress->Outer()->SetProgress(fileList);
}

void SlideMenu::ShowError(const QVException& error) {
    // `message` serves as a text key, and `messageParams` fill in its replacements.
    ComponentExtensions::SetLocalizedText(responseError, error.message, error.messageParams);
    ExtensionMethods::FadeIn(responseError, {.killCurrentAnimation = true});
}
