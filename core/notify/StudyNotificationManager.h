#pragma once

#include "core/base/APIBehaviour.h"

#include <any>

namespace Model {
struct Participant;
struct Schedule;
} // namespace Model

/// Keeps a daily reminder at each time that the schedule sets for the participant's next session.
class StudyNotificationManager : public APIBehaviour {
    Q_OBJECT
    QML_ELEMENT
public:
    /// Posted by the study editor with a `std::shared_ptr<Model::Study>`.
    static constexpr auto STUDY_MODIFIED_LOCALLY_EVENT = "ResearcherUI.StudyUI.StudyModifiedLocallyEvent";

    /// Cancels all reminders and sets those of the current or remembered participant. Never fails:
    /// records that cannot be read or replayed mean no reminders.
    void RefreshNotifications(const Callback<>& completion = {});
    /// Stores the current participant's study anew, when the backend can be asked for it.
    void RefreshStudyCache(const Callback<>& completion);
    void CancelAllNotifications();

    /// Sets a daily reminder at each of the participant's own times.
    void ProcessUserNotifications(const Model::Participant& participant);
    static bool HasNotifications(const Model::Schedule& schedule);
    static bool HasNotifications(const Model::Participant& participant);

    /// When the clock next reads `time`, given as "HH:mm". Nothing for a text of another form.
    static std::optional<QDateTime> NextOccurrence(const QString& time);
    /// A daily reminder that names no study, with its first date and time as its title.
    static Routine SendGeneralReminder(PlatformNotificationManager& manager, const QDateTime& fireTime);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDisposed() override;
    void OnAppPause(bool paused) override;

private:
    void HandleParticipantLoginEvent(const std::any&) { RefreshNotifications(); }
    void HandleParticipantLogoutEvent(const std::any&) { RefreshNotifications(); }
    void HandleStudyModifiedLocallyEvent(const std::any& payload);

    std::shared_ptr<Model::Participant> GetCurrentParticipant() const;
    void SetupAllNotifications(const Model::Participant& participant);
    void ProcessScheduledNotifications(const Model::Participant& participant,
                                       const Model::Schedule& schedule);
    void SetupNotificationForParticipant(const Model::Participant& participant, int sessionNumber,
                                         const QString& time);
};
