/*
 * Keeps the device's daily reminders in step with the participant's next session. Login, logout, a
 * local change to the study, the start of the app and a return to it lead to RefreshNotifications,
 * which cancels everything and builds the reminders anew from locally stored data. On a return,
 * RefreshStudyCache first tries to fetch the study, so the rebuild can use a newer copy. The chain
 * then runs from participant to study to schedule, and the Evaluator picks the session and its
 * times.
 */
#include "core/notify/StudyNotificationManager.h"

#include "core/api/Participants.h"
#include "core/base/EventNotificationCenter.h"
#include "core/catalogue/TaskConfig.h"
#include "core/model/Participant.h"
#include "core/model/Study.h"
#include "core/notify/PlatformNotificationManager.h"
#include "core/progress/Evaluator.h"
#include "core/session/Session.h"
#include "core/sync/LocalData.h"
#include "core/sync/ResourceStore.h"
#include "core/sync/StudyResource.h"
#include "core/util/NetworkUtility.h"
#include "platform/base/Clock.h"

using Model::Participant;
using Model::Study;

namespace {

using Self = StudyNotificationManager;
constexpr auto LOGGED_IN = LocalParticipantSession::PARTICIPANT_LOGGED_IN_EVENT;
constexpr auto LOGGED_OUT = LocalParticipantSession::PARTICIPANT_LOGGED_OUT_COMPLETELY_EVENT;

// A missing participant, a blank pid and a demo participant all get no reminders.
bool IsInAStudy(const std::shared_ptr<Participant>& participant) {
    return participant && !participant->pid.trimmed().isEmpty() &&
           !TaskConfig::IsDemoParticipant(participant->pid);
}

QString ShortDateAndTime(const QDateTime& time) {
    return QLocale().toString(time.date(), QLocale::ShortFormat) + ' ' +
           QLocale().toString(time.time(), QLocale::ShortFormat);
}

QString ReminderText(const QString& study) {
    return "Please complete your " + study + " session.";
}

} // namespace

void StudyNotificationManager::OnCreate() {
    APIBehaviour::OnCreate();
    eventNotificationCenter->AddListener(LOGGED_IN, this, &Self::HandleParticipantLoginEvent);
    eventNotificationCenter->AddListener(LOGGED_OUT, this, &Self::HandleParticipantLogoutEvent);
    eventNotificationCenter->AddListener(STUDY_MODIFIED_LOCALLY_EVENT, this,
                                         &Self::HandleStudyModifiedLocallyEvent);
}

// Someone who is remembered, and closes the app after each session, neither logs in nor returns to it.
void StudyNotificationManager::OnStart() {
    APIBehaviour::OnStart();
    RefreshNotifications();
}

// Mirrors the three registrations in OnCreate; a listener added there must be removed here too.
void StudyNotificationManager::OnDisposed() {
    eventNotificationCenter->RemoveListener(LOGGED_IN, this, &Self::HandleParticipantLoginEvent);
    eventNotificationCenter->RemoveListener(LOGGED_OUT, this, &Self::HandleParticipantLogoutEvent);
    eventNotificationCenter->RemoveListener(STUDY_MODIFIED_LOCALLY_EVENT, this,
                                            &Self::HandleStudyModifiedLocallyEvent);
}

void StudyNotificationManager::OnAppPause(bool paused) {
    if (paused)
        return;
    // Clears what is already on the screen; reminders still to come are replaced later by
    // RefreshNotifications.
    platformNotificationManager->ClearAll();
    TryLocalData(StudyResource::DeleteOrphans);
    // The refresh is passed as the completion, so it runs after the fetched study is stored.
    // Called directly after this line, it would still read the old copy.
    RefreshStudyCache({this, [this] { RefreshNotifications(); }});
}

void StudyNotificationManager::HandleStudyModifiedLocallyEvent(const std::any& payload) {
    const auto& participant = participantSession->CurrentParticipant();
    // The event must carry a std::shared_ptr<Study>, or the cast throws. Changes to some other
    // study are ignored.
    if (participant && participant->sid() == std::any_cast<std::shared_ptr<Study>>(payload)->sid)
        RefreshNotifications();
}

void StudyNotificationManager::RefreshStudyCache(const Callback<>& completion) {
    const auto participant = participantSession->CurrentParticipant();
    // Offline, without a uid or outside a study nothing is fetched, but completion still runs, so
    // the caller can go on with the stored study.
    if (!NetworkUtility::IsUserOnline() || syncSession->uid.isEmpty() || !IsInAStudy(participant))
        return completion();

    const auto answered = [completion](const Failure& error, const Json& answer) {
        TryLocalData([&] {
            // An answer with an error or without a study id is not stored, so it does not
            // overwrite the earlier copy.
            if (const auto study = Study::ParseReadResponse(answer); !error && !study->sid.isEmpty())
                ResourceStore::SerializeResource(ResourceStore::STUDY, study->sid, study, true, false);
        });
        completion();
    };
    papi->ReadStudy(participant->pid, {this, answered});
}

