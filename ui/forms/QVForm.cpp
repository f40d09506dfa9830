/*
 * Looks up the parts that input screens share and connects the menu and close buttons to the slide
 * menu and the exit confirmation. Both of those stay active through creation and are deactivated
 * only after the children have started.
 */
#include "ui/forms/QVForm.h"

#include "core/base/ExtensionMethods.h"
#include "core/base/Fade.h"
#include "ui/dialogs/Dialog.h"
#include "ui/forms/ErrorPanel.h"
#include "ui/menu/SlideMenu.h"

void QVForm::OnCreate() {
    APIBehaviour::OnCreate();
    // `exchange` gives the old value, so only the first call sets up and a repeated one does not
    // bind the buttons twice.
    if (!std::exchange(isInitialized, true))
        SetupComponents();
}

void QVForm::SetupComponents() {
    responseError = GetComponent<ErrorPanel>(FindWithTag("ResponseError"));
    fade = GetComponent<Fade>(Find("Fade"));
    SetupSlideMenu();
    SetupExitMenu();
}

void QVForm::SetupSlideMenu() {
    slideMenu = GetComponent<SlideMenu>(Find("SlideMenu"));
    WaitForComponentToStart(slideMenu);
    Button(Find("Chrome/Menu")).OnClick({slideMenu, &SlideMenu::Show});
}

void QVForm::SetupExitMenu() {
    exitConfirmation = GetComponent<Dialog>(Find("ExitConfirmation"));
    Button(Find("Chrome/CloseButton")).OnClick({this, &QVForm::DidTapExit});
}

void QVForm::AfterChildrenStart() {
    SetActive(false, {slideMenu->Item(), exitConfirmation->Item()});
}

void QVForm::DidTapExit() {
    // Hidden first, so that `Show` brings it in from the start even if it is already open.
    ExtensionMethods::Hide(exitConfirmation->Item());
    exitConfirmation->Show();
}
