/*
 * Builds sample schedules in code and logs the reminder times that each session gets, so that the
 * mapping from session to reminder can be read from the log. Both samples add their groups first
 * and their reminders last, since the reminders are shared out by the number of sessions.
 * ScheduleTypedTime instead sets a real daily reminder through the session's notification manager.
 */
#include "core/notify/NotificationsTest.h"

#include "core/model/TitledAssessments.h"
#include "core/model/TitledTrainings.h"
#include "core/notify/PlatformNotificationManager.h"
#include "core/notify/StudyNotificationManager.h"
#include "core/session/Session.h"
#include "platform/controls/Controls.h"

using namespace Model;

namespace Tests::Notifications {
namespace {

// The group gets a time lock with no wait and a single assessment, just enough to make a session.
void AddAssessmentGroup(Schedule& schedule, const QString& title, int option) {
    const auto group = std::make_shared<AssessmentGroup>(title, std::make_shared<TimeLock>(), true, option);
    group->assessments << std::make_shared<Model::LionCage>();
    schedule.assessmentGroups << group;
}

/// Spreads the sessions over four runs; the last takes what is left.
void AddReminders(Schedule& schedule) {
    const QList<QStringList> runs{{"9:30"}, {"10:30", "12:30"}, {"13:30", "15:00"}, {"18:30"}};
    // Whole-number division: 15 sessions over 4 runs give 3 each.
    for (const QStringList& times : runs)
        schedule.notificationList << std::make_shared<NotificationItem>(StringSet(times),
                                                                        schedule.MaxSessions() / runs.size());
    // Adds the remainder, so the runs cover every session. With 15 sessions the last run gets 3 +
    // 3 = 6; with 3 sessions the runs get 0, 0, 0 and 3.
    schedule.notificationList.last()->numberOfSessions += schedule.MaxSessions() % runs.size();
}

} // namespace

std::shared_ptr<Schedule> NotificationsTest::TrainingSample() {
    const auto schedule = std::make_shared<Schedule>();
    for (int i = 0; i < 15; ++i) {
        const auto group = std::make_shared<TrainingGroup>();
        group->trainings << std::make_shared<Model::Breathe>();
        // A titled training starts with 0 minutes, which IsPlayable refuses if the catalogue gives
        // the training a time parameter.
        group->trainings.last()->sessionMinutes = 10;
        schedule->trainingGroups.Add(group);
    }
    AddAssessmentGroup(*schedule, "TestAssessmentGroupBefore", AssessmentGroup::BeforeAllTraining);
    AddAssessmentGroup(*schedule, "TestAssessmentGroupAfter", AssessmentGroup::AfterAllTraining);
    AddReminders(*schedule);
    return schedule;
}

std::shared_ptr<Schedule> NotificationsTest::AssessmentSample(int count, int option) {
    const auto schedule = std::make_shared<Schedule>();
    for (int i = 0; i < count; ++i)
        AddAssessmentGroup(*schedule, Format("A{0}", i), option);
    AddReminders(*schedule);
    return schedule;
}

void NotificationsTest::LogReminderTimes(const Schedule& schedule) {
    // Sessions count from 1, so the last one is MaxSessions itself. A session without a reminder
    // is logged with no times after its number.
    for (int session = 1; session <= schedule.MaxSessions(); ++session)
        Log::Info("{0}: {1}", session,
                  schedule.NotificationTimeForSession(session).value_or(StringSet()).values.join(", "));
}

void NotificationsTest::OnStart() {
    LogReminderTimes(*TrainingSample());
    LogReminderTimes(*AssessmentSample(4, AssessmentGroup::Flexible));
}

void NotificationsTest::ScheduleTypedTime() {
    // Text that cannot be read as a time sets nothing.
    if (const auto fireTime = StudyNotificationManager::NextOccurrence(TextInput(input).Text()))
        StartRoutine(StudyNotificationManager::SendGeneralReminder(
            *SessionService<PlatformNotificationManager>(), *fireTime));
}

} // namespace Tests::Notifications
