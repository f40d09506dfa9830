#include "participant/common/ParticipantUtils.h"

#include "core/catalogue/TaskConfig.h"
#include "core/model/Participant.h"
#include "core/model/ParticipantBio.h"
#include "core/model/Study.h"
#include "core/session/LockStarts.h"
#include "core/sync/LocalData.h"
#include "core/sync/ResourceStore.h"
#include "core/util/TimeKeeper.h"
#include "platform/base/Clock.h"

using namespace ProgressTracking;
using namespace std::chrono;

namespace ParticipantUtils {
namespace {

template <typename T>
std::shared_ptr<T> TryRead(ResourceStore::Resource kind, const QString& id) {
    std::shared_ptr<T> record;
    TryLocalData([&] { record = ResourceStore::DeserializeResource<T>(kind, id); });
    return record;
}

/// One that cannot be read is asked for again, or it would hold up every upload.
bool NeedsBiography(const Model::Participant& participant) {
    if (!ResourceStore::ResourceExists(ResourceStore::PARTICIPANTBIO, participant.pid))
        return !participant.hasBio;
    return !TryRead<Model::ParticipantBio>(ResourceStore::PARTICIPANTBIO, participant.pid);
}

} // namespace

std::shared_ptr<Model::Study> StudyOf(const QString& pid) {
    return TryRead<Model::Study>(ResourceStore::STUDY, pid.section('@', 1, 1));
}

std::shared_ptr<Model::Participant> Stored(const QString& pid) {
    return TryRead<Model::Participant>(ResourceStore::PARTICIPANT, pid);
}

void Store(const std::shared_ptr<Model::Participant>& participant) {
    if (TaskConfig::IsDemoParticipant(participant->pid))
        return;
    const bool keep = ResourceStore::ShouldKeepResource(ResourceStore::PARTICIPANT, participant->pid);
    ResourceStore::SerializeResource(ResourceStore::PARTICIPANT, participant->pid, participant,
                                     /*overwrite*/ true, keep);
}

void DeleteRecords(const QString& pid, const QList<ResourceStore::Resource>& spare) {
    using enum ResourceStore::Resource;
    for (const auto kind : {PARTICIPANT, PARTICIPANTBIO, PARTICIPANTPROGRESSRECORD}) {
        if (!spare.contains(kind))
            ResourceStore::DeleteResource(kind, pid);
    }
}

seconds ComputeAndStoreTimeLock(Model::Participant& participant) {
    const QDateTime loggedOut = TimeKeeper::Parse(participant.lastLogoutTime);
    const auto study = loggedOut.isValid() ? StudyOf(participant.pid) : nullptr;
    if (!study)
        return 0s;

    Evaluator::Tracker next;
    TryLocalData([&] { next = Evaluator::Next(nullptr, participant.pid, *study->DefaultSchedule()); });
    const auto lock = next ? next->timelock() : nullptr;
    if (!lock || (lock->hours <= 0 && lock->minutes <= 0))
        return 0s;
    const seconds length = hours(lock->hours) + minutes(lock->minutes);
    if (loggedOut > Clock::Get().Wall()) {
        // Stamped by a clock that ran ahead. The lock begins now, for every later look as well; the next
        // upload gives the backend the same stamp. The moment is also kept apart from the participant's
        // records, which a login that the lock refuses does not keep, in case the backend keeps its stamp.
        QString begun = LockStarts::BegunAt(participant.pid, participant.lastLogoutTime);
        if (const QDateTime at = TimeKeeper::Parse(begun); !at.isValid() || at > Clock::Get().Wall())
            LockStarts::Keep(participant.pid, participant.lastLogoutTime, begun = TimeKeeper::UTCNow());
        participant.lastLogoutTime = begun;
        TryLocalData([&] {
            if (ResourceStore::ResourceExists(ResourceStore::PARTICIPANT, participant.pid))
                Store(std::make_shared<Model::Participant>(participant));
        });
    }
    const seconds left =
        length - seconds(TimeKeeper::Parse(participant.lastLogoutTime).secsTo(Clock::Get().Wall()));
    if (!IsLocked(left))
        LockStarts::Forget(participant.pid); // the lock has ended
    return left;
}

QString NextSceneFor(const Model::Participant& participant) {
    if (TaskConfig::IsDemoParticipant(participant.pid))
        return "AssessmentPortal";
    if (NeedsBiography(participant))
        return "ParticipantBio";
    return participant.hasAccessedSettings ? "AssessmentPortal" : "ParticipantSettings";
}

Evaluator::Tracker SessionOf(const Model::Participant& participant, const Evaluator::Tracker& previous) {
    const auto study = TaskConfig::IsDemoParticipant(participant.pid) ? nullptr : StudyOf(participant.pid);
    if (!study)
        return std::make_shared<SessionProgressTrackerDemoAdapter>();

    const Model::Schedule& schedule = *study->schedules.At(participant.scheduleId);
    const Evaluator::Tracker session = Evaluator::Next(previous, participant.pid, schedule);
    // A session that is open but has no record yet must not fall back to the finished one before it.
    if (session && previous && session->sessionNumber < previous->sessionNumber)
        return Evaluator::Next(nullptr, participant.pid, schedule);
    return session;
}

} // namespace ParticipantUtils
