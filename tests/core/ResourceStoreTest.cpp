/*
 * Checks how participants, progress logs, biographies and studies are kept as files in the
 * "system" folder, and how logging in and out uses them. A file name is a prefix and an id: "p"
 * for a participant, "pr" for a log, "pb" for a biography and "s" for a study, while "_keep" at
 * the end marks a participant who stays on the device. Several tests exist because these prefixes
 * overlap, so that one name can be read in two ways. Others merge a downloaded log into the stored
 * one and check which blocks survive and in what order.
 */
#include "core/base/EventNotificationCenter.h"
#include "core/catalogue/TaskConfig.h"
#include "core/model/Participant.h"
#include "core/model/ParticipantBio.h"
#include "core/progress/Evaluator.h"
#include "core/session/Session.h"
#include "core/sync/StudyResource.h"
#include "core/sync/SyncManager.h"
#include "platform/records/RecordJson.h"
#include "platform/storage/Preferences.h"
#include "tests/core/Studies.h"
#include "tests/support/TestApp.h"

using namespace Model;
using namespace testing;

namespace {

// The vid serves as a label that tells one written version from another.
void Store(const QString& pid, const QString& vid, bool overwrite, bool keep) {
    SyncManager::SerializeResource(SyncManager::PARTICIPANT, pid, Participant(pid, vid, true), overwrite,
                                   keep);
}

// Null when the device has no such participant.
std::shared_ptr<Participant> Stored(const QString& pid = PID) {
    return SyncManager::DeserializeResource<Participant>(SyncManager::PARTICIPANT, pid);
}

// Has the shape of a backend's answer. The participant carries the vid "downloaded", so a test can
// tell it from the stored one.
Json Download(const QString& sid, const BlockEndItems& items) {
    return {{"participant", Records::ToJson(Participant(PID, "downloaded", true))},
            {"participantprogressrecord", {{"items", Records::ToJson(items)}}},
            {"study", Records::ToJson(Study(sid))}};
}

} // namespace

struct Resources : Test, Sandbox {};

TEST_F(Resources, ARewriteMovesTheMarkAndLeavesOneFile) {
    Store(PID, "first", true, false);
    // Without overwriting, the existing file keeps both its content and its missing mark.
    Store(PID, "ignored", false, true);
    EXPECT_EQ(Stored()->vid, "first");
    EXPECT_FALSE(SyncManager::IsParticipantOnDevice(PID));

    // The marked file has another name, so the rewrite must also remove the unmarked one.
    Store(PID, "marked", true, true);
    EXPECT_THAT(List("system"), ElementsAre("plab1@my.study_keep"));
    EXPECT_EQ(Stored()->vid, "marked");
    EXPECT_TRUE(SyncManager::IsParticipantOnDevice(PID));

    // Puts an unmarked file next to the marked one. Deleting must remove both, or the participant
    // would come back through the twin.
    Write("system/plab1@my.study", "the twin that an interrupted rewrite left");
    SyncManager::DeleteResource(SyncManager::PARTICIPANT, PID);
    EXPECT_EQ(Stored(), nullptr);
}

TEST_F(Resources, AFailedRewriteKeepsTheTwin) {
    Store(PID, "first", true, false);
    // A folder with something in it occupies the marked name, so the new file cannot take its
    // place. The old file may go only after the new one is written.
    QDir(device.DataFolder()).mkpath("system/plab1@my.study_keep/in the way");
    EXPECT_THROW(Store(PID, "second", true, true), Error);
    EXPECT_EQ(Stored()->vid, "first");
}

