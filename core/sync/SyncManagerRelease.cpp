// The part of SyncManager that moves a participant off this device: the researcher's release.
#include "core/api/Participants.h"
#include "core/model/Participant.h"
#include "core/session/LocalParticipantSession.h"
#include "core/sync/LocalData.h"
#include "core/sync/SyncManager.h"
#include "core/sync/UnfinishedReleases.h"
#include "core/util/CryptoExtensions.h"
#include "core/util/LSLHelper.h"

namespace {

/// A backend call or an upload, awaited: the first report that it has ended, with its failure if any.
struct Outcome {
    bool hasEnded = false;
    Failure error;

    void End(const Failure& failure) {
        if (!std::exchange(hasEnded, true))
            error = failure;
    }
};

/// A release deletes what its upload sent, so it stops short when anything of the participant's has come
/// since: a block, a biography, or a data file that a recorder went on writing. They stay on the device then,
/// and the next upload sends the rest.
Failure CheckNothingNew(const QString& pid, const Model::BlockEndItems& sent) {
    bool isUnchanged = false;
    if (const Failure unreadable =
            TryLocalData([&] { isUnchanged = SyncManager::HoldsOnlyWhatWasSent(pid, sent); }))
        return unreadable;
    return isUnchanged ? Failure() : Failure(QVException("ReleaseCalledOff", {pid}));
}

} // namespace

void SyncManager::ReleaseParticipant(const QString& pid, OnProgress onProgress, const QObject* listener,
                                     std::function<void(const Failure&)> onComplete) {
    if (IsBeingReleased(pid))
        return onComplete(QVException("ReleasePending", {pid}));
    StartRoutine(Release(pid, std::move(onProgress), listener, std::move(onComplete)));
}

void SyncManager::LockToDevice(const QString& pid, APIDelegate onComplete) {
    papi->ReadParticipantStateAndLockToDevice(pid, LSLHelper::StreamName(), std::move(onComplete));
}

Routine SyncManager::Release(QString pid, OnProgress onProgress, QPointer<const QObject> listener,
                             std::function<void(const Failure&)> onComplete) {
    const ReleaseHold hold = HoldForRelease(pid); // until the end: the participant cannot log in meanwhile
    // An earlier release that stopped short may have left them free, and another device may hold them now:
    // its progress must not be replaced with this device's, nor its lock taken away by this logout.
    // A row left from a release that has ended meanwhile must not lock to this device one stored nowhere.
    Failure outcome = ResourceExists(PARTICIPANT, pid) ? co_await LockHere(pid)
                                                       : Failure(QVException("ParticipantNotOnDevice"));
    if (!outcome) {
        const Stop stop = co_await LetGo(pid, onProgress);
        outcome = stop.error;
        // Still here, they must be held for this device again: the backend may have let go of them already,
        // and another device could then take them while their progress is here.
        if (outcome && ResourceExists(PARTICIPANT, pid)) {
            const Failure relocked = co_await LockHere(pid);
            if (relocked && stop.mayBeFree) {
                Log::Warning("{0} stays on this device but is not locked to it: {1}", pid, relocked->message);
                outcome = QVException("ReleaseLeftUnlocked", {pid});
            }
        }
        // Deleted here, or locked here again, or the researcher is told that they are not: nothing is left
        // for the next start to finish. A release that could not lock them first never let go of them, and
        // leaves an earlier run's record as it was.
        UnfinishedReleases::Remove(pid);
    }

    if (IsAlive(listener))
        Guarded([&] { onComplete(outcome); });
    else if (outcome)
        untoldReleases << *outcome;
}

RoutineOf<Failure> SyncManager::LockHere(QString pid) {
    const auto locked = std::make_shared<Outcome>();
    // With status 200 the backend has locked them, whatever its answer holds.
    LockToDevice(pid, {this, [locked](const Failure& error, const Json&) {
                           locked->End(error && error->status != 200 ? error : Failure());
                       }});
    co_await WaitUntil([locked] { return locked->hasEnded; });
    co_return locked->error;
}

