/*
 * Takes participants through login, logout, sign-up, biography and settings by way of the app's
 * own forms, with a test backend behind them. The tests compare what the form shows with the
 * backend's record, whose `device` tells who holds the participant, and with the files in the
 * `system` folder. Several first leave a stored record of `pid` on the device, because a login
 * there is judged differently from that of a participant it does not know. The time-lock tests
 * move the wall clock, so the order in which they set it, stamp a logout and log in matters.
 */
#include "core/model/Study.h"
#include "core/sync/EegResource.h"
#include "core/util/LSLHelper.h"
#include "core/util/TimeKeeper.h"
#include "participant/common/ParticipantUtils.h"
#include "platform/storage/Preferences.h"
#include "tests/participant/ParticipantFixture.h"
#include "tests/support/Misplaced.h"

using AccountTest = ParticipantFixture;

TEST_F(AccountTest, ARefusedLoginSaysWhyOnItsField) {
    AddStudy({Group({"Middle Fish"})});
    // Leaves a record of `pid` here, so that a wrong password is told on the password field. Of
    // backend.pids[0] nothing is stored, and the errors for it stand on the ID field.
    EnterAndLogOutOffline();
    app.Screenshot("login");

    const struct {
        QString id, password;
        bool online;
        QString idError, passwordError;
    } cases[] = {
        {" ", " ", true, "ParticipantIdErrorBlank", "PasswordErrorBlank"},
        {pid, "wrong", true, "", "PasswordErrorIncorrect"},
        {"demo@tolvane.demo", "wrong", true, "", "PasswordErrorIncorrect"},
        {backend.pids[0], "wrong", true, "IncorrectLogin", ""},
        {backend.pids[0], backend.password, false, "NoUserRecordAndNoNetwork", ""},
    };
    for (const auto& [id, password, online, idError, passwordError] : cases) {
        app.device.online = online;
        steps.LogIn(id, password);
        EXPECT_EQ(ErrorOf("Email"), idError) << id;
        EXPECT_EQ(ErrorOf("Password"), passwordError) << id;
    }
    app.Screenshot("login-refused");
    app.device.online = true;
    // The answer has the ID but nothing else of a participant. It must be refused as a whole,
    // leaving no file behind.
    backend.Answer("/participants/login", 200, R"({"participant":{"pid":"lab1@sample.study"}})");
    steps.LogIn(backend.pids[0], backend.password);
    EXPECT_EQ(ErrorOf("Email"), "IncompleteAnswer");
    app.Screenshot("login-incomplete-answer");
    EXPECT_TRUE(app.List("system", "*sample.study*").isEmpty());
    backend.Heal();
    // Blanks around the ID and after the password do not count.
    steps.LogIn(" " + pid + " ", backend.password + " ");
    EXPECT_EQ(app.Scene(), "AssessmentPortal") << "offline, against the stored record";
}

TEST_F(AccountTest, ALoginThatTheDeviceCannotStoreLeavesTheParticipantFree) {
    AddStudy({Group({"Middle Fish"})});
    // Names of data files drop the dot of the study's ID, so my.study and mystud.y both give
    // lab1_mystudy.
    backend.AddStudy("mystud.y", {{"name", "Default"}}, 0);
    // lab1's records are named as blab1's would be, and lab1@mystud.y's data files as lab1's.
    const QString rivals[] = {backend.AddLogins("my.study", "blab", 1)[0],
                              backend.AddLogins("mystud.y", "lab", 1)[0]};
    // The clash needs the files of `pid` on the device, so they have to be there before the rivals
    // try.
    EnterAndLogOutOffline();
    for (const QString& rival : rivals) {
        steps.LogIn(rival, backend.password);
        app.Advance(1s);
        EXPECT_EQ(Handle(Find("ResponseError")).Get("key").toString(), "ParticipantFileNamesClash") << rival;
        // The refused login must also give back the lock that the backend made for it, or the
        // rival could not log in elsewhere.
        EXPECT_EQ(backend.ParticipantOf(rival)["device"], "") << rival;
        EXPECT_THAT(app.List("system", "*" + rival + "*"), testing::IsEmpty());
    }
    // The study that came with a refused login is not kept either.
    EXPECT_THAT(app.List("system", "s*"), testing::ElementsAre("smy.study"));
}