TEST_F(Resources, ADownloadKeepsTheStoredParticipantAndTheBlocksOnlyTheDeviceHolds) {
    Store(PID, "stored", true, false);
    SyncManager::SerializeParticipantProgressBlockEndItem(PID, Block("Relax"));

    // The caller gets the downloaded participant, while the file on the device stays as it was.
    const auto participant = SyncManager::SerializeParticipantDownload(
        Download("my.study", {Block("Rest"), Block("Breathe")}), true);
    EXPECT_EQ(participant->vid, "downloaded");
    EXPECT_EQ(Stored()->vid, "stored");
    const auto tasks = [] {
        QStringList titles;
        for (const auto& item : SyncManager::ProgressOf(PID))
            titles << Format("{0}{1}", item.task, item.block);
        return titles.join(' ');
    };
    EXPECT_EQ(tasks(), "Rest1 Breathe1 Relax1") << "the backend's, then what only the device has";

    // The cases run one after the other on the same log. An empty or shorter list from the backend
    // removes nothing, a block both sides have is not doubled, and the last case adds only Rest2.
    const struct {
        BlockEndItems backend;
        QString log;
    } cases[] = {
        {{}, "Rest1 Breathe1 Relax1"},
        {{Block("Rest")}, "Rest1 Breathe1 Relax1"},
        {{Block("Rest"), Block("Breathe"), Block("Relax"), Block("Rest", 2)}, "Rest1 Breathe1 Relax1 Rest2"},
    };
    for (const auto& [backend, log] : cases) {
        SyncManager::SerializeParticipantDownload(Download("my.study", backend), false);
        EXPECT_EQ(tasks(), log);
    }
    // The earlier calls left one participant, one log and one study, with no mark added.
    EXPECT_THAT(List("system"), ElementsAre("plab1@my.study", "prlab1@my.study", "smy.study"));
}

TEST_F(Resources, ADownloadPlacesTheDevicesBlocksAmongTheBackendsByTime) {
    // A time such as "no time" makes a completedAt that cannot be read as a date.
    const auto at = [](const QString& task, const QString& time) {
        auto block = Block(task);
        block.completedAt = "2024-03-05T" + time + "Z";
        return block;
    };
    const auto merged = [](const BlockEndItems& backend) {
        SyncManager::SerializeParticipantDownload(Download("my.study", backend), false);
        QStringList blocks;
        // The characters from 11 on are hours and minutes, so "no time" shows up as "no ti".
        for (const auto& item : SyncManager::ProgressOf(PID))
            blocks << item.task + ' ' + item.completedAt.mid(11, 5);
        return blocks.join(", ");
    };
    // The backend's blocks keep their order, and so do the device's. At equal times the backend's
    // comes first. In the third case Relax goes between 10:00 and 12:00, and Breathe stays behind
    // it although its 08:00 is earlier. The block without a readable time goes to the end, and
    // Rest 07:00 follows it there.
    const struct {
        BlockEndItems device, backend;
        QString log;
    } cases[] = {
        {{at("Relax", "10:00:00")},
         {at("Rest", "09:00:00"), at("Rest", "12:00:00")},
         "Rest 09:00, Relax 10:00, Rest 12:00"},
        {{at("Relax", "09:00:00")}, {at("Rest", "09:00:00")}, "Rest 09:00, Relax 09:00"},
        {{at("Relax", "11:00:00"), at("Breathe", "08:00:00"), at("Relax", "no time"), at("Rest", "07:00:00")},
         {at("Rest", "10:00:00"), at("Rest", "12:00:00")},
         "Rest 10:00, Relax 11:00, Breathe 08:00, Rest 12:00, Relax no ti, Rest 07:00"},
        {{at("Relax", "10:00:00")},
         {at("Rest", "no time"), at("Rest", "12:00:00")},
         "Rest no ti, Relax 10:00, Rest 12:00"},
    };
    for (const auto& [device, backend, log] : cases) {
        // Replaces the log left by the previous case, so that each case starts from its own
        // blocks.
        SyncManager::ReplaceProgress(PID, device);
        EXPECT_EQ(merged(backend), log);
    }

    // Shows why the order matters. The report gives blocks to sessions in log order, so the
    // device's 10:00 block must become session 2 and the backend's 12:00 block session 3. If the
    // device's block were put at the end, it would be session 3 instead.
    Schedule schedule;
    for (int i = 0; i < 3; ++i)
        AddTrainings(schedule, {"Relax"});
    SyncManager::ReplaceProgress(PID, {at("Relax", "10:00:00")});
    merged({at("Relax", "09:00:00"), at("Relax", "12:00:00")});
    const QString report = Read(ProgressTracking::Evaluator::ExportSessionProgressionReport(
        PID, schedule, SyncManager::ProgressOf(PID)));
    EXPECT_THAT(report.split('\n'), Contains("3,Relax,1,-1,03/05/2024,12:00"));
}

