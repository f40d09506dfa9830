#include "core/sync/DisplaynamesResource.h"

#include "core/api/Displaynames.h"
#include "core/catalogue/TaskConfig.h"
#include "core/model/Participant.h"
#include "core/session/Session.h"
#include "core/sync/LocalData.h"
#include "core/util/NetworkUtility.h"
#include "core/util/Persistence.h"

void DisplaynamesResource::OnStart() {
    InitializeSession();
    if (pid.isEmpty() || TaskConfig::IsDemoParticipant(pid))
        return;
    if (LoadCachedData())
        FireOnDataReadyEvent();
    if (!CachedDataIsFromCurrentSession() && NetworkUtility::IsUserOnline())
        CallRefreshCachedDataFromRemote();
}

void DisplaynamesResource::InitializeSession() {
    const auto participant = SessionService<LocalParticipantSession>()->CurrentParticipant();
    if (!participant)
        return;
    pid = participant->pid;
    resourceFilePath = Persistence::FilePath(
        Persistence::SYSTEM_DIR, Format("{0}_{1}.dat", RESOURCE_FILENAME_PREFIX, participant->sid()));
}

void DisplaynamesResource::CreateDisplayNamesDictionaryForOnDeviceParticipant() {
    data.displaynames = Model::DisplayNames();
    const auto participant = SessionService<LocalParticipantSession>()->CurrentParticipant();
    if (participant && !participant->displayName.trimmed().isEmpty())
        data.displaynames->Set(participant->pid, participant->displayName);
}

bool DisplaynamesResource::HasCachedData() const {
    return Persistence::Exists(resourceFilePath);
}

bool DisplaynamesResource::LoadCachedData() {
    const auto read = [this] { data = Persistence::Deserialize<DisplaynamesResourceData>(resourceFilePath); };
    return HasCachedData() && !TryLocalData(read);
}

bool DisplaynamesResource::CachedDataIsFromCurrentSession() const {
    return data.sessionId == SessionService<Session>()->Id();
}

Routine DisplaynamesResource::RefreshCachedDataFromRemote() {
    co_await WaitForSeconds(startDelayInSeconds);
    const auto answered = [this](const Failure& error, const Json& answer) {
        if (error)
            Log::Warning("{0}", error->message);
        else
            ProcessData(answer);
    };
    SessionService<API::Displaynames>()->ReadDisplayNamesForTeamWithMemberPid(pid, {this, answered});
}

void DisplaynamesResource::ProcessData(const Json& answer) {
    ConvertJSONToLocalObjects(answer);
    WriteDataToCache();
    FireOnDataReadyEvent();
}

void DisplaynamesResource::ConvertJSONToLocalObjects(const Json& answer) {
    if (answer.is_array())
        data.displaynames =
            Model::DisplayNameEntry::ParseReadDisplayNamesForTeamWithMemberPidResponse(answer);
}

void DisplaynamesResource::WriteDataToCache() {
    data.sessionId = SessionService<Session>()->Id();
    TryLocalData([this] { Persistence::Serialize(resourceFilePath, data); });
}
