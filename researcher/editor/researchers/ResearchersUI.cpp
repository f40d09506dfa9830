/*
 * Shows one chip per researcher of a saved study and sends additions and removals to the backend.
 * A request leaves the local set untouched; its successful answer changes the set and then redraws
 * the chips from it. A failed addition is reported in the dialog, which stays open, and a failed
 * removal through the context.
 */
#include "researcher/editor/researchers/ResearchersUI.h"

#include "core/api/APIDelegate.h"
#include "core/api/Studies.h"
#include "platform/controls/Controls.h"
#include "researcher/editor/parts/Capsule.h"
#include "researcher/editor/researchers/AddResearcherDialog.h"
#include "ui/dialogs/Dialog.h"
#include "ui/progress/MicroOpProgressSpinner.h"

namespace ResearcherUI {

void ResearchersUI::OnCreate() {
    QVBehaviour::OnCreate();
    content = Child("Content");
    addResearcherDialog = GetComponent<AddResearcherDialog>(Find("AddResearcherDialog"));
    addResearcherDialog->OnTapAdd = {this, &ResearchersUI::Add};
    Button(Child("Content/Add")).OnClick({addResearcherDialog, &Dialog::Show});
}

void ResearchersUI::SetContext(const StudyUIContext& value) {
    context = value;
    context.ShowContentIfSaved(this);
    if (context.IsSaved())
        Rerender();
}

void ResearchersUI::Rerender() {
    // All chips are replaced, not just the changed one, because whether a chip is deletable
    // depends on the size of the set.
    ClearCapsules(content);
    for (const QString& rid : context.study->researchers)
        AddResearcher(rid);
}

void ResearchersUI::AddResearcher(const QString& rid) {
    auto* chip = AddCapsule<ResearcherCapsule>(content, std::make_unique<ResearcherItemAdapter>(rid));
    // The last researcher cannot be removed: going from two to one, the redraw leaves a single
    // chip without its delete button.
    chip->SetEditable(context.study->researchers.Count() > 1);
    chip->OnDelete = {this, [this](const auto& item) { Remove(item.getItem()); }};
}

void ResearchersUI::Add(const QString& rid) {
    addResearcherDialog->SetState(ProgressState::WAITING);
    const auto answered = [=, this](const Failure& error, const Json&) {
        addResearcherDialog->SetState(ProgressState::NORMAL);
        if (error) {
            // This message is what an unknown researcher produces here, so it gets a text of its
            // own; other messages serve as the key themselves.
            const bool isUnknown = error->message == "TransactionCanceledException";
            addResearcherDialog->ShowError(isUnknown ? "InvalidResearcher" : error->message,
                                           error->messageParams);
            return;
        }
        // Must precede the redraw, which reads the set.
        context.study->researchers.Add(rid);
        Rerender();
        addResearcherDialog->Hide();
    };
    context.sapi->AddResearcher(context.study->sid, rid, {this, answered});
}

void ResearchersUI::Remove(const QString& rid) {
    // `rid` is captured as a copy, since the answer arrives after this call has returned.
    const auto answered = [=, this](const Failure& error, const Json&) {
        if (error)
            return context.Report(*error);
        context.study->researchers.Remove(rid);
        Rerender();
    };
    context.sapi->DeleteResearcher(context.study->sid, rid, {this, answered});
}

} // namespace ResearcherUI
