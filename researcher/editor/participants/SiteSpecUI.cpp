/*
 * Runs the site picker, the dialog that adds a site and the download of a site's biographies.
 * Render rebuilds the options from the context and then emits OnSiteListChanged, while choosing a
 * site emits OnSiteValueChanged. A new site goes from CreateSite to the server and comes back in
 * DidCreateSite, which puts the returned sites into the study and renders again. SetContext must
 * come before the handlers are used, as they take the study and the server interfaces from it.
 */
#include "researcher/editor/participants/SiteSpecUI.h"

#include "core/api/Participantbios.h"
#include "core/api/Studies.h"
#include "core/base/ComponentExtensions.h"
#include "core/model/ParticipantBio.h"
#include "core/model/SiteSpec.h"
#include "core/model/Study.h"
#include "core/sync/LocalData.h"
#include "core/sync/ParticipantBioResource.h"
#include "core/util/LSLHelper.h"
#include "researcher/editor/participants/AddSiteDialog.h"
#include "researcher/editor/parts/EditorHelpers.h"
#include "ui/progress/MicroOpProgressSpinner.h"

#include <QRegularExpression>

namespace ResearcherUI {

constexpr auto NEW_SITE = "+";

void SiteSpecUI::OnCreate() {
    QVBehaviour::OnCreate();
    site = Child("Site Picker Sizing Panel/Picker");
    site.OnValueChanged({this, &SiteSpecUI::OnSiteValueChange});
    downloadProgressLink = ComponentAt<QVActionButton>(this, "DownloadParticipantBiosLink");
    downloadProgressLink->OnClick({this, &SiteSpecUI::OnDownloadBiosClick});
    addSiteDialog = GetComponent<AddSiteDialog>(Find("AddSiteDialog"));
    addSiteDialog->OnTapAdd = {this, &SiteSpecUI::CreateSite};
}

void SiteSpecUI::SetContext(const StudyUIContext& value) {
    context = value;
    Render();
}

QString SiteSpecUI::SelectedSite() const {
    return ComponentExtensions::SelectedText(site);
}

void SiteSpecUI::Render() {
    Label(Child("Domain")).SetText(Format("<N> @ {0}", context.study->sid));
    QStringList names = context.SiteNames();
    names.sort();
    FadeTo(downloadProgressLink->Item(), !names.isEmpty());
    // The empty name keeps "+" from being the first and selected entry, so that it can still be
    // chosen, and SelectedSite stays empty.
    if (names.isEmpty())
        names << "";
    site.SetOptions(names << NEW_SITE);
    prevSiteValue = 0;
    emit OnSiteListChanged();
}

void SiteSpecUI::OnSiteValueChange(int option) {
    if (SelectedSite() == NEW_SITE) {
        // The picker goes back first, so it shows a real choice even if the dialog is cancelled:
        // from entry 2, "+" returns to 2. It does so silently, as the site has not changed.
        site.SetValueSilently(prevSiteValue);
        addSiteDialog->Show();
    } else if (!SelectedSite().isEmpty()) {
        prevSiteValue = option;
        emit OnSiteValueChanged(SelectedSite());
    }
}

void SiteSpecUI::CreateSite(const QString& name) {
    // At least three lower-case letters: "ab" and "Abc" are refused. So are digits, as a
    // participant's number follows the site directly, as in abc12.
    static const QRegularExpression valid("^[a-z]{3,}$");
    if (!valid.match(name).hasMatch())
        return addSiteDialog->ShowError("AddASiteInvalidSiteNameError");
    // The longest name allowed depends on the study's sid, so it is worked out here and shown in
    // the message.
    if (const int longest = LSLHelper::LongestSiteName(context.study->sid); name.size() > longest)
        return addSiteDialog->ShowError("AddASiteSiteNameTooLong", {QString::number(longest)});
    addSiteDialog->HideError();
    addSiteDialog->SetState(ProgressState::WAITING);
    context.sapi->CreateSite(context.study->sid, name, {this, &SiteSpecUI::DidCreateSite});
}

void SiteSpecUI::DidCreateSite(const Failure& error, const Json& answer) {
    // The dialog leaves WAITING before the outcome is looked at, so after an error it stays open
    // and can be used again.
    addSiteDialog->SetState(ProgressState::NORMAL);
    if (error)
        return addSiteDialog->ShowError(error->message, error->messageParams);
    QList<Model::Site> sites = Model::Study::ParseCreateSiteResponse(answer);
    if (sites.isEmpty())
        return addSiteDialog->ShowError("UnknownError");
    std::ranges::sort(sites, std::less<>(), &Model::Site::name);
    // The study must have its new sites before Render reads the names again.
    context.study->siteSpec.sites = sites;
    Render();
    addSiteDialog->Hide();
}

void SiteSpecUI::OnDownloadBiosClick() {
    const QString name = SelectedSite();
    if (!context.IsSaved() || name.isEmpty())
        return;
    downloadProgressLink->SetState(ProgressState::WAITING);
    // The name is the one chosen at the click, so the answer is saved under the site it was asked
    // for even if the picker has moved since.
    const auto answered = [=, this](const Failure& refusal, const Json& answer) {
        // Nothing is saved after a refusal. Otherwise the outcome of saving decides how the button
        // ends.
        const Failure error = refusal ? refusal : SaveBios(answer, name);
        downloadProgressLink->SetState(error ? ProgressState::FAILED : ProgressState::NORMAL);
        if (error)
            context.Report(*error);
    };
    context.bapi->List(context.study->sid, name, {this, answered});
}

Failure SiteSpecUI::SaveBios(const Json& answer, const QString& siteName) {
    const Json bios = Model::ParticipantBio::ParseListResponseAndReturnItemsAsJSONArray(answer);
    return TryLocalData([&] {
        // No biographies is not a failure: a message is posted, no file is written and the button
        // goes back to NORMAL.
        if (bios.empty())
            return context.PostToast("NoBiosToDownload");
        ParticipantBioResource::Serialize(bios, context.study->sid, siteName);
        context.PostToast("BioDownloadedTo", ParticipantBioResource::PathFor(context.study->sid, siteName));
    });
}

} // namespace ResearcherUI
