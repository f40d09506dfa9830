#pragma once

#include "core/base/QVBehaviour.h"
#include "core/model/Schedule.h"
#include "core/model/TrainingGroup.h"
#include "platform/controls/Controls.h"
#include "ui/toasts/Toast.h"

namespace ResearcherUI {

class ConfirmTrainingGroupDeletionDialog;
class DuplicateTrainingGroupsDialog;
class RowList;
class TrainingGroupUI;

/// The schedule's training sessions, one row each, and the actions on those that are ticked.
class TrainingsUI : public QVBehaviour {
    Q_OBJECT
    QML_ELEMENT
public:
    void SetSchedule(std::shared_ptr<Model::Schedule> value);
    /// Writes the schedule's JSON form to the log.
    Q_INVOKABLE void DidTapPrintSchedule() const;

protected:
    void OnCreate() override;

private:
    using Rows = QList<TrainingGroupUI*>;
    enum class Action { Prompt, Duplicate, Delete, SelectAll };

    void Render();
    void RenumberSessions();
    void AddTrainingGroup(const std::shared_ptr<Model::TrainingGroup>& group, int session);
    void DidTapAdd();
    void DidChooseAction(int option);
    Rows SelectedTrainingGroups() const;
    void DidTapGroupDelete(TrainingGroupUI* row);
    void ConfirmDeletion(const Rows& doomed, const QString& titleKey, const QString& messageKey);
    /// For one row or for the ticked ones.
    void DidConfirmGroupDelete(const Rows& doomed);
    void DeleteTrainingGroup(const TrainingGroupUI* row);
    void AskForCopies(const Rows& originals);
    void DidAskToDuplicateSelectedTrainingGroupsDelegate(int copies);

    std::shared_ptr<Model::Schedule> schedule = std::make_shared<Model::Schedule>();
    RowList* rows = nullptr;
    Dropdown action;
    ConfirmTrainingGroupDeletionDialog* confirmTrainingGroupDeletionDialog = nullptr;
    DuplicateTrainingGroupsDialog* duplicateTrainingGroupsDialog = nullptr;
    Toast* toast = nullptr;
    Rows groupsToDuplicate;
};

} // namespace ResearcherUI
