// The part of SyncManager that takes and lets go of a participant's lock on the backend. Every lock and
// every logout of the device goes through here, and only what these read changes `Holds`.
#include "core/api/Participants.h"
#include "core/base/EventNotificationCenter.h"
#include "core/model/Participant.h"
#include "core/model/ParticipantProgressRecord.h"
#include "core/sync/Holds.h"
#include "core/sync/LocalData.h"
#include "core/sync/Outcome.h"
#include "core/sync/SyncManager.h"
#include "core/util/CryptoExtensions.h"
#include "core/util/LSLHelper.h"
#include "platform/records/RecordJson.h"

namespace {

/// No answer, or a status-200 body that is not the backend's: a proxy or a captive portal answers 200 too.
bool IsUnanswered(const Failure& error) {
    return error && (error->status == 0 || error->status == 200);
}

/// The backend's progress in a lock's answer.
Model::BlockEndItems BackendProgressOf(const Json& answer) {
    return ReadAnswer([&] {
        return Model::ParticipantProgressRecord::ParseReadResponse(
                   Records::Member(answer, "participantprogressrecord"))
            .items;
    });
}

} // namespace

void SyncManager::Lock(const QString& pid, const LockBy& how, OnParticipant onComplete) {
    const auto answered = [=, this](const Failure& error, const Json& answer) {
        DidLock(pid, how, error, answer, onComplete);
    };
    if (how.isLogin)
        papi->Login(pid, how.password, LSLHelper::StreamName(), {this, answered});
    else
        papi->ReadParticipantStateAndLockToDevice(pid, LSLHelper::StreamName(), {this, answered});
}

void SyncManager::DidLock(const QString& pid, const LockBy& how, Failure error, const Json& answer,
                          const OnParticipant& onComplete) {
    const bool isStored = ResourceExists(PARTICIPANT, pid);
    Model::BlockEndItems backend;
    if (!error && !Records::Member(answer, "participant").is_object()) {
        error = QVException("UnknownError");
        error->status = 200;
    }
    if (!error)
        error = TryLocalData([&] { backend = BackendProgressOf(answer); });
    if (error) {
        // A lock that cannot be read may have been carried out or not; it never let anyone go, so the
        // record stays as it was.
        if (error->message == "ParticipantLockedToAnotherDevice" && isStored)
            Holds::LockedElsewhere(pid);
        if (IsUnanswered(error))
            Log::Warning("No response from server for {0}", pid);
        return onComplete(error, nullptr);
    }

    Holds::Locked(pid, backend);
    std::shared_ptr<Model::Participant> participant;
    if (const Failure unstored = TryLocalData([&] {
            // Checked before anything is stored: another participant's record must not land here.
            const Json named = Records::Member(Records::Member(answer, "participant"), "pid");
            if (named.is_string() && named.get<QString>().compare(pid, Qt::CaseInsensitive) != 0)
                throw IncompleteAnswer("The lock's answer names another participant.");
            participant = SerializeParticipantDownload(answer, how.keep);
        })) {
        if (ResourceExists(PARTICIPANT, pid))
            return onComplete(unstored, nullptr); // held here still; the backend's blocks wait in `Holds`
        // Locked here but not stored, they would be in neither of the researcher's lists.
        const auto released = [onComplete, unstored](const Failure& refused) {
            if (refused)
                Log::Warning("The lock of a participant who was not stored stays: {0}", refused->message);
            onComplete(unstored, nullptr);
        };
        return LetGo(pid, {this, released});
    }
    onComplete(std::nullopt,
               isStored ? DeserializeResource<Model::Participant>(PARTICIPANT, pid) : participant);
}

void SyncManager::DownloadParticipant(const QString& pid, bool keep, OnParticipant onComplete) {
    const auto locked = [=, this](const Failure& error, std::shared_ptr<Model::Participant> participant) {
        if (error)
            eventNotificationCenter->Notify(SyncExceptionNotification, *error);
        onComplete(error, std::move(participant));
    };
    Lock(pid, {.keep = keep}, {this, locked});
}

void SyncManager::LockWithStoredPassword(const QString& pid, OnParticipant onComplete) {
    std::shared_ptr<Model::Participant> stored;
    if (const Failure unreadable = TryLocalData([&] { stored = GetCurrentParticipant(pid); }))
        return onComplete(unreadable, nullptr);
    if (!stored)
        return onComplete(QVException("ParticipantNotOnDevice"), nullptr);
    const QString password = CryptoExtensions::Decrypt(stored->vid).value_or(QString());
    Lock(pid, {.isLogin = true, .password = password, .keep = ShouldKeepResource(PARTICIPANT, pid)},
         std::move(onComplete));
}

void SyncManager::LetGo(const QString& pid, Callback<const Failure&> onComplete) {
    const Holds::Hold hold = Holds::Of(pid);
    if (!Holds::IsHeldHere(hold.state))
        return onComplete(QVException("ParticipantNotHeldHere", {pid}));
    Holds::BeginLetGo(pid, hold.state == Holds::State::Releasing ? std::optional(int(ProgressOf(pid).size()))
                                                                 : std::nullopt);
    const auto answered = [pid, onComplete](const Failure& error) {
        if (!error)
            Holds::LetGo(pid);
        else if (IsUnanswered(error))
            Holds::Unanswered(pid);
        else
            Holds::LetGoRefused(pid);
        onComplete(error);
    };
    LogoutParticipant(pid, {this, answered});
}

RoutineOf<Failure> SyncManager::LockHere(QString pid, bool isLogin) {
    const auto locked = std::make_shared<Outcome>();
    const auto answered = [locked](const Failure& error, auto) { locked->End(error); };
    if (isLogin)
        LockWithStoredPassword(pid, {this, answered});
    else
        Lock(pid, {.keep = ShouldKeepResource(PARTICIPANT, pid)}, {this, answered});
    co_await WaitUntil([locked] { return locked->hasEnded; });
    co_return locked->error;
}

RoutineOf<Failure> SyncManager::LetGoHere(QString pid) {
    const auto loggedOut = std::make_shared<Outcome>();
    LetGo(pid, {this, [loggedOut](const Failure& error) { loggedOut->End(error); }});
    co_await WaitUntil([loggedOut] { return loggedOut->hasEnded; });
    co_return loggedOut->error;
}

void SyncManager::LogoutParticipant(const QString& pid, Callback<const Failure&> onComplete) {
    const auto answered = [onComplete](const Failure& error, const Json&) {
        if (!error)
            return onComplete(std::nullopt);
        QVException failure(error->message);
        failure.status = error->status; // with 0 or 200 the backend may have let go
        onComplete(failure);
    };
    papi->Logout(pid, {this, answered});
}
