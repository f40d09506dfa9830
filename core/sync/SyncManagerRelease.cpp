// The part of SyncManager that moves a participant off this device: the researcher's release, and the start's
// settling of what a run left unsettled.
#include "core/model/Participant.h"
#include "core/session/LocalParticipantSession.h"
#include "core/sync/Holds.h"
#include "core/sync/LocalData.h"
#include "core/sync/Outcome.h"
#include "core/sync/SyncManager.h"

namespace {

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

/// The participant's record, once a release that ended before its logout went is settled: nothing let go of
/// them, so they are held here as before. Never while a release is still uploading them.
Holds::Hold SettledHoldOf(const QString& pid) {
    Holds::Hold hold = Holds::Of(pid);
    if (hold.state == Holds::State::Releasing) {
        Holds::LetGoRefused(pid);
        hold = Holds::Of(pid);
    }
    return hold;
}

} // namespace

void SyncManager::ReleaseParticipant(const QString& pid, OnProgress onProgress, const QObject* listener,
                                     std::function<void(const Failure&)> onComplete) {
    if (releasing.contains(pid.toLower()))
        return onComplete(QVException("ReleasePending", {pid}));
    StartRoutine(Release(pid, std::move(onProgress), listener, std::move(onComplete)));
}

std::optional<QVException> SyncManager::WhyNotHere(const QString& pid) {
    // A run cut short may have sent the logout.
    if (!releasing.contains(pid.toLower()) && SettledHoldOf(pid).state == Holds::State::BeingReleased)
        return QVException("NeedsLockHere", {pid});
    return Holds::WhyNotHere(pid);
}

Routine SyncManager::Release(QString pid, OnProgress onProgress, QPointer<const QObject> listener,
                             std::function<void(const Failure&)> onComplete) {
    const QString key = pid.toLower();
    releasing << key;
    // A row left from a release that has ended meanwhile must not lock to this device one stored nowhere.
    Failure outcome =
        ResourceExists(PARTICIPANT, pid) ? std::nullopt : Failure(QVException("ParticipantNotOnDevice"));
    // First a lock, whatever the record says: another device may hold them now, and what the backend has
    // must be in what the upload sends.
    if (!outcome)
        outcome = co_await LockHere(pid, /*isLogin*/ false);
    if (!outcome) {
        Holds::BeginRelease(pid); // nobody plays them from here on
        outcome = co_await UploadAndLetGo(pid, onProgress);
        // Still here, they must be held for this device again: a lock, when the logout may have gone.
        const bool isStillHere = outcome && ResourceExists(PARTICIPANT, pid);
        if (isStillHere && SettledHoldOf(pid).state != Holds::State::HeldHere) {
            const Failure relocked = co_await LockHere(pid, /*isLogin*/ false);
            if (relocked && relocked->message == "ParticipantLockedToAnotherDevice")
                outcome = QVException("ReleaseTakenElsewhere", {pid});
            else if (relocked) {
                Log::Warning("{0} stays on this device but is not locked to it: {1}", pid, relocked->message);
                outcome = QVException("ReleaseLeftUnlocked", {pid});
            }
        }
    }
    releasing.remove(key);

    if (IsAlive(listener))
        Guarded([&] { onComplete(outcome); });
    else if (outcome)
        Holds::Tell(pid, *outcome);
}

RoutineOf<Failure> SyncManager::UploadAndLetGo(QString pid, OnProgress onProgress) {
    const auto sent = std::make_shared<Model::BlockEndItems>();
    const auto uploaded = std::make_shared<Outcome>();
    UploadParticipantForRelease(
        pid, onProgress, {this, [uploaded](int, const Failure& error) { uploaded->End(error); }}, sent);
    co_await WaitUntil([uploaded] { return uploaded->hasEnded; });
    if (uploaded->error)
        co_return uploaded->error;
    onProgress({}, 100, 100, {});
    if (const Failure changed = CheckNothingNew(pid, *sent))
        co_return changed;

    // From here on `Holds` says "being released", with what was sent: a run that ends before the deletion
    // leaves that for the next start.
    if (const Failure refused = co_await LetGoHere(pid))
        co_return refused;
    // Checked again at the moment of deleting: the logout's answer may come late.
    if (const Failure changed = CheckNothingNew(pid, *sent))
        co_return changed;
    co_return ForgetHere(pid);
}

Failure SyncManager::ForgetHere(const QString& pid) {
    return TryLocalData([&] {
        const auto& current = participantSession->CurrentParticipant();
        if (current && current->pid == pid)
            participantSession->LogoutCurrentParticipant(/*forget*/ true);
        DeleteResource(PARTICIPANT, pid);
        DeleteResource(PARTICIPANTPROGRESSRECORD, pid);
        Holds::Forget(pid);
    });
}

void SyncManager::ResumeInterruptedReleases(const Callback<>& onComplete) {
    const auto waiting = std::make_shared<int>(1); // this call's own share, given up at the end
    const auto ended = [waiting, onComplete] {
        if (--*waiting == 0)
            onComplete();
    };
    for (const QString& pid : Holds::All()) {
        if (releasing.contains(pid.toLower()))
            continue; // a release of this run, which sees to its own end
        if (!ResourceExists(PARTICIPANT, pid)) {
            Holds::Forget(pid);
            continue;
        }
        const Holds::Hold hold = SettledHoldOf(pid);
        if (hold.state == Holds::State::HeldHere || hold.state == Holds::State::HeldElsewhere)
            continue;
        const auto locked = [this, pid, sent = hold.blocksSent, ended](const Failure& error, auto) {
            if (error && error->message == "ParticipantLockedToAnotherDevice")
                FinishReleaseTakenElsewhere(pid, sent);
            else if (error) // the next start tries again; meanwhile the researcher may fetch them
                Holds::Tell(pid, QVException("ReleaseLeftUnlocked", {pid}));
            ended();
        };
        ++*waiting;
        // A start has the sync login only, and the fetch's lock needs a researcher's. The participant's own
        // login locks them to this device just as it does.
        LockWithStoredPassword(pid, {this, locked});
    }
    ended();
}

void SyncManager::FinishReleaseTakenElsewhere(const QString& pid, std::optional<int> sent) {
    // So the logout went through, and another device holds them now. When nothing came after the upload,
    // the backend has it all: the deletion that the run did not make is made now. Otherwise what came is
    // only here, and this device must not send it over the other's.
    bool isUnchanged = false;
    TryLocalData([&] {
        const Model::BlockEndItems log = ProgressOf(pid);
        isUnchanged = sent && log.size() == *sent && HoldsOnlyWhatWasSent(pid, log);
    });
    if (!isUnchanged || ForgetHere(pid)) {
        Log::Warning("{0} is stored here with what came after their upload, but another device holds them",
                     pid);
        Holds::Tell(pid, QVException("ReleaseTakenElsewhere", {pid}));
    }
}