TEST_F(Resources, AStoredIdIsFoundWhateverItsLetterCase) {
    using enum ResourceStore::Resource;
    Store(PID, "v", true, true);
    SyncManager::SerializeParticipantProgressBlockEndItem("ob@my.study", Block("Rest")); // "prob@my.study"
    // An id with no stored match comes back as it was typed, with its letter case unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"lab1@my.study", "lab1@my.study"},
        {"LAB1@My.Study", "lab1@my.study"},
        {"lab2@MY.STUDY", "lab2@MY.STUDY"},
        {"ROB@my.study", "ROB@my.study"}, // a log whose name looks like a participant's
        {"", ""},
    };
    for (const auto& [typed, stored] : cases)
        EXPECT_EQ(SyncManager::StoredId(PARTICIPANT, typed), stored) << typed;
    // Asked for as a log, the same file does match.
    EXPECT_EQ(SyncManager::StoredId(PARTICIPANTPROGRESSRECORD, "OB@my.study"), "ob@my.study");
}

TEST_F(Resources, UnsafeIdsAndTheDemoParticipantLeaveNoFile) {
    // With this file in place, the id "/x" would lead to something that exists if separators were
    // let through.
    Write("system/p/x", "reachable only through a separator");
    EXPECT_FALSE(SyncManager::ResourceExists(SyncManager::PARTICIPANT, "/x"));
    EXPECT_THROW(Store("/x", "", true, false), Error);
    EXPECT_THROW(SyncManager::SerializeParticipantDownload(Download("/../x", {}), false), Error);
    EXPECT_THROW(SyncManager::SerializeParticipantDownload(Json::object(), false), Error);
    // Storing a block for the demo participant raises no error, but nothing is written.
    SyncManager::SerializeParticipantProgressBlockEndItem(TaskConfig::DEMO_PARTICIPANT()->pid, Block("Rest"));
    EXPECT_THAT(List("system"), IsEmpty());
}

TEST_F(Resources, AFileNameThatTwoIdsShareStaysWithItsOwner) {
    using enum ResourceStore::Resource;
    const auto storeBio = [] {
        SyncManager::SerializeResource(PARTICIPANTBIO, PID, ParticipantBio(), true, false);
    };
    const auto finishBlock = [] {
        SyncManager::SerializeParticipantProgressBlockEndItem(PID, Block("Rest"));
    };
    const QStringList rivals{QString("r") + PID, QString("b") + PID};

    Store(PID, "v", true, false);
    // Only PID's participant file exists so far, and the rivals' downloads are already refused.
    for (const QString& rival : rivals) {
        Json download = Download("my.study", {});
        download["participant"]["pid"] = rival;
        EXPECT_THROW(SyncManager::SerializeParticipantDownload(download, false), Error);
    }
    storeBio();
    finishBlock();
    // The names are now taken by PID's log and biography. Reading a rival must not mistake them
    // for a participant, and neither storing nor deleting one may touch them, with or without the
    // mark.
    for (const QString& rival : rivals) {
        EXPECT_EQ(Stored(rival), nullptr);
        EXPECT_THROW(Store(rival, "v", true, false), Error);
        EXPECT_THROW(Store(rival, "v", true, true), Error);
        SyncManager::DeleteResource(PARTICIPANT, rival);
    }
    EXPECT_EQ(SyncManager::ProgressOf(PID).size(), 1);
    EXPECT_NE(SyncManager::DeserializeResource<ParticipantBio>(PARTICIPANTBIO, PID), nullptr);

    // And the other way round.
    for (const auto kind : {PARTICIPANT, PARTICIPANTBIO, PARTICIPANTPROGRESSRECORD})
        SyncManager::DeleteResource(kind, PID);
    // Now the rivals come first, and everything of PID's that would need their names must fail.
    for (const QString& rival : rivals)
        Store(rival, "v", true, false);
    EXPECT_THROW(SyncManager::SerializeParticipantDownload(Download("my.study", {}), false), Error);
    EXPECT_THROW(storeBio(), Error);
    EXPECT_THROW(finishBlock(), Error);
    // Deleting PID's biography and log must leave the rivals' participant files, which have the
    // same names.
    SyncManager::DeleteResource(PARTICIPANTBIO, PID);
    SyncManager::DeleteResource(PARTICIPANTPROGRESSRECORD, PID);
    for (const QString& rival : rivals)
        EXPECT_NE(Stored(rival), nullptr);
}

