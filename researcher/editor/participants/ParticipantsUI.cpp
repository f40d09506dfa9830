/*
 * Keeps the two participant lists in step with the chosen site. A refresh first finds out how many
 * participants there are, from the server for the online list and from file names for the one on
 * the device. Turn then sets the page count and goes to a page, and the pagination's OnPage
 * callback fetches what that page shows. Changes of site, new logins and ended syncs each start a
 * refresh of both lists. The context must be set before a refresh, which takes the study from it.
 */
#include "researcher/editor/participants/ParticipantsUI.h"

#include "core/api/APIDelegate.h"
#include "core/api/Participants.h"
#include "core/model/Participant.h"
#include "core/sync/Holds.h"
#include "core/sync/LocalData.h"
#include "core/sync/SyncManager.h"
#include "core/util/Persistence.h"
#include "core/util/SemiNumericComparer.h"
#include "researcher/editor/participants/GenerateLoginsUI.h"
#include "researcher/editor/participants/ParticipantUI.h"
#include "researcher/editor/participants/SiteSpecUI.h"
#include "researcher/editor/parts/EditorHelpers.h"

#include <QDir>
#include <QRegularExpression>

namespace ResearcherUI {

using enum ParticipantsUI::DestinationPage;

namespace {

/// The site's participants that have a file on this device, in the order of their numbers.
QStringList StoredPids(const QString& site, const QString& sid) {
    // For site abc and study s1, the file pabc12@s1_keep gives the pid abc12@s1. Digits must
    // follow the site at once, so abcd12@s1 is not taken for site abc. Both names are escaped to
    // match literally.
    const QRegularExpression fileName("^p(?<pid>" + QRegularExpression::escape(site) + R"(\d+@)" +
                                          QRegularExpression::escape(sid) + ")(_keep)?$",
                                      QRegularExpression::CaseInsensitiveOption);
    QStringList pids;
    for (const QString& name : QDir(Persistence::DirPath(Persistence::SYSTEM_DIR)).entryList(QDir::Files))
        if (const auto match = fileName.match(name); match.hasMatch())
            pids << match.captured("pid");
    // A participant may have a file both with and without the _keep ending, but counts once.
    pids.removeDuplicates();
    // Only the part before the @ is compared, abc12 for abc12@s1, as the rest is the same study
    // for all of them.
    std::ranges::sort(pids, SemiNumericComparer(), [](const QString& pid) { return pid.section('@', 0, 0); });
    return pids;
}

} // namespace

void ParticipantsUI::OnCreate() {
    QVBehaviour::OnCreate();
    ondevice = ComponentAt<ParticipantUI>(this, "Content/On Device");
    online = ComponentAt<ParticipantUI>(this, "Content/Online");
    gen = ComponentAt<GenerateLoginsUI>(this, "Content/Generate Logins");

    SetupOnDeviceParticipantSection();
    SetupOnlineParticipantSection();
    SetupGenerateLoginsSection();
}

Callback<> ParticipantsUI::RefreshAt(DestinationPage destination) {
    return {this, [=, this] { Refresh(destination); }};
}

void ParticipantsUI::SetupOnDeviceParticipantSection() {
    ondevice->pagination->OnPage = {this, &ParticipantsUI::FetchOnDeviceParticipants};
    connect(ondevice, &ParticipantUI::OnSync, this, RefreshAt(CURRENT_PAGE));
}

void ParticipantsUI::SetupOnlineParticipantSection() {
    online->pagination->OnPage = {this, &ParticipantsUI::FetchOnlineParticipants};
    connect(online, &ParticipantUI::OnSync, this, RefreshAt(CURRENT_PAGE));
}

void ParticipantsUI::SetupGenerateLoginsSection() {
    // A page number from one site means nothing for another, so a new site starts at its first
    // page. New logins lead to the last page instead.
    connect(gen->siteSpecUI, &SiteSpecUI::OnSiteListChanged, this, RefreshAt(FIRST_PAGE));
    connect(gen->siteSpecUI, &SiteSpecUI::OnSiteValueChanged, this, RefreshAt(FIRST_PAGE));
    connect(gen, &GenerateLoginsUI::OnCredentialsUpdate, this, RefreshAt(LAST_PAGE));
}

void ParticipantsUI::SetContext(const StudyUIContext& value) {
    context = value;
    context.ShowContentIfSaved(this);
    AssignContext();
    // A release that stopped short while the editor was closed has told nobody yet.
    for (const QVException& untold : Holds::TakeUntold())
        context.Report(untold);
}

void ParticipantsUI::AssignContext() {
    // The lists come before the generator: when the context reaches the site picker, it announces
    // its sites, and the refresh this starts may already fetch for the lists.
    ondevice->SetContext(context);
    online->SetContext(context);
    gen->SetContext(context);
}

QString ParticipantsUI::SelectedSite() const {
    return gen->siteSpecUI->SelectedSite();
}

void ParticipantsUI::Refresh(DestinationPage destination) {
    // Without a site there is nothing to ask for, and both lists stay as they are.
    if (SelectedSite().isEmpty())
        return;
    RefreshOnlineParticipantList(destination);
    RefreshOnDeviceParticipantList(destination);
}

void ParticipantsUI::Turn(ParticipantUI* list, int participants, DestinationPage destination) {
    // With 80 to a page, 80 participants give 79 / 80 + 1 = 1 page and 81 give 2. None at all
    // still gives one page, which shows the empty list.
    const int pages = std::max(1, (participants - 1) / PAGE_SIZE + 1);
    list->pagination->SetPageCount(pages);
    // The list may have shrunk since: on page 3, with 100 participants left, there are 2 pages and
    // the current one becomes 2.
    const int current = std::clamp(list->pagination->Page(), 1, pages);
    list->pagination->GoTo(destination == FIRST_PAGE ? 1 : destination == LAST_PAGE ? pages : current);
}

void ParticipantsUI::RefreshOnlineParticipantList(DestinationPage destination) {
    // The destination waits for the count, since the last page is not known before it.
    const auto answered = [=, this](const Failure& error, const Json& answer) {
        if (error)
            context.Report(*error);
        else
            Turn(online, Model::Participant::ParseCountResponse(answer), destination);
    };
    context.papi->Count(context.study->sid, SelectedSite(), {this, answered});
}

void ParticipantsUI::FetchOnlineParticipants(int page) {
    if (SelectedSite().isEmpty())
        return;
    online->SetSyncInProgress(true);
    const auto answered = [this](const Failure& error, const Json& answer) {
        // Progress ends on failure too, and the old rows then stay. On success it ends before the
        // new list is set, which decides anew between the rows and the empty notice.
        online->SetSyncInProgress(false);
        if (error)
            context.Report(*error);
        else
            online->SetParticipants(Model::Participant::ParseListResponse(answer));
    };
    // The server is asked by a start that counts from 1: page 1 starts at 1, page 2 at 81. The
    // list on the device counts from 0, so there page 2 starts at 80.
    context.papi->List(context.study->sid, SelectedSite(), ToText((page - 1) * PAGE_SIZE + 1),
                       ToText(PAGE_SIZE), {this, answered});
}

void ParticipantsUI::RefreshOnDeviceParticipantList(DestinationPage destination) {
    // The pids are kept for turning pages, so a file that comes or goes shows in the list's paging
    // only after the next refresh.
    onDevicePids = StoredPids(SelectedSite(), context.study->sid);
    Turn(ondevice, int(onDevicePids.size()), destination);
}

void ParticipantsUI::FetchOnDeviceParticipants(int page) {
    ParticipantUI::Participants participants;
    for (const QString& pid : onDevicePids.mid((page - 1) * PAGE_SIZE, PAGE_SIZE)) {
        std::shared_ptr<Model::Participant> stored;
        // Each participant is read on its own, so one that fails leaves `stored` null, is logged
        // and left out, and the rest of the page still appears.
        TryLocalData([&] {
            stored = SyncManager::DeserializeResource<Model::Participant>(SyncManager::PARTICIPANT, pid);
        });
        if (stored)
            participants << stored;
        else
            Log::Warning("{0} could not be read.", pid);
    }
    ondevice->SetParticipants(participants);
}

} // namespace ResearcherUI
