// Each stored file is cut short, overwritten and emptied in turn.
#include "core/notify/PlatformNotificationManager.h"
#include "platform/storage/Preferences.h"
#include "tasks/trainings/reflect/ReflectCache.h"
#include "tests/journeys/FaultFixture.h"
#include "tools/devbackend/Backend.h"

#include <QDir>

namespace {

enum class Damage { Truncated, Garbage, Empty };

// Works on its own copy. The noise has a fixed seed, so each run writes the same bytes, and the
// size stays as it was. Cutting short keeps half and one byte more: 51 of 100.
QByteArray Damaged(QByteArray bytes, Damage damage) {
    if (damage == Damage::Garbage)
        std::ranges::generate(bytes, [noise = std::mt19937(1)]() mutable { return char(noise()); });
    else
        bytes.truncate(damage == Damage::Empty ? 0 : bytes.size() / 2 + 1);
    return bytes;
}

// One row of the table below. The name becomes part of the test's name, so it may hold only
// letters, digits and underscores.
struct Case {
    const char* name;
    QString file;
    /// What is shown in place of the session. Without it, the participant carries on and uploads everything.
    QString message = {};
    bool online = true;
    QList<Damage> damages = {Damage::Truncated, Damage::Garbage, Damage::Empty};
};

// The progress log has two rows because its outcome depends on the damage: a short or empty log
// lets the participant carry on, an overwritten one brings a message. The study has two because it
// depends on the connection.
const Case CASES[] = {
    {"Participant", "system/plab1@my.study", "record on this device cannot be read"},
    {"Biography", "system/pblab1@my.study"},
    {"ProgressCutShort", "system/prlab1@my.study", {}, true, {Damage::Truncated, Damage::Empty}},
    {"ProgressOverwritten", "system/prlab1@my.study", "Nothing was deleted", true, {Damage::Garbage}},
    {"Study", "system/smy.study"},
    {"StudyOffline", "system/smy.study", "Your study is not on this device", false},
    {"DisplayNames", "system/displaynames_my.study.dat"},
    {"TeamProgress", "system/teamprogress_my.study.dat"},
    {"Configuration", "system/appconfig.json"},
    {"Payoffs1", "system/payoffs1.csv"},
    {"Payoffs2", "system/payoffs2.csv"},
    {"Preferences", "preferences.json"},
};

using Snapshot = QMap<QString, QByteArray>;

// Brings the device to a state in which the files of the table exist: a participant has entered,
// the team's data has arrived and one block has been played.
struct DamagedFiles : FaultFixture {
    DamagedFiles() {
        Enter();
        app.Advance(3s); // the team's names and progress arrive
        steps.OpenTile("Lucky Door II");
        steps.player.PlayBlock();
        app.clock.Advance(1h);
    }

    // Maps each path, relative to the data folder, to its content. The empty folder name stands
    // for the data folder itself.
    Snapshot Stored() const {
        Snapshot files;
        for (const QString folder : {"", "system/", "user/"}) {
            for (const QString& name : app.List("./" + folder))
                files[folder + name] = app.Read(folder + name);
        }
        return files;
    }

    void Restore(const Snapshot& files) {
        // The app must be gone before its files are replaced, or it could write its own state over
        // them.
        app.application.reset();
        QDir(app.device.DataFolder()).removeRecursively();
        for (const QString& path : files.keys())
            app.Write(path, files[path]);
        // Clears what earlier rounds uploaded, so that files and biography found there later must
        // have come from this round.
        backend.Server().files.RemoveAll(pid);
        backend.Server().database.Remove("bio", pid);
    }

    // Leaves a task again without playing it, logs out, and then compares the backend with the
    // files the round began with.
    void ExpectToCarryOn(const Snapshot& before) {
        // A failed ASSERT here ends only this function, not the test that called it.
        ASSERT_EQ(steps.OpenTasks(), QStringList{"Lucky Door II"});
        app.clock.Advance(1h);
        app.Advance(3s);
        steps.OpenTile("Lucky Door II");
        app.Tap("State/Start/Home");
        steps.Settle();
        steps.LogOut();
        // The backend may gain the block played on the device, but it must not lose the earlier
        // ones.
        EXPECT_GE(backend.ProgressOf(pid).size(), EARLIER_BLOCKS);
        EXPECT_EQ(backend.BioOf(pid)["lastName"], "Byron");
        for (const QString& path : before.keys().filter("user/"))
            EXPECT_EQ(backend.File(pid, path.section('/', 1)), before[path]);
    }

