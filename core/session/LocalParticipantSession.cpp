/*
 * Holds the participant who is logged in and remembers the encrypted pid in the preferences, so
 * that the login can outlast the object in memory. Login and logout both pass through
 * `SetCurrentParticipant`, which stores the pid before it tells the listeners.
 */
#include "core/session/LocalParticipantSession.h"

#include "core/base/EventNotificationCenter.h"
#include "core/catalogue/TaskConfig.h"
#include "core/model/Participant.h"
#include "core/sync/ResourceStore.h"
#include "core/util/CryptoExtensions.h"
#include "core/util/TimeKeeper.h"
#include "platform/storage/Preferences.h"

namespace {

constexpr auto pidKey = "pid";

} // namespace

void LocalParticipantSession::OnCreate() {
    eventNotificationCenter = GetComponent<EventNotificationCenter>(Item());
}

void LocalParticipantSession::SetCurrentParticipant(std::shared_ptr<Model::Participant> participant,
                                                    const Completion& completion) {
    current = std::move(participant);
    // Does nothing for a null participant, so a logout that does not forget leaves the remembered
    // pid in place.
    RememberLogin();
    eventNotificationCenter->Notify(LOCAL_PARTICIPANT_CHANGED_EVENT, current);
    if (completion)
        completion();
}

void LocalParticipantSession::LoginParticipant(std::shared_ptr<Model::Participant> participant,
                                               const Completion& completion) {
    // Called without the completion, which would otherwise run before the login event and then a
    // second time.
    SetCurrentParticipant(participant);
    eventNotificationCenter->Notify(PARTICIPANT_LOGGED_IN_EVENT, participant);
    if (completion)
        completion();
}

void LocalParticipantSession::LogoutCurrentParticipant(bool forget, const Completion& completion) {
    // The demo check reads the stored pid, so it has to come before `ForgetLogin`.
    if (current && !IsDemoParticipant()) {
        current->lastLogoutTime = TimeKeeper::UTCNow();
        const bool keep = ResourceStore::ShouldKeepResource(ResourceStore::PARTICIPANT, current->pid);
        ResourceStore::SerializeResource(ResourceStore::PARTICIPANT, current->pid, current, true, keep);
    }
    if (forget)
        ForgetLogin();
    // Cleared before the events go out, so listeners do not meet the previous participant's
    // session.
    sessionTracker = nullptr;
    lastFinishedTask.clear();
    if (current) {
        SetCurrentParticipant(nullptr);
        if (forget)
            eventNotificationCenter->Notify(PARTICIPANT_LOGGED_OUT_COMPLETELY_EVENT);
    }
    if (completion)
        completion();
}

void LocalParticipantSession::RememberLogin() const {
    if (current)
        Preferences::SetString(pidKey, CryptoExtensions::Encrypt(current->pid).value_or(QString()));
}

void LocalParticipantSession::ForgetLogin() {
    Preferences::Remove(pidKey);
}

QString LocalParticipantSession::LoggedInPid() {
    const QString stored = Preferences::GetString(pidKey);
    // A text that cannot be decrypted gives an empty pid, the same as no login.
    return stored.isEmpty() ? stored : CryptoExtensions::Decrypt(stored).value_or(QString());
}

bool LocalParticipantSession::IsDemoParticipant() {
    return TaskConfig::IsDemoParticipant(LoggedInPid());
}
