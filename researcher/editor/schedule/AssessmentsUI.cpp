/*
 * Keeps a list of row editors in step with the schedule's assessment groups. A change to the
 * training groups leads to a full redraw, since each row is given the session count when it is
 * made. Deletion takes two steps: a row's delete button records the group and its row and opens
 * the confirmation, and the answer either removes both or just forgets them.
 */
#include "researcher/editor/schedule/AssessmentsUI.h"

#include "platform/controls/Controls.h"
#include "researcher/editor/parts/EditorHelpers.h"
#include "researcher/editor/parts/RowList.h"
#include "researcher/editor/schedule/AssessmentGroupUI.h"

namespace ResearcherUI {

using Model::AssessmentGroup;

void AssessmentsUI::OnCreate() {
    QVBehaviour::OnCreate();
    rows = ComponentAt<RowList>(this, "Rows");
    addAssessmentGroupSizingPanel = Child("Add Assessment Group Sizing Panel");
    Button(FindChild(addAssessmentGroupSizingPanel, "Add Assessment Group"))
        .OnClick({this, &AssessmentsUI::DidTapAdd});

    const Handle confirmation = Find("ConfirmAssessmentGroupDeletionDialog");
    confirmSetDeletionDlg = GetComponent<Dialog>(confirmation);
    confirmation.On("confirmed", {this, &AssessmentsUI::DidConfirmDeleteAssessmentSet});
    confirmation.On("dismissed", {this, &AssessmentsUI::DidCancelDeleteAssessmentSet});
}

void AssessmentsUI::SetSchedule(std::shared_ptr<Model::Schedule> value) {
    schedule = std::move(value);
    schedule->trainingGroups.OnChange.Add(this, [this](const auto&) { TrainingGroups_CollectionChanged(); });
    Render();
}

// A duplication adds hundreds of sessions in one step; one rebuild follows them all.
void AssessmentsUI::TrainingGroups_CollectionChanged() {
    // Changes that arrive while a redraw is pending need no second one, as `Render` reads the
    // schedule only when it runs.
    if (!pendingRender.IsRunning())
        pendingRender = Invoke(0, [this] { Render(); });
}

void AssessmentsUI::Render() {
    rows->Clear();
    for (const auto& group : std::as_const(schedule->assessmentGroups))
        AddAssessmentSet(group);
}

AssessmentGroupUI* AssessmentsUI::AddAssessmentSet(const std::shared_ptr<AssessmentGroup>& group) {
    auto* editor = rows->Add<AssessmentGroupUI>();
    // Must come before anything builds the row, which reads the group.
    editor->SetGroup(group, schedule->trainingGroups.Count());
    editor->OnDelete = {this, [=, this] {
                            // Remembered for the dialog's answer, which arrives in another call.
                            assessmentSetForDeletion = group;
                            assessmentSetUIForDeletion = editor->Item();
                            confirmSetDeletionDlg->Show();
                        }};
    return editor;
}

void AssessmentsUI::DidTapAdd() {
    const auto group = std::make_shared<AssessmentGroup>();
    group->title = "<Edit>";
    // Joins the schedule at once, so the new group exists even if its title is never edited.
    schedule->assessmentGroups << group;
    AssessmentGroupUI* editor = AddAssessmentSet(group);
    editor->Invoke(0.2, [editor] { editor->SelectTitle(); });
}

void AssessmentsUI::DidConfirmDeleteAssessmentSet() {
    schedule->assessmentGroups.removeOne(assessmentSetForDeletion);
    // A redraw while the dialog was open may have destroyed this row. The guarded pointer is then
    // null, and only the schedule's entry is left to remove.
    if (assessmentSetUIForDeletion)
        Destroy(assessmentSetUIForDeletion);
    // Also the common ending: it drops both references and hides the dialog, so it must come after
    // their last use.
    DidCancelDeleteAssessmentSet();
}

void AssessmentsUI::DidCancelDeleteAssessmentSet() {
    assessmentSetForDeletion = nullptr;
    assessmentSetUIForDeletion = nullptr;
    confirmSetDeletionDlg->Hide();
}

void AssessmentsUI::SetEditable(bool editable) {
    SetActive(addAssessmentGroupSizingPanel, editable);
    // Reaches every row and builds those not yet built, so the cost grows with the number of
    // groups.
    for (AssessmentGroupUI* editor : rows->Rows<AssessmentGroupUI>())
        editor->SetEditable(editable);
}

} // namespace ResearcherUI