// A status-200 answer that cannot be used: the backend logged them in, and so locked them here, but nothing
// is stored. An error status leaves the lock alone, since the backend may hold them for another device.
// A status-200 body that is not the backend's proves nothing, and a logout names no device: sent now, it
// would take the lock of whoever holds them. The lock that the backend may have made is this device's, which
// a login here takes again.
TEST_F(AccountTest, AnOnlineLoginWhoseAnswerCannotBeUsedLetsNobodyGo) {
    AddStudy({Group({"Middle Fish"})});
    EnterAndLogOutOffline();
    const QString other = backend.pids[0];
    // One body is JSON without a participant, the other no JSON at all.
    for (const QByteArray body : {"{}", "<html>busy</html>"}) {
        backend.Heal();
        // Frees the participant before each round, so that the lock found afterwards comes from
        // this round's login.
        backend.SetParticipant(other, {{"device", ""}});
        // AnswerAfter lets the backend handle the login and then replaces its answer, so the lock
        // is made. Answer, used further down, replies in the backend's place and leaves the record
        // as it was.
        backend.AnswerAfter("/participants/login", 200, body);
        steps.LogIn(other, backend.password);
        app.Advance(1s);
        EXPECT_THAT(app.List("system", "*sample.study*"), testing::IsEmpty()) << body.toStdString();
        EXPECT_EQ(backend.ParticipantOf(other)["device"], Json(LSLHelper::StreamName()))
            << body.toStdString();
    }
    // A portal's page while another device holds them: a logout now would take that device's lock.
    backend.SetParticipant(other, {{"device", "tablet2"}});
    // The same page with a good and a bad status: neither may lead to a logout call.
    for (const int status : {200, 502}) {
        backend.Heal();
        backend.Answer("/participants/login", status, "<html>sign in to the network</html>");
        steps.LogIn(other, backend.password);
        app.Advance(1s);
        EXPECT_EQ(backend.ParticipantOf(other)["device"], "tablet2") << status;
    }
    EXPECT_EQ(backend.CountCalls("/logout"), 0);
}

TEST_F(AccountTest, AnOnlineLoginInsideTheTimeLockTakesAwayOnlyWhatItBrought) {
    AddStudy({Group({"Middle Fish"}, true, 52)});
    steps.StartApp();
    backend.SetParticipant(pid, {{"lastLogoutTime", TimeKeeper::UTCNow().toStdString()}});
    app.clock.Advance(55min);
    steps.LogIn(pid, backend.password);
    // Days, hours and minutes. Of 52 h, 55 min and the seconds of the login have passed, which
    // leaves 51 h 4 min and some seconds: 2 days, 3 hours and 4 minutes.
    EXPECT_EQ(Handle(Find("ResponseError")).Get("args").toStringList(), QStringList({"2", "3", "4"}));
    EXPECT_EQ(app.List("system", "*my.study*"), QStringList{"smy.study"});
    EXPECT_EQ(backend.ParticipantOf(pid)["device"], "") << "not kept here, so not locked here";

    // Puts a progress file on the device before the login. The refusal must remove what that login
    // brought, but not this file.
    Finish("MiddleFish", 0); // as a logout cut short between its deletions leaves it
    steps.LogIn(pid, backend.password);
    EXPECT_EQ(app.List("system", "*my.study*"), QStringList({"prlab1@my.study", "smy.study"}));

    // With the 55 min from before, at least 51 h 59 min 10 s of the 52 h have passed.
    app.clock.Advance(51h + 4min + 10s); // under a minute is left
    steps.LogIn(pid, backend.password);
    EXPECT_EQ(app.Scene(), "AssessmentPortal");
    // The progress that was here before the refused login is still there after the successful one.
    EXPECT_EQ(ResourceStore::ProgressOf(pid).size(), 1);
}

// Refused, they keep nothing here, so the backend is given the lock's beginning too.
TEST_F(AccountTest, AnOnlineLoginEndsALockStampedAheadWithinItsLength) {
    AddStudy({Group({"Middle Fish"}, true, 2)});
    steps.StartApp();
    const QDateTime now = app.clock.Wall();
    // The clock runs ahead only while the stamp is made, then goes back, so the logout lies ten
    // days in the future.
    app.clock.SetWall(now.addDays(10)); // another device, whose clock ran ahead, logged them out
    backend.SetParticipant(pid, {{"lastLogoutTime", TimeKeeper::UTCNow().toStdString()}});
    app.clock.SetWall(now);
    const auto shown = [&] { return Handle(Find("ResponseError")).Get("args").toStringList(); };
    steps.LogIn(pid, backend.password);
    // The whole length of the lock, 2 h, and not ten days more.
    EXPECT_EQ(shown(), QStringList({"0", "2", "0"}));
    EXPECT_FALSE(Preferences::Has("lock-starts")) << "the backend has the corrected stamp";
    // The stamp on the backend has been moved back to a time that is not in the future, so the
    // next login counts from there.
    EXPECT_LE(TimeKeeper::Parse(
                  QString::fromStdString(backend.ParticipantOf(pid)["lastLogoutTime"].get<std::string>())),
              app.clock.Wall());
    app.clock.Advance(1h);
    steps.LogIn(pid, backend.password);
    EXPECT_EQ(shown(), QStringList({"0", "0", "59"})) << "the login steps take some seconds";
    // A refusal leaves the participant unlocked and, as the next line checks, just the study's
    // file on the device.
    EXPECT_EQ(backend.ParticipantOf(pid)["device"], "");
    EXPECT_EQ(app.List("system", "*my.study*"), QStringList{"smy.study"});
    // 2 h 1 min in all since the first attempt, so the lock of 2 h is over.
    app.clock.Advance(1h + 1min);
    steps.LogIn(pid, backend.password);
    EXPECT_EQ(app.Scene(), "AssessmentPortal");
}

