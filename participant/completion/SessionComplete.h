#pragma once

#include "core/api/APIDelegate.h"
#include "ui/forms/ErrorPanel.h"
#include "ui/progress/QVActionButton.h"

class SceneManagerUtil;
class Session;
class SyncManager;

/// The end of a session: logs the participant out, uploads their data when it can, and after the final
/// session takes their records off the device.
class SessionComplete : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVActionButton* okButton MEMBER OkButton)
    Q_PROPERTY(QQuickItem* message MEMBER message)
    Q_PROPERTY(QQuickItem* uploadingStatus MEMBER uploadingStatus)
    Q_PROPERTY(QQuickItem* uploadProgressBar MEMBER uploadProgressBar)
    Q_PROPERTY(ErrorPanel* uploadError MEMBER uploadError)

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void OkButtonClickHandler();
    void LogoutParticipant(bool forGood);
    /// Forgets the remembered login, and logs out on the backend too.
    void HardLogout();
    /// Keeps the remembered login.
    void SoftLogout();
    void LogoutOnDevice(bool forget);
    void ShowOnlineProgressComponents();
    void HideProgressComponents();
    void UploadDataToServer();
    void DidUpload(int files, const Failure& error);

    QVActionButton* OkButton = nullptr;
    ErrorPanel* uploadError = nullptr;
    QQuickItem *message = nullptr, *uploadingStatus = nullptr, *uploadProgressBar = nullptr;
    SceneManagerUtil* scene = nullptr;
    SyncManager* sync = nullptr;
    Session* session = nullptr;
    QString pid;
    bool hasFinishedStudy = false;
};
