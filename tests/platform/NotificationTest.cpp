/*
 * Checks when scheduled notifications are shown and how they reach the desktop. The schedule tests
 * move the sandbox's clock, call ShowDue and read what was shown from device.notifications. The
 * desktop tests start a private D-Bus daemon, register a small service under the standard
 * notification name and look at the calls that DesktopNotifier makes to it, or give it no bus at
 * all and look at the log.
 */
#include "platform/notifications/DesktopNotifier.h"
#include "platform/notifications/NotificationSchedule.h"
#include "tests/support/Sandbox.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QDir>
#include <QProcess>
#include <QScopeGuard>
#include <QTest>

namespace {

// Being a Sandbox itself, the fixture gives each test a fresh clock, device and log by their bare
// names.
class NotificationTest : public testing::Test, public Sandbox {};

TEST_F(NotificationTest, ADailyOneKeepsItsLocalTimeAcrossDaylightSaving) {
    const QByteArray zoneBefore = qgetenv("TZ");
    // TZ belongs to the whole process, so it is put back however the test ends; tzset makes the C
    // library take up the change.
    const auto restoreZone = qScopeGuard([&] {
        zoneBefore.isEmpty() ? qunsetenv("TZ") : qputenv("TZ", zoneBefore);
        tzset();
    });
    qputenv("TZ", "Europe/Madrid");
    tzset();

    const auto showings = [&](QDate firstDay, QTime time) {
        clock.SetWall(firstDay.startOfDay());
        NotificationSchedule schedule;
        // The list is stored and outlasts its object, so what an earlier call of this lambda added
        // has to go first.
        schedule.CancelAll();
        schedule.Add({.date = firstDay, .time = time, .repeatsDaily = true});
        QStringList times;
        for (; clock.Wall().date() < firstDay.addDays(3); clock.Advance(30min)) {
            schedule.ShowDue();
            // Takes the shown ones out as it looks, so that a showing is noted only at the step
            // that made it.
            if (!std::exchange(device.notifications, {}).isEmpty())
                times << clock.Wall().toString("HH:mm");
        }
        return times.join(' ');
    };
    // Each is the day before a clock change, so the change falls on the second of the three days.
    // On 30 March 02:00 is followed by 03:00, so 02:30 never comes and the showing moves to 03:00;
    // on 26 October 02:30 comes twice but counts once.
    const QDate beforeSpring(2025, 3, 29), beforeAutumn(2025, 10, 25);
    EXPECT_EQ(showings(beforeSpring, {9, 30}), "09:30 09:30 09:30");
    EXPECT_EQ(showings(beforeSpring, {2, 30}), "02:30 03:00 02:30") << "a time that is skipped";
    EXPECT_EQ(showings(beforeAutumn, {2, 30}), "02:30 02:30 02:30") << "a time that comes twice";
}

TEST_F(NotificationTest, TheListOutlastsARunAndMissedDaysDoNotPileUp) {
    const QDate today = clock.Wall().date();
    // This schedule is gone at the end of the line, so the one made below can know of the
    // notification only from storage.
    NotificationSchedule().Add({.title = "Daily", .date = today, .time = {10, 0}, .repeatsDaily = true});
    NotificationSchedule().Add({.title = "Once", .date = today.addDays(2), .time = {10, 0}});

    clock.Advance(2h);
    NotificationSchedule schedule;
    schedule.ShowDue();
    EXPECT_TRUE(device.notifications.isEmpty()) << "its time came while the program was closed";

    clock.Advance(5 * 24h);
    schedule.ShowDue();
    schedule.ShowDue();
    // Five days later the daily one is shown once, not once for each missed day, beside the single
    // one from day 2. The second ShowDue adds nothing. Today's 10:00 is past, so the daily one is
    // next due on day 6.
    EXPECT_EQ(device.notifications.size(), 2);
    ASSERT_EQ(schedule.Pending().size(), 1);
    EXPECT_EQ(schedule.Pending()[0].title, "Daily");
    EXPECT_EQ(schedule.Pending()[0].date, today.addDays(6));
}

class DesktopService : public QDBusVirtualObject {
public:
    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& bus) override {
        // Queued to the thread of this object, so that the list is written and read by one thread.
        QMetaObject::invokeMethod(this, [this, message] { calls << message; }); // from the bus's thread
        // The id of the notification, which has to come back in the call that closes it.
        return bus.send(message.createReply(uint(7)));
    }

    QList<QDBusMessage> calls;
};

TEST_F(NotificationTest, TheDesktopServiceShowsAndClearsThem) {
    QProcess daemon;
    daemon.start("dbus-daemon",
                 {"--session", "--print-address", "--address=unix:tmpdir=" + QDir::tempPath()});
    // The daemon prints its address as its first line, so output means that it can be connected
    // to.
    ASSERT_TRUE(daemon.waitForReadyRead());
    const QString address = daemon.readLine().trimmed();
    const auto stop = qScopeGuard([&] {
        QDBusConnection::disconnectFromBus("desktop");
        QDBusConnection::disconnectFromBus("app");
        daemon.terminate();
        daemon.waitForFinished();
    });
    DesktopService service;
    QDBusConnection desktop = QDBusConnection::connectToBus(address, "desktop");
    ASSERT_TRUE(desktop.registerVirtualObject("/org/freedesktop/Notifications", &service));
    ASSERT_TRUE(desktop.registerService("org.freedesktop.Notifications"));

    DesktopNotifier notifier(QDBusConnection::connectToBus(address, "app"));
    notifier.Show({.title = "Tolvane", .text = "<b>Now</b>", .largeIcon = "android_large_notification_icon"});
    // The id to close arrives only with the service's answer, so ClearAll is repeated until the
    // closing call has come.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        notifier.ClearAll();
        return service.calls.size() == 2;
    }));
    EXPECT_EQ(service.calls[0].signature(), "susssasa{sv}i");
    // Argument 4 is the body, which a desktop may read as markup, so the text must be escaped;
    // argument 6 holds the hints, with the icon as pixels.
    EXPECT_EQ(service.calls[0].arguments()[4].toString(), "&lt;b&gt;Now&lt;/b&gt;");
    EXPECT_TRUE(qdbus_cast<QVariantMap>(service.calls[0].arguments()[6]).contains("image-data"));
    EXPECT_EQ(service.calls[1].member(), "CloseNotification");
    EXPECT_EQ(service.calls[1].arguments()[0].toUInt(), 7);
}

TEST_F(NotificationTest, WithoutADesktopServiceTheyGoToTheLog) {
    // No connection of this name was ever made, so this one is not connected.
    DesktopNotifier(QDBusConnection("none"))
        .Show({.text = "Time to play", .largeIcon = "android_large_notification_icon"});
    EXPECT_TRUE(log.Contains("Time to play"));
}

} // namespace
