/*
 * Loads the teams of a study, shows a row for each and sends changes to the backend as they are
 * made. A row announces a change of members through its callbacks; SaveMessageGroup then sends the
 * team and passes the outcome to the row's TrackSave. groupList is the state behind the membership
 * check, the choice of new ids and the export, so adding and deleting a team must update it as
 * well as the rows.
 */
#include "researcher/editor/teams/MessageGroupListUI.h"

#include "core/api/Messagegroups.h"
#include "core/sync/LocalData.h"
#include "core/util/CSV.h"
#include "core/util/LSLHelper.h"
#include "core/util/TimeKeeper.h"
#include "platform/controls/Controls.h"
#include "platform/records/RecordJson.h"
#include "researcher/editor/parts/EditorHelpers.h"
#include "researcher/editor/parts/RowList.h"
#include "researcher/editor/teams/ConfirmMessageGroupDeletionDialog.h"
#include "researcher/editor/teams/MessageGroupUI.h"
#include "ui/dialogs/Dialog.h"
#include "ui/forms/ErrorPanel.h"
#include "ui/progress/MicroOpProgressSpinner.h"

namespace ResearcherUI {

using Model::MessageGroup;

void MessageGroupListUI::OnCreate() {
    APIBehaviour::OnCreate();
    rows = ComponentAt<RowList>(this, "Content/Rows");
    spinner = Child("Spinner");
    submit = GetComponent<QVActionButton>(Find("Actions/Submit"));
    Button(Child("Content/Add")).OnClick({this, &MessageGroupListUI::DidTapAddItem});
    Button(Child("Content/Export")).OnClick({this, &MessageGroupListUI::ToCSV});

    const Handle confirmation = Find("ConfirmMessageGroupDeletionDialog");
    confirmMessageGroupDeletionDialog = GetComponent<ConfirmMessageGroupDeletionDialog>(confirmation);
    confirmation.On("confirmed", {this, &MessageGroupListUI::DidConfirmGroupDeletion});
    confirmation.On("dismissed", {confirmMessageGroupDeletionDialog, &Dialog::Hide});
}

void MessageGroupListUI::SetContext(const StudyUIContext& value) {
    context = value;
    if (context.IsSaved())
        GetMessageGroups();
    else
        context.ShowContentIfSaved(this);
}

void MessageGroupListUI::GetMessageGroups() {
    // Until the teams are known, an export would be empty and no new member could be checked.
    SetActive(false, {Child("Content"), Child("SaveStudyToAccessSection")});
    FadeTo(spinner, true);
    // After a failure the content stays hidden and the error panel takes its place; the rows are
    // replaced only once a new list has been read.
    const auto answered = [this](const Failure& error, const Json& answer) {
        FadeTo(spinner, false);
        if (error) {
            ComponentAt<ErrorPanel>(this, "Error")->ShowMessage(error->message, error->messageParams);
            return;
        }
        groupList = MessageGroup::ParseReadMessageGroupsInStudyResponseAndReturnMessageGroup(answer);
        context.ShowContentIfSaved(this);
        rows->Clear();
        for (const Team& team : SortedTeams())
            AddMessageGroup(team);
    };
    messageGroupAPI->ReadMessageGroupsInStudy(context.study->sid, {this, answered});
}

QList<MessageGroupListUI::Team> MessageGroupListUI::SortedTeams() const {
    // Sorts a copy, so the stored order stays as it is. Ids are ISO times, so their text order is
    // the order of creation.
    QList<Team> teams = groupList->items;
    std::ranges::sort(teams, std::less<>(), &MessageGroup::gid);
    return teams;
}

void MessageGroupListUI::AddMessageGroup(const Team& team) {
    auto* editor = rows->Add<MessageGroupUI>();
    editor->SetContext(team, context);
    // Reads groupList anew at each call, so the check covers all teams, including those added
    // after this row.
    editor->IsPidInAnyGroup = [this](const QString& pid) { return groupList->IsPidInAnyGroup(pid); };
    // TrackSave is called when a save starts, not when the callback is made, so that it notes the
    // members being sent.
    const Callback<> save(this, [=, this] { SaveMessageGroup(team, editor->TrackSave()); });
    editor->OnAddItem = save;
    editor->OnDeleteItem = save;
    editor->OnDelete = {this, [=, this] { ShowMessageGroupUIConfirmationDialogFor(editor); }};
}

void MessageGroupListUI::ShowMessageGroupUIConfirmationDialogFor(MessageGroupUI* editor) {
    // The confirmation does not say which team it is for, so the row is remembered here.
    editorToDelete = editor;
    confirmMessageGroupDeletionDialog->Show();
}

void MessageGroupListUI::SaveMessageGroup(const Team& team, const Callback<const Failure&>& done) {
    submit->SetState(ProgressState::WAITING);
    const auto answered = [=, this](const Failure& error, const Json&) {
        submit->SetState(error ? ProgressState::FAILED : ProgressState::NORMAL);
        if (error)
            context.Report(*error);
        // Runs on success and on failure alike: callers rely on it to undo a change or to stop
        // their spinner.
        done(error);
    };
    // The whole team is sent, not the single change, so a later save also carries what an earlier
    // one failed to store.
    messageGroupAPI->CreateOrUpdate(context.study->sid, team->gid, Records::ToJson(*team), {this, answered});
}

// A team's id is the second of its creation, and saving under a taken id would replace that team.
QString MessageGroupListUI::FreeGid() const {
    QString gid = TimeKeeper::Now();
    // Moves on second by second until the id is unused: with teams from 10:00:00 and 10:00:01, a
    // tap at 10:00:00 yields 10:00:02.
    while (std::ranges::count(groupList->items, gid, &MessageGroup::gid) > 0)
        gid = TimeKeeper::Parse(gid).addSecs(1).toString(Qt::ISODate);
    return gid;
}

void MessageGroupListUI::DidTapAddItem() {
    const auto team = std::make_shared<MessageGroup>(FreeGid(), context.study->sid);
    // Listed before the save is answered, so that a second tap within the same second finds this
    // id taken. The row appears on success; on failure the team is taken out again.
    groupList->Insert(0, team);
    FadeTo(spinner, true);
    SaveMessageGroup(team, {this, [=, this](const Failure& error) {
                                FadeTo(spinner, false);
                                if (error)
                                    groupList->Remove(team);
                                else
                                    AddMessageGroup(team);
                            }});
}

void MessageGroupListUI::DidConfirmGroupDeletion() {
    // A copy of its own, so that the answer concerns the row that was confirmed even if
    // editorToDelete has been changed meanwhile.
    const QPointer editor = editorToDelete;
    if (!IsAlive(editor))
        return;
    auto* dialog = confirmMessageGroupDeletionDialog;
    submit->SetState(ProgressState::WAITING);
    dialog->YesButton()->SetState(ProgressState::WAITING);
    const auto answered = [=, this](const Failure& error, const Json&) {
        // NORMAL even after an error, which the dialog shows on its own button and in its message.
        submit->SetState(ProgressState::NORMAL);
        dialog->YesButton()->SetState(error ? ProgressState::FAILED : ProgressState::SUCCEEDED);
        if (error)
            return dialog->ShowError(error->message, error->messageParams);
        // Checked again, as the row can disappear while the backend is at work. The team is read
        // from the row, so it leaves the list before the row is destroyed.
        if (IsAlive(editor)) {
            groupList->Remove(editor->Team());
            Destroy(editor->Item());
        }
        dialog->Hide();
    };
    messageGroupAPI->Remove(context.study->sid, editor->Team()->gid, {this, answered});
}

void MessageGroupListUI::ToCSV() {
    QString text = "team#,gid,pid" + CSV::NewLine();
    int number = 0;
    for (const Team& team : SortedTeams()) {
        // A team without members gets no line and uses up no number: teams of 2, 0 and 1 members
        // give lines numbered 1, 1 and 2.
        if (team->pids.Count() > 0)
            ++number;
        for (const QString& pid : team->pids)
            text +=
                Format("{0},{1},{2}", number, CSV::QuoteIfRequired(team->gid), CSV::QuoteIfRequired(pid)) +
                CSV::NewLine();
    }
    // The toast follows the write within the same block, so a write that throws is not announced
    // as saved.
    const Failure error = TryLocalData([&] {
        const QString path = LSLHelper::FilePathWithPrefix(context.study->sid + "_teams");
        CSV::Write(path, text);
        context.PostToast("TeamsSavedToFile", path);
    });
    if (error)
        context.Report(*error);
}

} // namespace ResearcherUI
