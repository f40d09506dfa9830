/*
 * Checks which reminders are planned for a participant, when they are shown and what cancels them.
 * The fixture makes a study of two sessions and logs a participant in; the planned times are then
 * read back from the notification manager as short strings. Finish and StoreStudy change the
 * stored progress and study directly, and AfterResume pauses and resumes the app so that the
 * reminders are worked out again. The clock starts at 09:00, which decides whether a time falls
 * today or tomorrow.
 */
#include "core/base/EventNotificationCenter.h"
#include "core/catalogue/TaskConfig.h"
#include "core/model/Study.h"
#include "core/notify/NotificationTesting.h"
#include "core/notify/NotificationsTest.h"
#include "core/notify/PlatformNotificationManager.h"
#include "core/notify/StudyNotificationManager.h"
#include "core/session/Session.h"
#include "core/sync/ResourceStore.h"
#include "platform/records/RecordJson.h"
#include "tests/support/TestApp.h"
#include "tests/support/TestBackend.h"

using namespace Model;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// One session of Mind Log for each list of times.
Json ScheduleWith(const QList<QStringList>& times) {
    Schedule schedule;
    // A session's trainings and its times are matched by position, so a group and a notification
    // item are added together in each round.
    for (const QStringList& ofSession : times) {
        const auto group = std::make_shared<TrainingGroup>();
        group->trainings << std::make_shared<Training>("Mind Log");
        schedule.trainingGroups.Add(group);
        schedule.notificationList << std::make_shared<NotificationItem>(StringSet(ofSession), 1);
    }
    return Records::ToJson(schedule);
}

// It is 09:00 on 5 March.
class ReminderTest : public testing::Test, public TestApp {
protected:
    ReminderTest() {
        backend.LogInAccounts();
        backend.LogInParticipant(pid);
    }

    /// Each as "day HH:mm".
    QStringList Reminders() {
        // Reminders are not set at once within the call that causes them, so time has to pass
        // before they are read.
        Advance(50ms);
        QStringList times;
        for (const Notification& reminder : Get<PlatformNotificationManager>()->Scheduled())
            times << reminder.date.toString("d ") + reminder.time.toString("HH:mm");
        return times;
    }
    QStringList AfterResume() {
        Stage::Get().SetAppPaused(true);
        Stage::Get().SetAppPaused(false);
        return Reminders();
    }
    void Finish(const QString& task) {
        ResourceStore::SerializeParticipantProgressBlockEndItem(
            pid, {pid, "", task, 1, -1, -1, "2025-03-05T09:00:00Z"});
    }
    void StoreStudy(const std::shared_ptr<Study>& study) {
        ResourceStore::SerializeResource(ResourceStore::STUDY, study->sid, study, true, false);
        Get<EventNotificationCenter>()->Notify(StudyNotificationManager::STUDY_MODIFIED_LOCALLY_EVENT, study);
    }

    TestBackend backend;
    // Uses backend, so it must be declared after it. The word "late" among the times is there to
    // be skipped.
    const QString pid =
        backend.AddStudy("my.study", ScheduleWith({{"09:30", "late", "09:00", "08:00"}, {"18:00"}}))[0];
};

TEST_F(ReminderTest, LoginSetsTheNextSessionsTimesAndTheyShowDaily) {
    backend.LogInParticipant(pid); // again within the frame: the first set must not come through as well
    // At 09:00 sharp, 09:30 is still to come today. 09:00 and 08:00 count as past and move to the
    // 6th, in the order of the list and not of the clock.
    EXPECT_THAT(Reminders(), ElementsAre("5 09:30", "6 09:00", "6 08:00"));

    Restart();
    // Together with the 58 seconds this gives 09:29:58, just before the reminder; three seconds
    // more pass 09:30. The shown reminder is then planned for the same time on the next day.
    clock.Advance(29min);
    Advance(58s);
    EXPECT_THAT(device.notifications, IsEmpty());
    Advance(3s);
    ASSERT_EQ(device.notifications.size(), 1);
    EXPECT_EQ(device.notifications[0].title, "Tolvane");
    EXPECT_EQ(device.notifications[0].text, "Please complete your my.study session.");
    EXPECT_EQ(device.notifications[0].channel.id, "com.quorvel.tolvane");
    EXPECT_EQ(Reminders().first(), "6 09:30");
}

