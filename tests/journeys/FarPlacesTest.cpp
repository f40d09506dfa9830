// The same two sessions on devices with a decimal comma, in far time zones, and across a change of the
// clocks.
#include "core/model/StringSet.h"
#include "platform/records/RecordJson.h"
#include "tests/support/ParticipantSteps.h"
#include "tests/support/TestBackend.h"

#include <clocale>

namespace {

// Runs one study at HOME and in each of FAR_PLACES, then compares what reached the backend. A Stay
// owns one run: its Visit switches the process to the place's zone and locale, and Run plays a
// session, checks the lock and the reminder on the next morning, and plays again. Those steps move
// the wall clock forward from 09:00 to 08:30 the next day. Dates are masked before the comparison,
// so another difference, such as a decimal comma in the data, fails the test.
constexpr auto SCHEDULE = R"({"name": "Default",
    "trainingGroups": {"items": [{"trainings": [{"title": "Breathe", "sessionMinutes": 1.5},
                                                {"title": "Two Tap Plus", "sessionMinutes": 0.5}]}]},
    "assessmentGroups": [{"title": "After", "scheduleOption": 2, "timelock": {"hours": 20, "minutes": 0},
                          "assessments": [{"title": "Middle Fish II"}, {"title": "Lucky Door II"}]}]})";

struct Place {
    const char* zone;
    const char* locale;
    QDate firstDay;      ///< the first session starts at 09:00
    int hoursAhead;      ///< of UTC on that day, rounded towards zero
    int hourTheLockEnds; ///< on the next day's clock
};

const Place HOME{"UTC", "C.UTF-8", {2025, 3, 8}, 0, 5};
// The lock is 20 elapsed hours, so from 09:00 it ends soon after 05:00; an hour skipped that night
// makes it 06:00, a repeated one 04:00.
const Place FAR_PLACES[] = {
    {"Pacific/Kiritimati", "de_DE.UTF-8", {2025, 3, 8}, 14, 5},
    {"America/St_Johns", "de_DE.UTF-8", {2025, 3, 8}, -3, 6},  // the clocks go forward that night
    {"America/St_Johns", "de_DE.UTF-8", {2025, 11, 1}, -2, 4}, // and back
};

/// Sets the process's time zone and both its locales, Qt's and the C library's.
class Visit {
public:
    explicit Visit(const Place& place) {
        qputenv("LOCPATH", BINARY_DIR "/locales:/usr/lib/locale");
        Set(place);
    }
    ~Visit() {
        qunsetenv("LOCPATH");
        Set(HOME);
    }

private:
    static void Set(const Place& place) {
        qputenv("TZ", place.zone);
        tzset();
        // setlocale returns null and changes nothing if the locale is missing, so an unchecked run
        // would go on in the old one.
        EXPECT_TRUE(std::setlocale(LC_ALL, place.locale));
        QLocale::setDefault(QLocale(place.locale));
    }
};

struct Stay {
    explicit Stay(const Place& place) : place(place) {
        app.clock.SetWall({place.firstDay, QTime(9, 0)});
        // Integer division drops the half hour: an offset of -3:30 is -12600 s, which gives -3.
        EXPECT_EQ(app.clock.Wall().offsetFromUtc() / 3600, place.hoursAhead);
        Json schedule = Json::parse(SCHEDULE);
        schedule["notificationList"][0] = {
            {"notificationTimes", Records::ToJson(Model::StringSet({"08:30"}))}, {"numberOfSessions", 2}};
        pid = backend.AddStudy("my.study", schedule).first();
        // Correctness and speed depend on the answer's number alone, so that runs can be compared:
        // answer 30 is wrong and takes 150 + 1110 % 800 = 460 ms.
        steps.player.isRight = [this](int answer) {
            steps.player.responseTime = 150ms + answer * 37 % 800 * 1ms;
            return answer < 4 || answer % 5 != 0;
        };
    }

    void PlaySession() {
        steps.StartApp();
        if (app.Scene() == "ParticipantLogin")
            steps.Enter(pid, backend.password);
        steps.PlaySession();
        steps.LeaveSession();
    }

    void NextDayAt(int hour, int minute) {
        app.clock.SetWall({place.firstDay.addDays(1), QTime(hour, minute)});
        app.Advance(2s);
    }

    void ExpectTheLockToLastTwentyHours() {
        for (const auto& [minute, isLocked] : {std::pair(0, true), std::pair(30, false)}) {
            NextDayAt(place.hourTheLockEnds, minute);
            app.Tap("ContinueAs");
            steps.Settle();
            EXPECT_EQ(app.Scene() == "ParticipantLogin", isLocked);
            EXPECT_EQ(app.ShowsText("too early"), isLocked);
        }
    }

    // The first session began at 09:00, after that day's 08:30, so no reminder is expected before
    // the next morning's.
    void ExpectTheReminderByTheLocalClock() {
        NextDayAt(8, 29);
        EXPECT_EQ(app.device.notifications.size(), 0);
        NextDayAt(8, 30);
        EXPECT_EQ(app.device.notifications.size(), 1);
    }

    /// What reached the backend, by name. Dates, and whole seconds since 1970, are made alike; all else must
    /// be.
    QMap<QString, QString> Run() {
        PlaySession();
        ExpectTheLockToLastTwentyHours();
        ExpectTheReminderByTheLocalClock();
        PlaySession();

        // Both 2025-03-08 and 20250308 become DAY, and 1741424400 becomes SECONDS; the word
        // boundaries leave longer numbers as they are.
        const auto undated = [](QString text) {
            return text.replace(QRegularExpression(R"(2025-?(03|11)-?\d\d)"), "DAY")
                .replace(QRegularExpression(R"(\b17\d{8}\b)"), "SECONDS");
        };
        QMap<QString, QString> files{
            {"progress", undated(QString::fromStdString(backend.ProgressOf(pid).dump()))}};
        for (const QString& name : backend.Files(pid))
            files[undated(name)] = undated(backend.File(pid, name));
        return files;
    }

    const Place place;
    // Declared before app, so that the zone and locale are set when the app is built and go back
    // to HOME after it is destroyed.
    const Visit visit{place};
    TestApp app;
    TestBackend backend;
    ParticipantSteps steps{app};
    QString pid;
};

} // namespace

TEST(FarPlaces, LocksAndRemindersHoldAndTheDataAreTheSame) {
    const auto atHome = Stay(HOME).Run();
    // The progress and four files from each session make 9; names that became equal once undated
    // would overwrite each other and lower the count.
    ASSERT_EQ(atHome.size(), 1 + 2 * 4);
    for (const Place& place : FAR_PLACES) {
        SCOPED_TRACE(testing::Message() << place.zone << " in month " << place.firstDay.month());
        Stay stay(place);
        ASSERT_STREQ(std::localeconv()->decimal_point, ",");
        ASSERT_EQ(QLocale().decimalPoint(), ",");
        const auto files = stay.Run();
        ASSERT_EQ(files.keys(), atHome.keys());
        for (const QString& name : files.keys())
            EXPECT_EQ(files[name].toStdString(), atHome[name].toStdString()) << name;
    }
}
