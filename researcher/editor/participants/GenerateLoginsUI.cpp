/*
 * Turns a count from the dialog into a request for new logins at the chosen site. The dialog waits
 * while the request runs; success hides it and emits `OnCredentialsUpdate`, and failure leaves it
 * open with the error. `SetContext` must come before the first request, which uses its study and
 * its participants service.
 */
#include "researcher/editor/participants/GenerateLoginsUI.h"

#include "core/api/APIDelegate.h"
#include "core/api/Participants.h"
#include "platform/controls/Controls.h"
#include "researcher/editor/participants/GenerateLoginsDialog.h"
#include "researcher/editor/parts/EditorHelpers.h"
#include "ui/dialogs/Dialog.h"
#include "ui/progress/MicroOpProgressSpinner.h"

namespace ResearcherUI {

void GenerateLoginsUI::OnCreate() {
    QVBehaviour::OnCreate();
    siteSpecUI = ComponentAt<SiteSpecUI>(this, "SiteSpec");
    addSiteDescription = Child("AddSiteDescription");
    addLoginDescription = Child("AddLoginDescription");
    addBtnPanel = Child("Add Button Sizing Panel");
    connect(siteSpecUI, &SiteSpecUI::OnSiteListChanged, this, &GenerateLoginsUI::Render);
    SetupGenerateLoginsDialog();
    Button(FindChild(addBtnPanel, "Add")).OnClick({generateCredentialsDlg, &Dialog::Show});
}

void GenerateLoginsUI::SetupGenerateLoginsDialog() {
    generateCredentialsDlg = GetComponent<GenerateLoginsDialog>(Find("GenerateLoginsDialog"));
    generateCredentialsDlg->OnTapGenerate = {this, &GenerateLoginsUI::Generate};
}

// Keeps a copy of the struct, so a different `study` in the caller's context arrives only with
// another call.
void GenerateLoginsUI::SetContext(const StudyUIContext& value) {
    context = value;
    siteSpecUI->SetContext(context);
}

void GenerateLoginsUI::Render() {
    const bool hasSite = !siteSpecUI->SelectedSite().isEmpty();
    ShowOneOf(hasSite, addLoginDescription, addSiteDescription);
    FadeTo(addBtnPanel, hasSite);
}

// Reads the site when the count arrives, not when the dialog opens. With no site selected, nothing
// is sent.
void GenerateLoginsUI::Generate(int count) {
    const QString site = siteSpecUI->SelectedSite();
    if (site.isEmpty())
        return;
    generateCredentialsDlg->SetState(ProgressState::WAITING);
    const auto answered = [this](const Failure& error, const Json&) {
        generateCredentialsDlg->SetState(ProgressState::NORMAL);
        if (error)
            return generateCredentialsDlg->ShowError(error->message, error->messageParams);
        // Reached only on success, so a failed request doesn't clear the count that was typed.
        generateCredentialsDlg->Clear();
        generateCredentialsDlg->Hide();
        emit OnCredentialsUpdate();
    };
    context.papi->Generate(context.study->sid, site, ToText(count), {this, answered});
}

} // namespace ResearcherUI
