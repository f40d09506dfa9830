#pragma once

#include "core/base/APIBehaviour.h"
#include "platform/controls/Controls.h"
#include "ui/progress/DoubleRadialProgressBar.h"

class DataPathDialog;
class Toast;
struct QVException;

/// The panel that slides in from the left: who is logged in, and the ways to other screens.
/// `SlideMenuView` is its look.
class SlideMenu : public APIBehaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* backdrop MEMBER backdrop)
    Q_PROPERTY(QQuickItem* panel MEMBER panel)
    Q_PROPERTY(QQuickItem* participant MEMBER participant)
    Q_PROPERTY(QQuickItem* participantIcon MEMBER participantIcon)
    Q_PROPERTY(QQuickItem* participantPid MEMBER participantPid)
    Q_PROPERTY(QQuickItem* participantSettings MEMBER participantSettings)
    Q_PROPERTY(QQuickItem* responseError MEMBER responseError)
    Q_PROPERTY(QQuickItem* actionsPanel MEMBER actionsPanel)
    Q_PROPERTY(QQuickItem* loginSignupPanel MEMBER loginSignupPanel)
    Q_PROPERTY(QQuickItem* loginUser MEMBER loginUser)
    Q_PROPERTY(QQuickItem* signupUser MEMBER signupUser)
    Q_PROPERTY(QQuickItem* logoutUser MEMBER logoutUser)
    Q_PROPERTY(QQuickItem* admin MEMBER admin)
    Q_PROPERTY(QQuickItem* dataPath MEMBER dataPath)
    Q_PROPERTY(DoubleRadialProgressBar* syncProgress MEMBER syncProgress)
public:
    /// Activates the menu and brings it in.
    void Show();
    /// Takes it out and deactivates it; `onComplete` then gets true.
    void Hide(Callback<bool> onComplete = {});
    /// `Hide`, unless it is hidden already.
    Q_INVOKABLE void Dismiss();

    void LoginOrShowAssessmentPortal();
    /// Redraws the block that shows who is logged in.
    void Render();

protected:
    void OnCreate() override;
    void AfterChildrenStart() override;

private:
    void BindButtons();
    void OpenDataFolder();
    /// Only one whom this device holds plays here.
    std::optional<QVException> WhyNotHere(const QString& pid) const;
    void OpenSettings();
    /// Uploads the participant's data first, where that is possible and wanted.
    void Logout();
    void LogoutLocally();
    void Upload(const QString& pid);
    void DidUpload(const QString& pid);
    void ShowProgress(double file, double fileList);
    void ShowError(const QVException& error);

    bool isLoggingOut = false;
    DataPathDialog* dataPathDialog = nullptr;
    Toast* toast = nullptr;
    DoubleRadialProgressBar* syncProgress = nullptr;
    QQuickItem *panel = nullptr, *participant = nullptr, *responseError = nullptr;
    QQuickItem *actionsPanel = nullptr, *loginSignupPanel = nullptr;
    Button backdrop, participantIcon, participantPid, participantSettings;
    Button loginUser, signupUser, logoutUser, admin, dataPath;
};
