/*
 * Supplies the team's progress records from a cache file, from the backend, or from what this
 * device holds. Whichever source is used, the records pass through one method that puts in the
 * device's own items, stamps the session, writes the cache and signals that data is ready. The
 * session stamp decides whether a cache still needs a refresh.
 */
#include "participant/team/TeamProgressResource.h"

#include "core/api/Messagegroups.h"
#include "core/catalogue/TaskConfig.h"
#include "core/model/Participant.h"
#include "core/session/Session.h"
#include "core/sync/LocalData.h"
#include "core/sync/ResourceStore.h"
#include "core/util/NetworkUtility.h"
#include "platform/records/RecordJson.h"

using Model::ParticipantProgressRecord;

void TeamProgressResource::OnStart() {
    const auto participant = SessionService<LocalParticipantSession>()->CurrentParticipant();
    if (!participant || TaskConfig::IsDemoParticipant(participant->pid))
        return;
    pid = participant->pid;
    const QString fileName = Format("{0}_{1}.dat", RESOURCE_FILENAME_PREFIX, participant->sid());
    resourceFilePath = Persistence::FilePath(Persistence::SYSTEM_DIR, fileName);

    // This check also loads the cache into data, so it must come before the session id is
    // compared.
    if (HasCachedDataForCurrentTeamOrUser()) {
        // Must be read before merging, which stamps the data with the current session and would
        // make any cache look fresh.
        const bool isStale = !CachedDataIsFromCurrentSession();
        MergeWriteAndReport();
        if (isStale)
            CallRefreshCachedDataFromRemote();
        return;
    }
    // The check above may have loaded records that do not include this participant, so they are
    // dropped.
    data = {};
    DeleteCachedData();
    if (NetworkUtility::IsUserOnline()) {
        CallRefreshCachedDataFromRemote();
    } else {
        // Offline, a bare record for the participant gives the merge something to fill with the
        // items held on this device.
        data.progressRecords << ParticipantProgressRecord{.pid = pid};
        MergeWriteAndReport();
    }
}

bool TeamProgressResource::HasCachedDataForCurrentTeamOrUser() {
    const auto read = [this] { data = Persistence::Deserialize<TeamProgressResourceData>(resourceFilePath); };
    // The order matters: the file must exist and load before its records are searched for the
    // participant.
    return Persistence::Exists(resourceFilePath) && !TryLocalData(read) &&
           std::ranges::count(data.progressRecords, pid, &ParticipantProgressRecord::pid) > 0;
}

bool TeamProgressResource::CachedDataIsFromCurrentSession() const {
    return data.sessionId == SessionService<Session>()->Id();
}

void TeamProgressResource::DeleteCachedData() {
    TryLocalData([this] { Persistence::Delete(resourceFilePath); });
}

Routine TeamProgressResource::RefreshCachedDataFromRemote() {
    co_await WaitForSeconds(startDelayInSeconds);
    // On an error the records at hand stay as they are and no signal is sent.
    const auto answered = [this](const Failure& error, const Json& answer) {
        if (error)
            Log::Warning("The team's progress could not be fetched: {0}", error->message);
        else
            ProcessData(answer);
    };
    SessionService<API::Messagegroups>()->ReadProgressReportsOfGroupForParticipant(pid, {this, answered});
}

void TeamProgressResource::ProcessData(const Json& answer) {
    // An answer that is not an array leaves the present records in place; they are still merged
    // and reported.
    if (answer.is_array()) {
        data.progressRecords.clear();
        // Each member is parsed separately, so that one unreadable entry does not cost the others.
        for (const Json& member : answer)
            TryLocalData(
                [&] { data.progressRecords << ParticipantProgressRecord::ParseReadResponse(member); });
    }
    MergeWriteAndReport();
}

void TeamProgressResource::MergeWriteAndReport() {
    for (ParticipantProgressRecord& record : data.progressRecords) {
        if (ResourceStore::ResourceExists(ResourceStore::PARTICIPANTPROGRESSRECORD, record.pid))
            TryLocalData([&] { record.items = ResourceStore::ProgressOf(record.pid); });
    }
    // Stamped before writing, so that a later start in the same session finds the cache current
    // and does not fetch again.
    data.sessionId = SessionService<Session>()->Id();
    TryLocalData([this] { Persistence::Serialize(resourceFilePath, data); });
    FireOnDataReadyEvent();
}

void TeamProgressResource::PrintProgressRecord() const {
    for (const ParticipantProgressRecord& record : data.progressRecords)
        Log::Info("{0}", Records::ToJson(record).dump().c_str());
}