    // The message must leave a way out through the menu, and nothing of the participant's may
    // change, not even the damaged file.
    void ExpectToBeTold(const QString& message, const Snapshot& before) {
        EXPECT_TRUE(app.ShowsText(message));
        EXPECT_TRUE(app.CanReach(Find("Chrome/Menu")));
        const Snapshot after = Stored();
        // The "@" limits the match to files named after a participant, so the payoff tables are
        // left out although they also start with "p".
        for (const QString& path : before.keys().filter(QRegularExpression("^(user/|system/p.*@)")))
            EXPECT_TRUE(after.contains(path) && after[path] == before[path]) << path;
    }
};

struct DamagedFile : DamagedFiles, testing::WithParamInterface<Case> {};

} // namespace

TEST_P(DamagedFile, CostsNothingElse) {
    const Case& test = GetParam();
    const Snapshot intact = Stored();
    // Without this check a misspelt path would add a new file and damage nothing.
    ASSERT_TRUE(intact.contains(test.file));
    app.device.online = test.online;
    for (const Damage damage : test.damages) {
        SCOPED_TRACE(testing::Message() << "damage " << int(damage));
        // Each round starts from the intact files, so damages do not add up.
        Snapshot files = intact;
        files[test.file] = Damaged(files[test.file], damage);
        Restore(files);
        steps.StartApp();
        GetIn();
        if (test.message.isEmpty())
            ExpectToCarryOn(files);
        else
            ExpectToBeTold(test.message, files);
    }
}

INSTANTIATE_TEST_SUITE_P(, DamagedFile, testing::ValuesIn(CASES),
                         [](const auto& info) { return info.param.name; });

// Fails as soon as the app stores a file that has no row in the table. Files in "user/" need none,
// since ExpectToCarryOn compares them with their uploads.
TEST_F(DamagedFiles, TheTableLeavesNoFileOut) {
    for (const QString& path : Stored().keys())
        EXPECT_TRUE(path.startsWith("user/") || std::ranges::count(CASES, path, &Case::file)) << path;
}

TEST_F(DamagedFiles, AnUploadNeverReplacesProgressWithALogThatWasCutShort) {
    app.Write("system/pr" + pid, Damaged(app.Read("system/pr" + pid), Damage::Truncated));
    Reopen();
    steps.LogOut();
    // The device's log is now shorter than the backend's, and the upload at logout must not
    // shorten the latter.
    EXPECT_EQ(backend.ProgressOf(pid).size(), EARLIER_BLOCKS);
}

using DamagedCache = ParticipantFixture;

// Only a participant whom a researcher placed on the device has this file.
TEST_F(DamagedCache, ReflectStartsItAnew) {
    // Five sessions with one training each, enough for the four that are played here.
    const Json session{{"trainings", Json::array({{{"title", "Reflect"}}})}};
    backend.AddStudy("my.study", {{"name", "Default"}, {"trainingGroups", {{"items", Json(5, session)}}}});
    backend.LogInParticipant(pid, /*keep*/ true);
    app.device.online = false;
    // The biography and settings are asked for only when that scene appears, so later calls go
    // straight to the session.
    const auto playSession = [&] {
        steps.StartApp();
        if (app.Scene() == "ParticipantBio") {
            steps.FillInBiography();
            steps.FillInSettings();
        }
        steps.PlaySession();
    };
    playSession();

    const QString cache = "system/reflect_cache_lab1_mystudy.bin";
    for (const Damage damage : {Damage::Truncated, Damage::Garbage, Damage::Empty}) {
        // The damage is done between two sessions. The next one must still be playable and must
        // leave a cache that can be read.
        app.Write(cache, Damaged(app.Read(cache), damage));
        playSession();
        EXPECT_TRUE(ReflectCache(pid).Read());
    }
    // One session before the damage and one after each of three kinds make four records, so none
    // was lost.
    EXPECT_EQ(ResourceStore::ProgressOf(pid).size(), 4);
}

TEST_F(DamagedFiles, DamagedRemindersAreSetAgainInTheForeground) {
    const QByteArray intact = Preferences::GetString("notifications").toUtf8();
    // Makes sure there is a reminder to damage in the first place.
    ASSERT_TRUE(intact.contains("18:00"));
    for (const Damage damage : {Damage::Truncated, Damage::Garbage, Damage::Empty}) {
        // Latin-1 turns each byte into one character, so even the noise can be stored as text.
        Preferences::SetString("notifications", QString::fromLatin1(Damaged(intact, damage)));
        steps.StartApp();
        EXPECT_EQ(steps.OpenTasks().size(), 1);
        // Pausing and resuming stands for the participant's return to the app, the moment at which
        // the reminders are set again.
        Stage::Get().SetAppPaused(true);
        Stage::Get().SetAppPaused(false);
        app.Advance(1s);
        // Exactly one: the reminder is neither lost nor set twice.
        EXPECT_EQ(app.Get<PlatformNotificationManager>()->Scheduled().size(), 1);
    }
}
