#pragma once

#include "core/model/QVException.h"
#include "core/model/Study.h"
#include "ui/dialogs/Dialog.h"
#include "ui/forms/QVForm.h"
#include "ui/progress/QVActionButton.h"
#include "ui/toasts/Toast.h"

#include <any>

namespace ResearcherUI {

class AssessmentsUI;
class CriticalErrorDialog;
class GeneralUI;
class MessageGroupListUI;
class ParticipantsUI;
class ResearchersUI;
class TrainingsUI;

/// The study editor. It loads or starts the study that the portal chose, hands it to its sections, and saves
/// the id and the schedule. Researchers, sites, logins and teams are sent by their sections, change by
/// change.
class StudyUI : public QVForm {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr auto FormName = "ResearcherStudy";

    /// Null until it has loaded.
    const std::shared_ptr<Model::Study>& Study() const { return study; }
    void SetEditable(bool editable);
    Q_INVOKABLE void HideScheduleConfirmationDialogAndSaveStudy();

protected:
    void OnCreate() override;
    void AfterChildrenStart() override;
    void OnDisposed() override;

private:
    void FetchStudy();
    void SetStudy(std::shared_ptr<Model::Study> value);
    void SetIsNewStudy(bool value);
    void DidTapSubmit();
    void SaveStudy();
    void DidCreate(const Json& answer);
    /// False when there is a copy and it could not be written.
    bool RewriteCopyOnDevice();
    void ReturnToPortal();
    void HandleException(const QVException& error);
    void ShowCriticalErrorDialogWithException(const QVException& error);
    void HandleSyncExceptionNotification(const std::any& payload);
    void HandleToastMessageNotification(const std::any& payload);
    void RemoveEventListeners();

    std::shared_ptr<Model::Study> study;
    bool isNewStudy = false;
    GeneralUI* generalUI = nullptr;
    AssessmentsUI* assessmentsUI = nullptr;
    TrainingsUI* trainingsUI = nullptr;
    ParticipantsUI* participantsUI = nullptr;
    ResearchersUI* researchersUI = nullptr;
    MessageGroupListUI* messageGroupsUI = nullptr;
    QVActionButton *submit = nullptr, *cancel = nullptr;
    CriticalErrorDialog* criticalErrorDialog = nullptr;
    Dialog* scheduleChangeConfirmationDialog = nullptr;
    QQuickItem *studyContainer = nullptr, *spinner = nullptr;
    Toast* toast = nullptr;
};

} // namespace ResearcherUI
