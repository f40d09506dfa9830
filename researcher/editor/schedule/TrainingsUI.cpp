/*
 * Keeps a list of session rows in step with the training groups of one schedule, which it edits in
 * place. Deleting and duplicating pass through a dialog first: the rows concerned are remembered,
 * in the dialog's callback or in groupsToDuplicate, and the model changes when the dialog is
 * answered. Render rebuilds the whole list from the model, while adding and deleting touch single
 * rows and see to the session numbers themselves.
 */
#include "researcher/editor/schedule/TrainingsUI.h"

#include "core/model/AssessmentGroup.h"
#include "core/util/Utils.h"
#include "platform/records/RecordJson.h"
#include "researcher/editor/parts/EditorHelpers.h"
#include "researcher/editor/parts/RowList.h"
#include "researcher/editor/schedule/ConfirmTrainingGroupDeletionDialog.h"
#include "researcher/editor/schedule/DuplicateTrainingGroupsDialog.h"
#include "researcher/editor/schedule/TrainingGroupUI.h"

namespace ResearcherUI {

using Model::TrainingGroup;

void TrainingsUI::OnCreate() {
    QVBehaviour::OnCreate();
    rows = ComponentAt<RowList>(this, "Rows");
    action = Child("Action");
    confirmTrainingGroupDeletionDialog =
        GetComponent<ConfirmTrainingGroupDeletionDialog>(Find("ConfirmTrainingGroupDeletionDialog"));
    duplicateTrainingGroupsDialog =
        GetComponent<DuplicateTrainingGroupsDialog>(Find("DuplicateTrainingGroupsDialog"));
    toast = GetComponent<Toast>(Find("Toast"));

    Button(Child("Add")).OnClick({this, &TrainingsUI::DidTapAdd});
    action.OnValueChanged({this, &TrainingsUI::DidChooseAction});
    duplicateTrainingGroupsDialog->callback = {this,
                                               &TrainingsUI::DidAskToDuplicateSelectedTrainingGroupsDelegate};
}

void TrainingsUI::SetSchedule(std::shared_ptr<Model::Schedule> value) {
    schedule = std::move(value);
    Render();
}

void TrainingsUI::Render() {
    // What the dialogs were asked about goes with the rows.
    groupsToDuplicate.clear();
    confirmTrainingGroupDeletionDialog->callback = {};
    rows->Clear();
    int session = 0;
    for (const auto& group : schedule->trainingGroups)
        AddTrainingGroup(group, ++session);
}

// Numbers follow list order from 1, so once session 2 of three is gone, the old session 3 shows 2.
void TrainingsUI::RenumberSessions() {
    int session = 0;
    for (TrainingGroupUI* row : rows->Rows<TrainingGroupUI>())
        row->SetSession(++session);
}

void TrainingsUI::AddTrainingGroup(const std::shared_ptr<TrainingGroup>& group, int session) {
    auto* row = rows->Add<TrainingGroupUI>();
    // The group comes first because the row needs it before it is built.
    row->SetGroup(group);
    row->SetSession(session);
    row->OnDelete = {this, &TrainingsUI::DidTapGroupDelete};
    row->OnDuplicate = {this, [this](TrainingGroupUI* original) { AskForCopies({original}); }};
}

void TrainingsUI::DidTapAdd() {
    const auto group = std::make_shared<TrainingGroup>();
    schedule->trainingGroups.Add(group);
    // Counted after the group was added, so the count is the new session's number: a fourth group
    // becomes session 4.
    AddTrainingGroup(group, schedule->trainingGroups.Count());
}

void TrainingsUI::DidChooseAction(int option) {
    // Back to the prompt, so that the same action can be chosen again. Silent, because otherwise
    // this handler would run once more with option 0.
    action.SetValueSilently(0);
    const Rows selected = SelectedTrainingGroups();
    // Selecting all is handled before the check for an empty selection, as it needs no ticked row.
    // The options must stand in the order of the Action enum: 1 duplicates, 2 deletes, 3 selects
    // all.
    if (Action(option) == Action::SelectAll) {
        std::ranges::for_each(rows->Rows<TrainingGroupUI>(), &TrainingGroupUI::Select);
        ShowToast(toast, "AllTrainingGroupsSelected");
    } else if (selected.isEmpty()) {
        ShowToast(toast, "SelectATrainingGroup");
    } else if (Action(option) == Action::Delete) {
        ConfirmDeletion(selected, "Confirm", "ConfirmSelectedTrainingGroupDeletion");
    } else if (Action(option) == Action::Duplicate) {
        AskForCopies(selected);
    }
}

TrainingsUI::Rows TrainingsUI::SelectedTrainingGroups() const {
    Rows selected = rows->Rows<TrainingGroupUI>();
    selected.removeIf([](const TrainingGroupUI* row) { return !row->IsSelected(); });
    return selected;
}

void TrainingsUI::DidTapGroupDelete(TrainingGroupUI* row) {
    const auto followsTraining = [](const auto& group) {
        return group->scheduleOption != Model::AssessmentGroup::Flexible;
    };
    // Removing the only session gets its own warning if some assessment group is not Flexible.
    // With two sessions left, or with Flexible groups alone, the ordinary question is asked.
    if (schedule->trainingGroups.Count() == 1 &&
        std::ranges::any_of(schedule->assessmentGroups, followsTraining))
        ConfirmDeletion({row}, "ConfirmLastTrainingGroupDeletionTitle", "ConfirmLastTrainingGroupDeletion");
    else
        ConfirmDeletion({row}, "Confirm", "ConfirmTrainingGroupDeletion");
}

void TrainingsUI::ConfirmDeletion(const Rows& doomed, const QString& titleKey, const QString& messageKey) {
    auto* dialog = confirmTrainingGroupDeletionDialog;
    dialog->SetTitle(titleKey);
    dialog->SetMessage(messageKey);
    // The rows are captured by value, since the caller's list is gone by the time the dialog is
    // answered. Each new question replaces the callback of the one before.
    dialog->callback = {this, [=, this] { DidConfirmGroupDelete(doomed); }};
    dialog->Show();
}

void TrainingsUI::DidConfirmGroupDelete(const Rows& doomed) {
    for (const TrainingGroupUI* row : doomed)
        DeleteTrainingGroup(row);
    // Once, after all the rows are gone, rather than after each of them.
    RenumberSessions();
    confirmTrainingGroupDeletionDialog->Hide();
}

void TrainingsUI::DeleteTrainingGroup(const TrainingGroupUI* row) {
    // The group is read from the row, so this has to come before the row is destroyed.
    schedule->trainingGroups.Remove(row->Group());
    Destroy(row->Item());
}

void TrainingsUI::AskForCopies(const Rows& originals) {
    // The dialog hands back just a number of copies, so the rows it is about are kept here until
    // then.
    groupsToDuplicate = originals;
    duplicateTrainingGroupsDialog->Show();
}

// The limit is checked for the whole batch before anything is added, so either all copies are made
// or none: 10 sessions with 3 originals and 4 copies would give 10 + 4 * 3 = 22. When that is too
// many, the dialog stays open and the originals stay remembered, so a smaller number can be tried.
// Copies go to the end in rounds: A and B copied twice add A, B, A, B.
void TrainingsUI::DidAskToDuplicateSelectedTrainingGroupsDelegate(int copies) {
    if (schedule->trainingGroups.Count() + copies * groupsToDuplicate.size() >
        Model::Schedule::MOST_SESSIONS) {
        duplicateTrainingGroupsDialog->Dialog::ShowError("Trainings.TooMany",
                                                         {ToText(Model::Schedule::MOST_SESSIONS)});
        return;
    }
    duplicateTrainingGroupsDialog->Hide();
    // A plain copy would share its trainings and its time lock with the original.
    for (int copy = 0; copy < copies; ++copy)
        for (const TrainingGroupUI* original : std::as_const(groupsToDuplicate))
            schedule->trainingGroups.Add(Utils::DeepClone(original->Group()));
    // Has to follow the loop, because it empties groupsToDuplicate and clears the rows that list
    // points to.
    Render();
}

void TrainingsUI::DidTapPrintSchedule() const {
    Guarded([this] { Log::Info("{0}", QString::fromStdString(Records::ToJson(*schedule).dump())); });
}

} // namespace ResearcherUI
