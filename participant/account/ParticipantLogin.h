#pragma once

#include "core/model/QVException.h"
#include "core/sync/SyncManager.h"
#include "platform/base/Json.h"
#include "platform/controls/Controls.h"
#include "ui/forms/QVForm.h"

class QVActionButton;
class QVInputField;
namespace Model {
struct Participant;
}

namespace ParticipantUI {

/// Logs a participant in: against the record on the device if there is one, else against the backend.
class ParticipantLogin : public QVForm {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto SceneName = "ParticipantLogin";

protected:
    void OnCreate() override;
    void AfterChildrenStart() override;

private:
    using Record = std::shared_ptr<Model::Participant>;

    void SetupComponents();
    void SetupContinueAs();
    void DidTapContinueAs();
    void DidTapLogin();

    // Each shows what is wrong when it fails.
    bool CheckInput();
    bool CheckCredentials(const Model::Participant& participant);
    bool CheckTimeLock(Model::Participant& participant);

    void LoadParticipant(const QString& pid, const QString& pass);
    void LoginOnline(const QString& pid, const QString& pass);
    void DidLoginOnline(const Record& participant, const QList<SyncManager::Resource>& earlier);
    /// Only one whom this device holds plays here; one whom it may not hold is locked first.
    void Admit(const Record& participant);
    void LockAndAdmit(const Record& participant);
    void ShowWhyNotHere(const QVException& why, const QString& pid);
    void TransitionToNextScene();
    /// False when the recorder's configuration is wanted and could not be written.
    bool HandleEegPreference();

    QVInputField* email = nullptr;
    QVInputField* password = nullptr;
    QVActionButton* submit = nullptr;
    Toggle eegToggle;
    Button continueAs, signup;
    QString knownPid;
};

} // namespace ParticipantUI