// Where the backend keeps the stamp that ran ahead (its update failed), the device remembers when it began.
TEST_F(AccountTest, ALockStampedAheadEndsWithinItsLengthWhenTheBackendKeepsTheStamp) {
    AddStudy({Group({"Middle Fish"}, true, 2)});
    steps.StartApp();
    const QDateTime now = app.clock.Wall();
    app.clock.SetWall(now.addDays(10));
    backend.SetParticipant(pid, {{"lastLogoutTime", TimeKeeper::UTCNow().toStdString()}});
    app.clock.SetWall(now);
    // The corrected stamp cannot reach the backend, which goes on handing out the one that lies
    // ahead. The countdown then rests on the beginning kept in the preferences.
    backend.Fail("PUT /participants");
    steps.LogIn(pid, backend.password);
    EXPECT_EQ(Handle(Find("ResponseError")).Get("args").toStringList(), QStringList({"0", "2", "0"}));
    // Kept enciphered, under no key that names them; one for each participant.
    const auto preferences = [&] { return QString::fromUtf8(app.Read("preferences.json")); };
    EXPECT_TRUE(Preferences::Has("lock-starts"));
    EXPECT_FALSE(preferences().contains(pid, Qt::CaseInsensitive) || preferences().contains("lock-begun"))
        << preferences().toStdString();
    app.clock.Advance(1h);
    steps.LogIn(pid, backend.password);
    // An hour less than before, although the backend's stamp is unchanged: the second login found
    // the stored beginning and did not start the lock anew.
    EXPECT_EQ(Handle(Find("ResponseError")).Get("args").toStringList(), QStringList({"0", "0", "59"}));
    // The second refusal adds no further entry.
    EXPECT_EQ(preferences().count("lock-"), 1);
    app.clock.Advance(1h + 1min);
    steps.LogIn(pid, backend.password);
    EXPECT_EQ(app.Scene(), "AssessmentPortal");
    EXPECT_FALSE(Preferences::Has("lock-starts")) << "the lock has ended";
}

