#pragma once

#include "core/api/APIDelegate.h"
#include "core/base/APIBehaviour.h"
#include "core/model/MessageGroup.h"
#include "researcher/editor/StudyUIContext.h"
#include "researcher/editor/teams/MessageGroupUI.h"
#include "ui/progress/QVActionButton.h"

namespace ResearcherUI {

class ConfirmMessageGroupDeletionDialog;
class RowList;

/// The study's teams. Every change goes to the backend at once, team by team.
class MessageGroupListUI : public APIBehaviour {
    Q_OBJECT
    QML_ELEMENT
public:
    void SetContext(const StudyUIContext& value);

protected:
    void OnCreate() override;

private:
    using Team = std::shared_ptr<Model::MessageGroup>;

    void GetMessageGroups();
    QList<Team> SortedTeams() const;
    void AddMessageGroup(const Team& team);
    void SaveMessageGroup(const Team& team, const Callback<const Failure&>& done);
    QString FreeGid() const;
    void DidTapAddItem();
    void ShowMessageGroupUIConfirmationDialogFor(MessageGroupUI* editor);
    void DidConfirmGroupDeletion();
    void ToCSV();

    StudyUIContext context;
    std::shared_ptr<Model::MessageGroupList> groupList = std::make_shared<Model::MessageGroupList>();
    RowList* rows = nullptr;
    QQuickItem* spinner = nullptr;
    QVActionButton* submit = nullptr; ///< the editor's: it waits, so that no change is left unanswered
    ConfirmMessageGroupDeletionDialog* confirmMessageGroupDeletionDialog = nullptr;
    QPointer<MessageGroupUI> editorToDelete;
};

} // namespace ResearcherUI
