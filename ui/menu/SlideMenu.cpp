#include "ui/menu/SlideMenu.h"

#include "core/base/ComponentExtensions.h"
#include "core/base/Fade.h"
#include "core/base/SceneManagerUtil.h"
#include "core/model/Participant.h"
#include "core/session/Session.h"
#include "core/util/Clipboard.h"
#include "platform/loop/Tween.h"
#include "ui/dialogs/DataPathDialog.h"
#include "ui/menu/FileBrowser.h"
#include "ui/motion/Anim.h"
#include "ui/toasts/Toast.h"

constexpr double moveMagnitude = 300;

void SlideMenu::OnCreate() {
    APIBehaviour::OnCreate();
    dataPathDialog = GetComponent<DataPathDialog>(Find("DataPathDialog"));
    WaitForComponentToStart(dataPathDialog);
    BindButtons();
    ExtensionMethods::Hide(syncProgress->Item());
    if (QQuickItem* sibling = TryFindChild(Item()->parentItem(), "Toast"))
        toast = GetComponent<Toast>(sibling);
    Render();
}

void SlideMenu::BindButtons() {
    const auto load = [this](const QString& name) {
        return Callback<>(this, [=, this] { scene->LoadScene(name); });
    };
    const auto afterHiding = [this](Callback<> action) {
        return Callback<>(this, [=, this] { Hide({this, [=](bool) { action(); }}); });
    };
    backdrop.OnClick({this, &SlideMenu::Dismiss});
    participantSettings.OnClick(load("ParticipantSettings"));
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
    GetComponent<Fade>(Item())->FadeOut([=, this] {
        SetActive(Item(), false);
        onComplete(true);
    });
}

void SlideMenu::OpenDataFolder() {
    const QString folder = Device::Get().DataFolder() + "/user";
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
    SetActive(actionsPanel, current != nullptr);
    SetActive(loginSignupPanel, current == nullptr);
}

void SlideMenu::LoginOrShowAssessmentPortal() {
    scene->LoadScene("ParticipantLogin");
}

void SlideMenu::Logout() {
    Hide();
}