RoutineOf<SyncManager::Stop> SyncManager::LetGo(QString pid, OnProgress onProgress) {
    const auto sent = std::make_shared<Model::BlockEndItems>();
    const auto uploaded = std::make_shared<Outcome>();
    UploadParticipantForRelease(
        pid, onProgress, {this, [uploaded](int, const Failure& error) { uploaded->End(error); }}, sent);
    co_await WaitUntil([uploaded] { return uploaded->hasEnded; });
    if (uploaded->error)
        co_return Stop{uploaded->error};
    onProgress({}, 100, 100, {});
    if (const Failure changed = CheckNothingNew(pid, *sent))
        co_return Stop{changed};

    // From here on, a run that ends before the deletion leaves them stored but held for no device.
    UnfinishedReleases::Add(pid, int(sent->size()));
    const auto loggedOut = std::make_shared<Outcome>();
    LogoutParticipant(pid, {this, [loggedOut](const Failure& error) { loggedOut->End(error); }});
    co_await WaitUntil([loggedOut] { return loggedOut->hasEnded; });
    // With no answer, or one of no use, it may have been carried out; with an error status it was not.
    if (const Failure& error = loggedOut->error)
        co_return Stop{error, error->status == 0 || error->status == 200};
    // Checked again at the moment of deleting: the logout's answer may come late.
    if (const Failure changed = CheckNothingNew(pid, *sent))
        co_return Stop{changed, true};

    co_return Stop{ForgetHere(pid), true};
}

Failure SyncManager::ForgetHere(const QString& pid) {
    return TryLocalData([&] {
        const auto& current = participantSession->CurrentParticipant();
        if (current && current->pid == pid)
            participantSession->LogoutCurrentParticipant(/*forget*/ true);
        DeleteResource(PARTICIPANT, pid);
        DeleteResource(PARTICIPANTPROGRESSRECORD, pid);
    });
}

void SyncManager::ResumeInterruptedReleases(const Callback<>& onComplete) {
    const auto waiting = std::make_shared<int>(1); // this call's own share, given up at the end
    const auto ended = [waiting, onComplete] {
        if (--*waiting == 0)
            onComplete();
    };
    for (const QString& pid : UnfinishedReleases::All()) {
        if (IsBeingReleased(pid))
            continue; // a release of this run, which sees to its own end
        std::shared_ptr<Model::Participant> stored;
        if (TryLocalData([&] { stored = DeserializeResource<Model::Participant>(PARTICIPANT, pid); }))
            continue; // unreadable now; the next start tries again
        if (!stored) {
            UnfinishedReleases::Remove(pid);
            continue;
        }
        const auto locked = [this, pid, ended](const Failure& error, const Json&) {
            if (!error || error->status == 200)
                UnfinishedReleases::Remove(pid);
            else if (error->message == "ParticipantLockedToAnotherDevice")
                FinishReleaseTakenElsewhere(pid);
            else // the next start tries again; meanwhile the researcher may fetch them
                untoldReleases << QVException("ReleaseLeftUnlocked", {pid});
            ended();
        };
        ++*waiting;
        // A start has the sync login only, and the fetch's lock needs a researcher's. The participant's own
        // login hands them over to this device just as it does; its answer is not stored, so the record
        // here stays as it is.
        papi->Login(pid, CryptoExtensions::Decrypt(stored->vid).value_or(QString()), LSLHelper::StreamName(),
                    {this, locked});
    }
    ended();
}

void SyncManager::FinishReleaseTakenElsewhere(const QString& pid) {
    // So the logout went through, and another device holds them now. When nothing came after the upload,
    // the backend has it all: the deletion that the run did not make is made now. Otherwise what came is
    // only here, and this device must not send it over the other's.
    const std::optional<int> sent = UnfinishedReleases::BlocksSent(pid);
    UnfinishedReleases::Remove(pid);
    bool isUnchanged = false;
    TryLocalData([&] {
        const Model::BlockEndItems log = ProgressOf(pid);
        isUnchanged = sent && log.size() == *sent && HoldsOnlyWhatWasSent(pid, log);
    });
    if (!isUnchanged || ForgetHere(pid)) {
        Log::Warning("{0} is stored here with what came after their upload, but another device holds them",
                     pid);
        untoldReleases << QVException("ReleaseTakenElsewhere", {pid});
    }
}