TEST_F(ReminderTest, TheyFollowARememberedParticipantToTheEndOfTheSchedule) {
    // This logout, unlike one with true, leaves the reminders in place. One finished block moves
    // them on to the second session, and another ends the schedule, so none are left.
    Get<LocalParticipantSession>()->LogoutCurrentParticipant(false);
    Finish("MindLog");
    EXPECT_THAT(AfterResume(), ElementsAre("5 18:00"));
    Finish("MindLog");
    EXPECT_THAT(AfterResume(), IsEmpty());
}

TEST_F(ReminderTest, ACompleteLogoutAndTheDemoParticipantCancelThem) {
    Get<LocalParticipantSession>()->LogoutCurrentParticipant(true);
    EXPECT_THAT(Reminders(), IsEmpty());
    backend.LogInParticipant(pid);
    EXPECT_EQ(Reminders().size(), 3);
    Get<LocalParticipantSession>()->LoginParticipant(TaskConfig::DEMO_PARTICIPANT());
    EXPECT_THAT(Reminders(), IsEmpty());
}

TEST_F(ReminderTest, ResumingTidiesUpAndTakesTheBackendsStudyWhenItCan) {
    const auto edited = Study::ParseReadResponse(backend.StudyOf("my.study"));
    edited->DefaultSchedule()->notificationList[0]->notificationTimes = StringSet({"12:00"});
    StoreStudy(edited);
    // A stored study that belongs to no participant here. It must add no reminder, and resuming
    // removes its file.
    StoreStudy(std::make_shared<Study>("orphan.study"));
    EXPECT_THAT(Reminders(), ElementsAre("5 12:00"));

    device.notifications << Notification();
    device.online = false;
    EXPECT_THAT(AfterResume(), ElementsAre("5 12:00"));
    EXPECT_THAT(device.notifications, IsEmpty());
    device.online = true;
    // An error status and a 200 whose body is no study are treated alike: the stored study and its
    // 12:00 stay.
    for (const int status : {500, 200}) {
        backend.Answer("/study", status, R"({"message":"no study"})");
        EXPECT_THAT(AfterResume(), ElementsAre("5 12:00"));
    }
    EXPECT_THAT(List("system", "s*"), ElementsAre("smy.study"));

    backend.Heal();
    // The backend's own study, with its three usable times, has replaced the edited one.
    EXPECT_EQ(AfterResume().size(), 3);
}

TEST_F(ReminderTest, ProgressThatDoesNotFitTheScheduleDoesNotBreakTheLogin) {
    Finish("Relax");
    bool completed = false;
    auto* session = Get<LocalParticipantSession>();
    session->LoginParticipant(session->CurrentParticipant(), [&] { completed = true; });
    // Checked before any time passes, so the login has to call back before it returns, even though
    // "Relax" is no part of the schedule.
    EXPECT_TRUE(completed);
    EXPECT_THAT(Reminders(), IsEmpty());
}

TEST_F(ReminderTest, TheDiagnosticsSendByHand) {
    Get<LocalParticipantSession>()->LogoutCurrentParticipant(true);
    Show("Item { NotificationTesting {} NotificationsTest { input: field } T.TextField { id: field; text: "
         "'10:15' } }");
    EXPECT_TRUE(log.Contains("17: 18:30"));
    First<NotificationTesting>()->SendNotification();
    First<Tests::Notifications::NotificationsTest>()->ScheduleTypedTime();
    Advance(12s);
    EXPECT_EQ(device.notifications.value(0).text, "Body");
    EXPECT_THAT(Reminders(), ElementsAre("5 10:15"));
}

} // namespace