TEST_F(AccountTest, ATimeLockNeverLastsLongerThanItself) {
    AddStudy({Group({"Middle Fish"}, true, 2)});
    Enter();
    // Offline, so that the stamp of this logout is made and read on the device itself.
    app.device.online = false;
    const QDateTime now = app.clock.Wall();
    app.clock.SetWall(now.addDays(10)); // the logout is stamped while the clock runs ahead
    steps.LogOut();
    app.clock.SetWall(now);
    steps.LogIn(pid, backend.password);
    EXPECT_EQ(Handle(Find("ResponseError")).Get("args").toStringList(), QStringList({"0", "2", "0"}));
    // The lock began when the device first met it, and stays begun then after a restart: it ends when the
    // form says it does.
    const auto minutesShown = [&] {
        // -1 on any other scene, so that a login that went through cannot pass for a number of
        // minutes.
        const QStringList args = Handle(Find("ResponseError")).Get("args").toStringList();
        return app.Scene() == "ParticipantLogin" ? args[1].toInt() * 60 + args[2].toInt() : -1;
    };
    app.clock.Advance(1h);
    // Starts the app anew, so the beginning of the lock has to come from storage and not from
    // memory.
    steps.StartApp();
    steps.LogIn(pid, backend.password);
    EXPECT_EQ(minutesShown(), 59);
    // 1 h 58 min and the seconds of the logins have passed: more than one minute is left, but less
    // than two.
    app.clock.Advance(58min);
    steps.LogIn(pid, backend.password);
    EXPECT_EQ(minutesShown(), 1);
    app.clock.Advance(2min);
    steps.LogIn(pid, backend.password);
    EXPECT_EQ(app.Scene(), "AssessmentPortal");

    const auto study = ParticipantUtils::StudyOf(pid);
    const auto participant = ParticipantUtils::Stored(pid);
    const QDateTime ten(QDate(2025, 3, 5), QTime(10, 0), Qt::UTC);
    // The remaining time by itself, without the form. A lock that has run out gives a negative
    // rest, -1 min for 1 h 31 min of 1 h 30 min. A logout in the future, by 240 h or by one
    // minute, gives the full length.
    const struct {
        int hours, minutes;
        std::chrono::seconds sinceLogout, left;
    } cases[] = {
        {1, 30, 1h, 30min},       {1, 30, 1h + 31min, -1min}, {1, 0, 30min, 30min},
        {1, 0, 59min + 30s, 30s}, {2, 0, -240h, 2h},          {2, 0, -1min, 2h},
    };
    for (int stamp = 0; const auto& [hours, minutes, sinceLogout, left] : cases) {
        const auto& lock = study->DefaultSchedule()->assessmentGroups[0]->timelock;
        lock->hours = hours;
        lock->minutes = minutes;
        // ComputeAndStoreTimeLock is handed only the participant, so the changed lock is written
        // to the store first.
        ResourceStore::SerializeResource(ResourceStore::STUDY, study->sid, study, /*overwrite*/ true,
                                         /*keep*/ false);
        const QDateTime loggedOut = ten.addSecs(++stamp); // a stamp met once: its lock's beginning is kept
        app.clock.SetWall(loggedOut);
        participant->lastLogoutTime = TimeKeeper::UTCNow();
        // Negative values set the clock to before the logout.
        app.clock.SetWall(loggedOut.addSecs(sinceLogout.count()));
        EXPECT_EQ(ParticipantUtils::ComputeAndStoreTimeLock(*participant), left) << sinceLogout.count();
    }
}

TEST_F(AccountTest, TheEegSwitchDecidesOnTheRecordersFile) {
    AddStudy({Group({"Middle Fish"})});
    Enter();
    EXPECT_TRUE(app.Read(EegResource::Path()).contains("lab1_mystudy.xdf"));

    steps.LogOut();
    // The switch stands on the login form, so it is changed between logout and login and takes
    // effect with the next login.
    app.Tap("EegToggle");
    steps.Enter(pid, backend.password);
    EXPECT_FALSE(QFile::exists(EegResource::Path()));
    steps.LogOut();
    // The choice outlasts a login and a logout.
    EXPECT_FALSE(Toggle(Find("EegToggle")).IsOn());

    // A folder at the path of the file makes writing fail.
    QDir().mkpath(EegResource::Path()); // nothing can be written there now
    app.Tap("EegToggle");
    steps.LogIn(pid, backend.password);
    EXPECT_TRUE(app.ShowsText("could not be written"));

    app.device.kind = Device::Kind::Phone;
    // Opened again so that the form is built for the new kind of device.
    Reopen("ParticipantLogin");
    EXPECT_FALSE(app.IsShown("EegToggle"));
    // The folder is still in the way, yet without the switch the login must get through.
    steps.Enter(pid, backend.password);
}

TEST_F(AccountTest, SigningUpGivesAnIdThatLogsIn) {
    steps.StartApp();
    app.Tap("Signup/Signup");
    steps.Settle();
    app.Picture();
    EXPECT_EQ(Misplaced(Find("Submit")->parentItem()), QStringList()) << "after the text above has wrapped";
    app.Screenshot("signup");
    // Taps Submit twice, as an impatient person would, and joins the errors of the three fields:
    // "||" means that no field has one.
    const auto submit = [&](const QString& study, const QString& password, const QString& confirmation) {
        app.Type("StudyName", study);
        app.Type("Password", password);
        app.Type("ConfirmPassword", confirmation);
        app.Tap("Submit");
        app.Tap("Submit");
        app.Advance(2s);
        return QStringList{ErrorOf("StudyName"), ErrorOf("Password"), ErrorOf("ConfirmPassword")}.join('|');
    };
    EXPECT_EQ(submit(" ", " ", " "), "StudyErrorBlank|PasswordErrorBlank|PasswordErrorBlank");
    EXPECT_EQ(submit(backend.sid, "one secret", "another"), "||PasswordsDontMatchError");
    // An unknown study is not told on a field but in a message of its own.
    EXPECT_EQ(submit("no.study", "one secret", "one secret"), "||");
    EXPECT_TRUE(app.ShowsText("no study with this ID"));

    // Forgets the earlier calls, so that the count below covers this submission alone.
    backend.calls.clear();
    // The blank at the end of the password does not make the two differ, and the login below works
    // without it.
    EXPECT_EQ(submit(backend.sid, "one secret ", "one secret"), "||");
    app.Screenshot("signup-done");
    EXPECT_EQ(backend.calls.size(), 1) << "a double tap enrols one participant";
    // The new ID is shown as the dialog's title and has been copied too; the clipboard is what the
    // test logs in with.
    EXPECT_EQ(app.TextOf("SuccessDialog/DialogBg/Panel/Title"), app.device.clipboard);
    app.Tap("SuccessDialog/DialogBg/Panel/Ok");
    steps.Settle();
    steps.LogIn(app.device.clipboard, "one secret");
    // A new participant has no biography yet, so that form comes before the portal.
    EXPECT_EQ(app.Scene(), "ParticipantBio");
}

