#pragma once

#include "core/base/APIBehaviour.h"

class Dialog;
class ErrorPanel;
class Fade;
class SlideMenu;

/// Base of the screens that take input: binds the chrome of a `FormFrame` or a `PageFrame`.
/// Overrides of `OnCreate` and `AfterChildrenStart` call these. Uncovering the scene is left to them.
class QVForm : public APIBehaviour {
    Q_OBJECT
    QML_ELEMENT
public:
    void DidTapExit();

protected:
    void OnCreate() override;
    void AfterChildrenStart() override;

    Fade* fade = nullptr;
    ErrorPanel* responseError = nullptr;
    Dialog* exitConfirmation = nullptr;
    SlideMenu* slideMenu = nullptr;

private:
    void SetupComponents();
    void SetupSlideMenu();
    void SetupExitMenu();

    bool isInitialized = false;
};