void StudyNotificationManager::RefreshNotifications(const Callback<>& completion) {
    // Comes first, so someone who has logged out or is in no study ends up with no reminders, and
    // a repeated refresh does not double them.
    CancelAllNotifications();
    TryLocalData([this] {
        if (const auto participant = GetCurrentParticipant(); IsInAStudy(participant))
            SetupAllNotifications(*participant);
    });
    completion();
}

void StudyNotificationManager::CancelAllNotifications() {
    Log::Info("Cancelling all notifications.");
    StopAllRoutines(); // or those that still wait for the channel would be set after all
    platformNotificationManager->CancelAll();
}

// Right after the app starts there may be no current participant yet. The remembered pid then
// leads to the stored one; without a pid the result is null.
std::shared_ptr<Participant> StudyNotificationManager::GetCurrentParticipant() const {
    if (const auto& current = participantSession->CurrentParticipant())
        return current;
    const QString pid = LocalParticipantSession::LoggedInPid();
    return pid.isEmpty() ? nullptr
                         : ResourceStore::DeserializeResource<Participant>(ResourceStore::PARTICIPANT, pid);
}

void StudyNotificationManager::SetupAllNotifications(const Participant& participant) {
    if (const auto study =
            ResourceStore::DeserializeResource<Study>(ResourceStore::STUDY, participant.sid())) {
        // An unknown schedule id gives a null pointer here, and no reminders are set.
        if (const auto schedule = study->schedules.Value(participant.scheduleId))
            ProcessScheduledNotifications(participant, *schedule);
    }
}

void StudyNotificationManager::ProcessScheduledNotifications(const Participant& participant,
                                                             const Model::Schedule& schedule) {
    if (!HasNotifications(schedule))
        return;
    // The times all belong to one session. A session with reminders at 10:30 and 12:30 gets two
    // daily notifications.
    const auto next = ProgressTracking::Evaluator::NextNotificationTimeFor(participant.pid, schedule);
    for (const QString& time : next.times)
        SetupNotificationForParticipant(participant, next.session, time);
}

void StudyNotificationManager::SetupNotificationForParticipant(const Participant& participant,
                                                               int sessionNumber, const QString& time) {
    const auto fireTime = NextOccurrence(time);
    // A time that cannot be read is logged and skipped, and the other times are still set.
    if (!fireTime)
        return Log::Warning("The reminder time \"{0}\" cannot be read.", time);
    Log::Info("Setting up notification for {0} for study {1} / session # {2} for {3}", participant.pid,
              participant.sid(), sessionNumber, ShortDateAndTime(*fireTime));
    // The last argument makes the reminder repeat daily until the next refresh cancels it.
    StartRoutine(
        platformNotificationManager->Send("Tolvane", ReminderText(participant.sid()), *fireTime, true));
}

// Uses the participant's own times instead of the schedule's, with a general text that names no
// study.
void StudyNotificationManager::ProcessUserNotifications(const Participant& participant) {
    for (const QString& time : participant.notifications) {
        if (const auto fireTime = NextOccurrence(time))
            StartRoutine(SendGeneralReminder(*platformNotificationManager, *fireTime));
    }
}

bool StudyNotificationManager::HasNotifications(const Model::Schedule& schedule) {
    // The schedule's legacy notifications do not count here, only the items of its list.
    return !schedule.notificationList.isEmpty();
}

bool StudyNotificationManager::HasNotifications(const Participant& participant) {
    return participant.notifications.Count() > 0;
}

// Turns an "HH:mm" text into the next local date and time at which the clock shows it, or nothing
// for unreadable text.
std::optional<QDateTime> StudyNotificationManager::NextOccurrence(const QString& time) {
    const QTime reading = QTime::fromString(time, "HH:mm");
    if (!reading.isValid())
        return std::nullopt;
    const QDateTime now = Clock::Get().Wall();
    // At 10:00 sharp, "10:30" falls today, while "09:30" and "10:00" fall tomorrow, since the time
    // must be later than now.
    const QDate day = now.date().addDays(reading > now.time() ? 0 : 1);
    // If clocks jump from 02:00 to 03:00 on that day, "02:30" does not exist there, and the result
    // is 02:30 on the day after.
    const QDateTime next(day, reading);
    // Daylight saving may skip the time on that day, and a daily reminder must not drift from it.
    return next.isValid() && next.time() == reading ? next : QDateTime(day.addDays(1), reading);
}

// Returns the routine for the caller to start. Send takes the time by value, so the reference need
// not outlive this call.
Routine StudyNotificationManager::SendGeneralReminder(PlatformNotificationManager& manager,
                                                      const QDateTime& fireTime) {
    return manager.Send(ShortDateAndTime(fireTime), ReminderText("Tolvane"), fireTime, true);
}