TEST_F(AccountTest, TheBiographyIsStoredOnlyOnceEveryFieldPasses) {
    steps.StartApp();
    steps.LogIn(backend.pids[0], backend.password);
    app.Screenshot("bio");
    // The last text for each field is a valid one, so when the table is done these fields are all
    // in order. For dates, 2000 was a leap year and 2001 was not, and a day or month of one digit
    // is refused.
    const struct {
        QString field, text, error;
    } cases[] = {
        {"FirstName", " ", "Enter your first name."},
        {"FirstName", "Mary Ann", "Check your first name."},
        {"FirstName", "J0hn", "Check your first name."},
        {"FirstName", " Anne-Marie ", ""},
        {"DateOfBirth", "02/29/2001", "Check your date of birth."},
        {"DateOfBirth", "13/01/2000", "Check your date of birth."},
        {"DateOfBirth", "1/1/2000", "Check your date of birth."},
        {"DateOfBirth", "02/29/2000", ""},
        {"Phone", "12345", "Check your phone number."},
        {"Phone", "123456", ""},
        {"Email", "anne@", "Check your email."},
        {"Email", "anne@example.org", ""},
    };
    for (const auto& [field, text, error] : cases) {
        app.Type(field, text);
        app.Press(Qt::Key_Return);
        app.Advance(2s);
        // The wording is compared only where the field has an error; a field that passes counts as
        // "".
        EXPECT_EQ(ErrorOf(field).isEmpty() ? "" : app.TextOf(field + "/Error"), error) << text;
    }
    app.Screenshot("bio-refused");
    // The last name is still missing, so nothing may have been stored, although the other fields
    // pass.
    EXPECT_TRUE(app.List("system", "pb*").isEmpty());

    app.Type("LastName", "O'Núñez");
    app.Tap("Save");
    app.WaitForScene("ParticipantSettings");
    steps.LogOut();
    // Read from the backend after the logout. The blanks around the first name are gone, while its
    // hyphen and the accents of the last name are kept.
    const Json bio = backend.BioOf(backend.pids[0]);
    EXPECT_EQ(Json::array({bio["firstName"], bio["lastName"], bio["dob"], bio["email"], bio["phone"]}),
              Json::array({"Anne-Marie", "O'Núñez", "02/29/2000", "anne@example.org", "123456"}));
}

TEST_F(AccountTest, ADisplayNameMustBeValidAndFreeAndNeedsTheNetwork) {
    // Gives the name to another participant, so that it is taken when this one asks for it.
    backend.SetDisplayName(backend.pids[1], "Taken");
    steps.StartApp();
    steps.LogIn(backend.pids[0], backend.password);
    steps.FillInBiography();
    app.Screenshot("settings");
    for (const auto& [name, error] : {std::pair<QString, QString>("two words", "InvalidDisplayName"),
                                      {QString(21, 'a'), "InvalidDisplayName"},
                                      {"Taken", "DisplayNameTaken"}}) {
        steps.FillInSettings(name);
        EXPECT_EQ(ErrorOf("DisplayName"), error);
    }
    app.Screenshot("settings-refused");
    // 20 characters are accepted where 21 were refused; the blank at the end is not counted and
    // does not show in the greeting.
    steps.FillInSettings(QString(20, 'W') + " ");
    app.Screenshot("portal-long-name");
    EXPECT_TRUE(app.ShowsText("Good morning, " + QString(20, 'W')));

    // The participant is still logged in, so after the new start the settings can be opened
    // without a network.
    app.device.online = false;
    steps.StartApp();
    Reopen("ParticipantSettings");
    EXPECT_TRUE(app.ShowsText("You are offline") && app.ShowsText(QString(20, 'W')));
    EXPECT_FALSE(TextInput(Find("DisplayName")).IsInteractable());
    // The name cannot be changed offline, but the form can still be left for the portal.
    steps.FillInSettings();
    EXPECT_EQ(app.Scene(), "AssessmentPortal");
}