TEST_F(Resources, OnlyStudiesThatNobodyRefersToAreDeleted) {
    // The marked participant refers to a.b and the second file to c.d. The name that starts with a
    // dot and ends in ".part" does not count as a reference, so the study e.f goes.
    for (const QString name : {"px@a.b_keep", "pry@c.d", ".pz@e.f.part", "sa.b", "sc.d", "se.f"})
        Write("system/" + name, "");
    StudyResource::DeleteOrphans();
    EXPECT_THAT(List("system", "s*"), ElementsAre("sa.b", "sc.d"));
}

// Runs the app and writes down, in order, the events that a login or logout sends.
struct ParticipantSession : Test, TestApp, QObject {
    ParticipantSession() {
        Advance(STEP);
        auto* events = Get<EventNotificationCenter>();
        events->AddListener("LocalParticipantChangedEvent", this, &ParticipantSession::Changed);
        events->AddListener("ParticipantLoggedInEvent", this, &ParticipantSession::LoggedIn);
        events->AddListener("ParticipantLoggedOutCompletelyEvent", this, &ParticipantSession::LoggedOut);
    }
    void Changed(const std::any& to) {
        // The event carries a shared pointer to the participant, and null means that nobody is set
        // any more.
        heard << (std::any_cast<std::shared_ptr<Participant>>(to) ? "set" : "cleared");
    }
    void LoggedIn(const std::any&) { heard << "in"; }
    void LoggedOut(const std::any&) { heard << "out"; }
    // Asks the app each time, so no reference is kept across a restart.
    LocalParticipantSession& Local() const { return *Get<Session>()->participantSession; }

    QStringList heard;
};

TEST_F(ParticipantSession, ALogoutStampsTheMarkedFileAndForgetsOnlyWhenAsked) {
    Store(PID, "v", true, true);
    Local().LoginParticipant(Stored(), [&] { heard << "done"; });
    // The id is remembered for the next start, but not in readable form.
    EXPECT_FALSE(Preferences::GetString("pid").contains("lab1"));
    // Sets the clock so that the logout time is known in advance.
    clock.SetWall(QDateTime({2024, 1, 31}, {9, 30}, Qt::UTC));
    Local().LogoutCurrentParticipant(false);
    EXPECT_EQ(Stored()->lastLogoutTime, "2024-01-31T09:30:00Z");
    // Writing the logout time rewrites the file, and the mark must survive that.
    EXPECT_TRUE(SyncManager::IsParticipantOnDevice(PID));

    // After a logout that does not forget, a fresh start still knows who was logged in.
    Restart();
    EXPECT_EQ(Local().LoggedInPid(), PID);
    Local().LogoutCurrentParticipant(true);
    EXPECT_EQ(Local().LoggedInPid(), "");
    // The callback of the login runs after both of its events.
    EXPECT_THAT(heard, ElementsAre("set", "in", "done", "cleared"));
}

TEST_F(ParticipantSession, TheDemoParticipantIsNeverStored) {
    Local().LoginParticipant(TaskConfig::DEMO_PARTICIPANT());
    EXPECT_TRUE(Local().IsDemoParticipant());
    Local().LogoutCurrentParticipant(true);
    EXPECT_THAT(List("system", "p*"), IsEmpty());
    EXPECT_THAT(heard, ElementsAre("set", "in", "cleared", "out"));

    // A stored value that cannot be decoded counts as nobody logged in.
    Preferences::SetString("pid", "damaged!");
    EXPECT_EQ(Local().LoggedInPid(), "");
}
