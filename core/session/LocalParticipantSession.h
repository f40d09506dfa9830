#pragma once

#include "platform/scene/Component.h"

class EventNotificationCenter;

namespace Model {
struct Participant;
}
namespace ProgressTracking {
class SessionProgressTracker;
class TaskProgressTracker;
} // namespace ProgressTracking

/// The participant who is using the device, and the login that is remembered for the next start.
class LocalParticipantSession : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    /// Posted with a `std::shared_ptr<Model::Participant>`, which is null after a logout.
    static constexpr auto LOCAL_PARTICIPANT_CHANGED_EVENT = "LocalParticipantChangedEvent";
    /// Posted with a `std::shared_ptr<Model::Participant>`.
    static constexpr auto PARTICIPANT_LOGGED_IN_EVENT = "ParticipantLoggedInEvent";
    static constexpr auto PARTICIPANT_LOGGED_OUT_COMPLETELY_EVENT = "ParticipantLoggedOutCompletelyEvent";

    /// Runs before the operation that takes it returns.
    using Completion = std::function<void()>;

    const std::shared_ptr<Model::Participant>& CurrentParticipant() const { return current; }
    /// Also remembers the participant, unless it is null.
    void SetCurrentParticipant(std::shared_ptr<Model::Participant> participant,
                               const Completion& completion = {});
    void LoginParticipant(std::shared_ptr<Model::Participant> participant, const Completion& completion = {});
    /// Stamps and stores the logout time, from which the time lock counts.
    void LogoutCurrentParticipant(bool forget, const Completion& completion = {});

    void RememberLogin() const;
    static void ForgetLogin();
    /// The remembered id; empty when there is none or it cannot be deciphered.
    static QString LoggedInPid();
    /// Asks about the remembered id, not about `CurrentParticipant`.
    static bool IsDemoParticipant();

    std::shared_ptr<ProgressTracking::SessionProgressTracker> sessionTracker;
    std::shared_ptr<ProgressTracking::TaskProgressTracker> taskTracker; ///< the task opened from the portal
    QString lastFinishedTask; ///< the `GameName` of the task that last returned to the portal

protected:
    void OnCreate() override;

private:
    EventNotificationCenter* eventNotificationCenter = nullptr;
    std::shared_ptr<Model::Participant> current;
};
