/*
 * Runs uploads, downloads and the fetching of participants against a development backend, then
 * compares the files on both sides. Play puts a participant's files and records on the device, and
 * Run starts an operation, lets five seconds pass and returns the completion reports as text.
 * Answer, AnswerAfter and AnswerUrls replace what the backend says until Heal, and a RawServer
 * stands in for storage that misbehaves. The rule behind most tests is that a file leaves the
 * device only after the server has it whole, so a failed upload can be finished by the next one.
 */
#include "core/base/EventNotificationCenter.h"
#include "core/model/Participant.h"
#include "core/model/ParticipantBio.h"
#include "core/model/Study.h"
#include "core/session/Session.h"
#include "core/sync/StudyResource.h"
#include "core/sync/SyncManager.h"
#include "core/util/LSLHelper.h"
#include "platform/records/RecordJson.h"
#include "tests/support/RawServer.h"
#include "tests/support/TestApp.h"
#include "tests/support/TestBackend.h"
#include "tools/devbackend/Backend.h"

#include <QTcpSocket>

using testing::ElementsAre;
using testing::IsEmpty;
using enum ResourceStore::Resource;

namespace {

constexpr auto NOT_RIGHT = "0 Something isn't right. Try again later.";

struct Listener : QObject {
    // The cast throws if the notification carries anything but a QVException by value.
    void Hear(const std::any& payload) { errors << std::any_cast<QVException>(payload).message; }
    QStringList errors;
};

class SyncTest : public testing::Test, public TestApp {
protected:
    SyncTest() {
        backend.LogInAccounts();
        backend.LogInParticipant(pid);
        // Registered after the logins, so listener.errors starts with what the test itself causes.
        Get<EventNotificationCenter>()->AddListener(SyncManager::SyncExceptionNotification, &listener,
                                                    &Listener::Hear);
    }

    /// Three data files, a biography and a finished block.
    void Play() {
        for (const auto& [name, bytes] : files)
            Write("user/" + name, bytes);
        // The write time is part of the name under which the recording is announced, so it is
        // fixed here to make that name predictable.
        SetLastWritten(files[0].first, recorded);
        Model::ParticipantBio bio{.pid = pid, .firstName = "Ada"};
        SyncManager::SerializeResource(PARTICIPANTBIO, pid, bio, true, false);
        SyncManager::SerializeParticipantProgressBlockEndItem(
            pid, {pid, "Baseline", "MiddleFishII", 0, -1, -1, "then"});
    }

    /// Each completion report, as "filesDone message".
    QStringList Run(auto operation, const std::function<void()>& meanwhile = {}) {
        QStringList reports;
        QObject screen;
        const auto onProgress = [&](const QString& name, double file, double list, const Failure&) {
            // The list is not emptied between runs, so a test that reads it by index has to count
            // from its first upload.
            progress << Format("{0} {1} {2}", name, file, list);
            if (meanwhile)
                meanwhile();
        };
        const auto onComplete = [&](int done, const Failure& error) {
            // A failure's parameters follow its message. Zero files done, DownloadLeftFiles and
            // the parameters 1 and x.csv give "0 DownloadLeftFiles 1 x.csv".
            reports << Format("{0} {1}", done,
                              error ? (QStringList{error->message} + error->messageParams).join(' ') : "ok");
        };
        (Get<SyncManager>()->*operation)(pid, {&screen, onProgress}, {&screen, onComplete});
        Advance(5s);
        return reports;
    }
    QStringList Upload() { return Run(&SyncManager::UploadParticipant); }
    QStringList Download() { return Run(&SyncManager::DownloadParticipantS3Files); }

    void AnswerUrls(const QString& call, const QStringList& urls) {
        backend.Answer(call, 200, Json{{"urls", urls}}.dump().c_str());
    }
    /// Every file of the device, by its path in the data folder.
    QMap<QString, QByteArray> Files() const {
        QMap<QString, QByteArray> all;
        for (const QString folder : {"system/", "user/"})
            for (const QString& name : List(folder))
                all[folder + name] = Read(folder + name);
        return all;
    }
    // Signs the address under the announced name, as the backend's files would be found by
    // ExpectSent.
    QString UploadUrl(int index) { return backend.Server().files.SignedUrl("PUT", pid, Announced(index)); }
    /// The recording goes by the time it was last written.
    QString Announced(int index) const {
        // The time 2024-01-31 09:30:00 becomes 20240131093000. Other names just lose their blanks,
        // so "face off" goes up as "faceoff", while a comma and quotes stay.
        return index == 0 ? "lab1_samplestudy_20240131093000.xdf" : QString(files[index].first).remove(' ');
    }
    void SetLastWritten(const QString& name, const QDateTime& at) {
        QFile file(device.DataFolder() + "/user/" + name);
        // A failed assertion leaves this helper but not the test that called it.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite) &&
                    file.setFileTime(at, QFileDevice::FileModificationTime));
    }

    /// The first `sent` files are whole on the server alone, and the others whole on the device alone.
    void ExpectSent(int sent) {
        EXPECT_EQ(backend.Files(pid).size(), sent);
        // The character after the study must be an underscore or a dot, which keeps the files of
        // samplestudy2 out of the count.
        EXPECT_EQ(List("user", "lab1_samplestudy[_.]*").size(), files.size() - sent);
        // Files go up in the order of the list, so the first ones are compared with the server's
        // copies and the rest with what is still on the device.
        for (int i = 0; i < files.size(); ++i)
            EXPECT_TRUE((i < sent ? backend.File(pid, Announced(i)) : Read("user/" + files[i].first)) ==
                        files[i].second)
                << i;
    }

    TestBackend backend;
    const QString pid = backend.pids[0];
    const QDateTime recorded{{2024, 1, 31}, {9, 30}};
    // Chosen for their contents: bytes that a text mode or a C string would damage, a file of
    // three million bytes, and an empty one. The length 4 is given because the first byte is zero.
    const QList<std::pair<QString, QByteArray>> files{
        {"lab1_samplestudy.xdf", QByteArray("\0\xff\r\n", 4)},
        {"lab1_samplestudy_1_face off_1.csv", QByteArray(3'000'000, 'x')},
        {"lab1_samplestudy_1_rest,\"2\".csv", ""}};
    QStringList progress;
    Listener listener;
};

TEST_F(SyncTest, AnUploadMovesTheParticipantsOwnFilesAndKeepsTheRecords) {
    Play();
    // Its name begins like the participant's files but belongs to another study, so it must
    // neither be sent nor removed.
    Write("user/lab1_samplestudy2_1_rest_1.csv", "someone else's");
    Get<LocalParticipantSession>()->CurrentParticipant()->hasAccessedSettings = true;
    LSLHelper::syncAt() = "earlier";

    EXPECT_THAT(Upload(), ElementsAre("3 ok"));
    ExpectSent(3);
    EXPECT_THAT(List("user"), ElementsAre("lab1_samplestudy2_1_rest_1.csv"));
    EXPECT_EQ(backend.ParticipantOf(pid)["hasAccessedSettings"], true);
    EXPECT_EQ(backend.ProgressOf(pid)[0]["task"], "MiddleFishII");
    EXPECT_EQ(backend.BioOf(pid)["firstName"], "Ada");
    // The participant and the progress log stay on the device, while the biography is gone once it
    // has been sent.
    EXPECT_THAT(List("system", "p*"), ElementsAre("p" + pid, "pr" + pid));
    EXPECT_EQ(LSLHelper::syncAt(), "20250305090000");
    // The first file gave two reports, so the second file's start at index 2. The last number is
    // the share of files finished before this one: one of three is 33.33.
    EXPECT_EQ(progress.mid(2, 2), (QStringList{files[1].first + " 1 33.33", files[1].first + " 100 33.33"}));

    // With no biography left on the device, the second upload must not blank the one that the
    // backend has.
    EXPECT_THAT(Upload(), ElementsAre("0 ok"));
    EXPECT_EQ(backend.BioOf(pid)["firstName"], "Ada");
}

// The recorder writes each recording to one name; each goes up under the time it was last written.
TEST_F(SyncTest, NoRecordingReplacesAnother) {
    Play();
    EXPECT_THAT(Upload(), ElementsAre("3 ok"));
    const QString second = "lab1_samplestudy_20240201100000.xdf";
    Write("user/" + files[0].first, "second session");
    SetLastWritten(files[0].first, QDateTime({2024, 2, 1}, {10, 0}));
    EXPECT_THAT(Upload(), ElementsAre("1 ok"));
    EXPECT_EQ(backend.File(pid, Announced(0)), files[0].second);
    EXPECT_EQ(backend.File(pid, second), "second session");

    // Copies fetched by another device go up again under their own names, over nothing newer.
    EXPECT_THAT(Download(), ElementsAre("4 ok"));
    EXPECT_THAT(List("user", "*.xdf"), ElementsAre(Announced(0), second));
    // Leaves three recordings to send: two under timed names, which go up unchanged, and a new one
    // that gets its own time. Four files on the server thus become five.
    for (const QString& name : List("user", "*.csv"))
        QFile::remove(device.DataFolder() + "/user/" + name);
    Write("user/" + files[0].first, "third session");
    EXPECT_THAT(Upload(), ElementsAre("3 ok"));
    EXPECT_EQ(backend.File(pid, Announced(0)), files[0].second);
    EXPECT_EQ(backend.File(pid, second), "second session");
    EXPECT_EQ(backend.Files(pid).size(), 5);
}

TEST_F(SyncTest, AFailedCallDeletesNothingAndTheNextUploadFinishes) {
    Play();
    // Status 0 stands for a connection closed without an answer. A message in the body is shown as
    // it is; without a readable one, the general text is used, even for a 200.
    const std::tuple<int, const char*, const char*> faults[] = {
        {0, "", "0 Connection closed"},
        {403, R"({"message":"Forbidden"})", "0 Forbidden"},
        {500, "{}", NOT_RIGHT},
        {502, "", NOT_RIGHT},
        {200, "<html>", NOT_RIGHT}};
    // The participant is sent first and the state after it. A fault in either step must come
    // before any file is sent or any record removed.
    for (const char* call : {"PUT /participants/", "saveParticipantState"}) {
        for (const auto& [status, body, report] : faults) {
            SCOPED_TRACE(Format("{0} {1}", call, status));
            backend.Answer(call, status, body);
            EXPECT_THAT(Upload(), ElementsAre(report));
            ExpectSent(0);
            EXPECT_TRUE(SyncManager::ResourceExists(PARTICIPANTBIO, pid));
        }
        backend.Heal();
    }
    EXPECT_THAT(Upload(), ElementsAre("3 ok"));
    ExpectSent(3);
}

TEST_F(SyncTest, AFailedFileStaysWithThoseAfterItAndTheNextUploadFinishes) {
    RawServer closed, cutting, silent;
    // The address is read while the server still listens; after Close, nothing accepts connections
    // there.
    const QString refusing = closed.Origin();
    closed.Close();
    cutting.cutsRequests = true;
    silent.answer.clear(); // takes the whole file, then closes without a word
    const auto sendSecondTo = [&](const QString& url) {
        // Just the second address is exchanged, so the first file arrives and the third shows
        // whether the upload stops. The signature in the query must not turn up in the report.
        AnswerUrls("saveParticipantState", {UploadUrl(0), url + "?signature=SECRET", UploadUrl(2)});
    };
    const std::pair<const char*, std::function<void()>> faults[] = {
        {"Connection refused", [&] { sendSecondTo(refusing); }},
        {"", [&] { sendSecondTo(cutting.Origin()); }}, // the text depends on when the cut is noticed
        {"Connection closed", [&] { sendSecondTo(silent.Origin()); }},
        {"not secure", [&] { sendSecondTo("http://storage.invalid/a.csv"); }},
        {"403", [&] { sendSecondTo(UploadUrl(1).section('?', 0, 0)); }},
        {"500", [&] { backend.Answer("faceoff", 500, "<html>"); }},
        {"502", [&] { backend.Answer("faceoff", 502); }},
    };
    for (const auto& [text, arrange] : faults) {
        SCOPED_TRACE(text);
        // Every fault starts from an empty server and three fresh files, or the counts of
        // ExpectSent would include the round before.
        backend.Server().files.RemoveAll(pid);
        Play();
        arrange();
        const QStringList reports = Upload();
        // Two reports come: the cause, with one file done, and then the general failure that ends
        // the upload.
        ASSERT_THAT(reports, ElementsAre(testing::Ne("1 ok"), "1 UnknownError"));
        EXPECT_TRUE(reports[0].contains(text) && !reports[0].contains("SECRET")) << reports[0];
        ExpectSent(1);

        backend.Heal();
        EXPECT_THAT(Upload(), ElementsAre("2 ok"));
        ExpectSent(3);
    }
    EXPECT_EQ(silent.requests.size(), 1) << "a dropped file is not sent again by the same upload";
}

TEST_F(SyncTest, TheBackendKeepsNothingOfABodyThatWasCutShort) {
    const QUrl url(UploadUrl(0));
    QTcpSocket socket;
    socket.connectToHost(url.host(), url.port());
    // Announces nine bytes but sends four before closing. Without scheme and authority, the
    // address is the path and query that a request line needs.
    socket.write("PUT " + url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority) +
                 " HTTP/1.1\r\nContent-Length: 9\r\n\r\nhalf");
    ASSERT_TRUE(socket.waitForBytesWritten());
    socket.close();
    // The download gives the backend time to notice the closed socket, and its list of files must
    // be empty.
    EXPECT_THAT(Download(), ElementsAre("0 ok"));
    EXPECT_EQ(backend.CountCalls("/storage/"), 0);
}

TEST_F(SyncTest, ClosingTheAppInTheMiddleOfAFileLosesNothing) {
    Play();
    bool sending = false;
    Get<SyncManager>()->UploadParticipant(pid, {&listener, [&](auto&&...) { sending = true; }}, {});
    // Waits for the first progress report, so the restart falls into a running transfer.
    WaitFor([&] { return sending; });
    Restart();
    EXPECT_EQ(List("user").size(), 3);

    // The restart ends the backend logins, so the accounts are logged in again before the upload.
    backend.LogInAccounts();
    EXPECT_THAT(Upload(), ElementsAre("3 ok"));
    ExpectSent(3);
}

TEST_F(SyncTest, TooFewUrlsIsAFailureThatDeletesNothingAndTooManyIsNot) {
    Play();
    // One address for three files, no list, a text and a null. All must count as incomplete before
    // the first file is sent.
    for (const char* answer : {R"({"urls":["a"]})", "{}", R"({"urls":"a"})", R"({"urls":null})"}) {
        backend.Answer("saveParticipantState", 200, answer);
        EXPECT_THAT(Upload(), ElementsAre("0 IncompleteAnswer")) << answer;
        ExpectSent(0);
        EXPECT_TRUE(SyncManager::ResourceExists(PARTICIPANTBIO, pid));
    }
    // The fourth address is surplus. It repeats the first, which does no harm because there is no
    // fourth file to send there.
    AnswerUrls("saveParticipantState", {UploadUrl(0), UploadUrl(1), UploadUrl(2), UploadUrl(0)});
    EXPECT_THAT(Upload(), ElementsAre("3 ok"));
    ExpectSent(3);
}

TEST_F(SyncTest, AnAnswerThatGivesTwoFilesOneAddressSendsAndDeletesNothing) {
    const QString key = backend.Server().files.SignedUrl("PUT", pid, "key-2"); // names no file of the list
    const QString upper = backend.Server().files.SignedUrl("PUT", pid, Announced(0).toUpper());
    // An address is refused if it repeats another's object or bears the name of another file in
    // the list. An unknown name such as key-2 is accepted, since a storage may use keys of its
    // own.
    const std::tuple<const char*, QStringList, const char*> answers[] = {
        {"three copies", {UploadUrl(0), UploadUrl(0), UploadUrl(0)}, "0 IncompleteAnswer"},
        {"two swapped", {UploadUrl(2), UploadUrl(1), UploadUrl(0)}, "0 IncompleteAnswer"},
        {"another's encoded name", {UploadUrl(0), UploadUrl(2), key}, "0 IncompleteAnswer"},
        {"one object three ways",
         {key + "&x=1", QString(key).replace("key-2", "key%2D2"), key + "#f"},
         "0 IncompleteAnswer"},
        {"another's name in capitals", {UploadUrl(0), UploadUrl(1), upper}, "0 IncompleteAnswer"},
        {"a storage key", {UploadUrl(0), UploadUrl(1), key}, "3 ok"},
        {"each its own", {UploadUrl(0), UploadUrl(1), UploadUrl(2)}, "3 ok"},
    };
    for (const auto& [name, urls, report] : answers) {
        SCOPED_TRACE(name);
        backend.Server().files.RemoveAll(pid);
        Play();
        AnswerUrls("saveParticipantState", urls);
        EXPECT_THAT(Upload(), ElementsAre(report));
        const bool refused = QString(report).endsWith("IncompleteAnswer");
        EXPECT_EQ(SyncManager::ResourceExists(PARTICIPANTBIO, pid), refused);
        // Counted instead of calling ExpectSent, because the accepted storage key puts the third
        // file under a name that ExpectSent does not look for.
        EXPECT_EQ(backend.Files(pid).size(), refused ? 0 : 3);
        EXPECT_EQ(List("user").size(), refused ? 3 : 0);
    }
    ExpectSent(3);
}

TEST_F(SyncTest, FilesThatChangeOrGoDuringTheUploadAreNotTakenForSent) {
    Play();
    // Runs at each progress report, so the first file changes after its sending has begun and the
    // second is gone before its turn.
    const auto interfere = [&] {
        Write("user/" + files[0].first, "grown");
        QFile::remove(device.DataFolder() + "/user/" + files[1].first);
    };
    EXPECT_THAT(Run(&SyncManager::UploadParticipant, interfere),
                ElementsAre("1 LocalDataError", "1 UnknownError"));
    // The first file did arrive and counts as done, but its new contents were not what was sent,
    // so the device keeps it. The third waits for the next upload.
    EXPECT_THAT(List("user"), ElementsAre(files[0].first, files[2].first));
}

TEST_F(SyncTest, ADamagedOrMissingRecordIsReportedAndReplacesNoProgress) {
    // An unreadable log must stop the upload before the state is saved, or the backend's progress
    // could be replaced by an empty one.
    Write("system/pr" + pid, "not a log at all");
    EXPECT_THAT(Upload(), ElementsAre("0 LocalDataError"));
    EXPECT_EQ(backend.CountCalls("saveParticipantState"), 0);

    Get<LocalParticipantSession>()->LogoutCurrentParticipant(true);
    SyncManager::DeleteResource(PARTICIPANT, pid);
    EXPECT_THAT(Upload(), ElementsAre("0 ParticipantNotOnDevice"));
}

TEST_F(SyncTest, ADownloadWritesOnlyWholeFilesInsideTheUserFolder) {
    const QString a = "lab1_samplestudy_a.csv", b = "lab1_samplestudy_b.csv";
    backend.AddFile(pid, a, "first");
    backend.AddFile(pid, b, "second");
    backend.Answer(b, 500, "error page");
    EXPECT_THAT(Download(), ElementsAre("1 HTTP 500 Internal Server Error", "1 UnknownError"));
    EXPECT_EQ(Read("user/" + a), "first");

    RawServer storage;
    storage.answer = "HTTP/1.1 200 OK\r\nContent-Length: 99\r\n\r\nhalf";
    // The query contains a slash. The file's name has to come from the path, not from what follows
    // the last slash of the whole address.
    AnswerUrls("s3SignedUrls", {storage.Origin() + "/" + b + "?key=x/y"});
    EXPECT_THAT(Download(), ElementsAre("0 Connection closed", "0 UnknownError"));
    // Four of the 99 announced bytes arrived, and no part of the second file may be left behind.
    EXPECT_THAT(List("user"), ElementsAre(a));

    storage.Answer(200, "planted");
    // Names that are empty, climb out of the folder or name a drive. "..%2Fx" looks harmless until
    // it is decoded to "../x".
    for (const char* name : {"", "?x", "..", "..\\x", "..%2Fx", "C:x"}) {
        AnswerUrls("s3SignedUrls", {storage.Origin() + "/files/" + name});
        const QStringList reports = Download();
        EXPECT_TRUE(reports.size() == 1 && reports[0].startsWith("0 DownloadLeftFiles 1"))
            << reports.join(", ");
    }

    backend.Heal();
    // The first file is already on the device with the same contents and still counts as done.
    EXPECT_THAT(Download(), ElementsAre("2 ok"));
    EXPECT_EQ(Read("user/" + b), "second");
    EXPECT_THAT(List("user"), ElementsAre(a, b));
}

TEST_F(SyncTest, ADownloadKeepsWhatWasNotSentAndTouchesNoOneElsesFiles) {
    Play();
    EXPECT_THAT(Upload(), ElementsAre("3 ok"));
    const QString grown = "user/" + files[2].first;
    // The file was sent empty and has rows now, so the device is ahead of the server. Downloading
    // must not put the empty version back.
    Write(grown, files[2].second + "new rows");
    for (int round = 0; round < 2; ++round) { // the second finds the others identical
        EXPECT_THAT(Download(), ElementsAre("3 DownloadKeptChangedFiles 1"));
        EXPECT_EQ(Read(grown), files[2].second + "new rows");
        EXPECT_EQ(List("user").size(), 3);
    }
    EXPECT_EQ(Read("user/" + Announced(0)), files[0].second);

    RawServer storage;
    storage.Answer(200, "planted");
    // One differs in the participant, the other in a study whose name begins the same. Neither may
    // be overwritten through a list meant for lab1.
    for (const QString theirs : {"lab2_samplestudy_1_rest.csv", "lab1_samplestudy2_1_rest.csv"}) {
        Write("user/" + theirs, "theirs");
        AnswerUrls("s3SignedUrls", {storage.Origin() + "/" + theirs + "?key=x"});
        EXPECT_THAT(Download(), ElementsAre("0 DownloadLeftFiles 1 " + theirs));
        EXPECT_EQ(Read("user/" + theirs), "theirs");
    }
}

// A storage that writes "_" as "%5F" names the same file that the upload announced.
TEST_F(SyncTest, ADownloadReadsAFileNameAsTheUploadDoes) {
    RawServer storage;
    storage.Answer(200, "rows");
    // The name is decoded before use, so the file lands under plain underscores; the escape in the
    // query has no part in it.
    AnswerUrls("s3SignedUrls", {storage.Origin() + "/lab1%5Fsamplestudy%5F1%5Frest.csv?sig=a%5F"});
    EXPECT_THAT(Download(), ElementsAre("1 ok"));
    EXPECT_EQ(Read("user/lab1_samplestudy_1_rest.csv"), "rows");
}

TEST_F(SyncTest, ADownloadFetchesEveryUsableFileAndNamesTheFirstItLeft) {
    // Objects left by earlier uploads, under names that are not this participant's.
    for (const QString name :
         {"lab1_samplestudy_a.csv", "lab1_samplestudy_b.csv", "lab2_samplestudy_c.csv", "old upload.csv"})
        backend.AddFile(pid, name, name.toUtf8());
    // Two files are fetched and two left. The report gives the number left and the name of the
    // first, and the unusable names do not stop the download.
    EXPECT_THAT(Download(), ElementsAre("2 DownloadLeftFiles 2 lab2_samplestudy_c.csv"));
    EXPECT_THAT(List("user"), ElementsAre("lab1_samplestudy_a.csv", "lab1_samplestudy_b.csv"));
    EXPECT_EQ(Read("user/lab1_samplestudy_b.csv"), "lab1_samplestudy_b.csv");
}

TEST_F(SyncTest, AFileListThatCannotBeUsedIsNotTakenForNoFiles) {
    backend.AddFile(pid, "lab1_samplestudy_a.csv", "a");
    const QString url = backend.Server().files.SignedUrl("GET", pid, "lab1_samplestudy_a.csv");
    for (const QString& answer : {QString("{}"), QString(R"({"urls":null})"), QString(R"([])"),
                                  QString(R"({"urls":[],"message":"AccessDenied"})"),
                                  QString(R"({"code":"Throttled","urls":["%1"]})").arg(url)}) {
        backend.Answer("s3SignedUrls", 200, answer.toUtf8());
        EXPECT_THAT(Download(), ElementsAre("0 IncompleteAnswer")) << answer;
        EXPECT_THAT(List("user"), IsEmpty());
    }
    // The one answer here that means there is nothing to fetch: an empty list with no message or
    // code beside it.
    backend.Answer("s3SignedUrls", 200, R"({"urls":[]})");
    EXPECT_THAT(Download(), ElementsAre("0 ok"));
}

TEST_F(SyncTest, ASignedAddressGoesOutAsGivenAndOnce) {
    RawServer storage, silent;
    storage.Answer(200, "x");
    silent.answer.clear(); // reads the request, then closes without a word
    // Holds escapes that a URL class might rewrite. A signature covers the exact text, so the
    // request line has to repeat it unchanged.
    const QString target = "/x%5Fy/lab1_samplestudy_a.csv?sig=a%5Fb%2F~";
    // The fragment is for the client alone and must not be sent.
    AnswerUrls("s3SignedUrls", {storage.Origin() + target + "#part", silent.Origin() + target});
    EXPECT_THAT(Download(), ElementsAre("1 Connection closed", "1 UnknownError"));
    ASSERT_EQ(storage.requests.size(), 1);
    EXPECT_TRUE(storage.requests[0].startsWith("GET " + target.toUtf8() + " HTTP/1.1\r\n"))
        << storage.requests[0].toStdString();
    EXPECT_EQ(silent.requests.size(), 1) << "a dropped fetch is not sent again";

    // The fetched file bears the participant's name, so it would join the next upload as a fourth
    // file.
    QFile::remove(device.DataFolder() + "/user/lab1_samplestudy_a.csv");
    Play();
    AnswerUrls("saveParticipantState", {storage.Origin() + target, UploadUrl(1), UploadUrl(2)});
    EXPECT_THAT(Upload(), ElementsAre("3 ok"));
    ASSERT_EQ(storage.requests.size(), 2);
    EXPECT_TRUE(storage.requests[1].startsWith("PUT " + target.toUtf8() + " HTTP/1.1\r\n"))
        << storage.requests[1].toStdString();
    // The body follows the blank line of the headers and must be the recording's bytes as they
    // were, including the zero and the line ending.
    EXPECT_TRUE(storage.requests[1].endsWith("\r\n\r\n" + files[0].second));
}

TEST_F(SyncTest, AFetchThatTheDeviceCannotKeepLeavesTheParticipantFreeAndTheDeviceAsItWas) {
    Play();
    // The site alone uses up the longest length allowed, so the number and study added to it make
    // the id too long.
    const QString longSite(LSLHelper::MAX_PARTICIPANT_ID_BYTES, 'x');
    backend.AddStudy("samplestud.y", {{"name", "Default"}}, 0);
    const std::pair<QString, QString> cases[] = {
        {backend.AddLogins(backend.sid, "blab", 1)[0], "ParticipantFileNamesClash"},
        {backend.AddLogins(backend.sid, "rlab", 1)[0], "ParticipantFileNamesClash"},
        {backend.AddLogins("samplestud.y", "lab", 1)[0], "ParticipantFileNamesClash"}, // lab1_samplestudy too
        {backend.AddLogins(backend.sid, longSite, 1)[0], "ParticipantIdTooLong"}};
    for (const auto& [other, key] : cases) {
        SCOPED_TRACE(other);
        const QMap<QString, QByteArray> before = Files();

        QString outcome;
        Get<SyncManager>()->DownloadParticipant(other, true, {&listener, [&](const Failure& error, auto) {
                                                                  outcome = error ? error->message : "stored";
                                                              }});
        Advance(50ms);
        EXPECT_EQ(outcome, key);
        EXPECT_EQ(backend.ParticipantOf(other)["device"], "");
        const QMap<QString, QByteArray> after = Files();
        // The names are compared first, since a mismatch there prints readably, and the contents
        // after that.
        EXPECT_EQ(after.keys(), before.keys());
        EXPECT_TRUE(after == before);
    }
}

TEST_F(SyncTest, AStoreThatFailsHalfwayPutsTheLogBackAndKeepsTheStudy) {
    const QString other = backend.pids[2];
    backend.SetProgress(other, Json::array({Records::ToJson(Model::ParticipantProgressBlockEndItem{
                                   other, "Baseline", "Rest", 0, -1, -1, "before"})}));
    // The device's log differs from the backend's, so a log that was replaced and not restored
    // would show below.
    SyncManager::SerializeParticipantProgressBlockEndItem(other,
                                                          {other, "Baseline", "GoGreen", 0, -1, -1, "here"});
    const QByteArray log = Read("system/pr" + other);
    QDir(device.DataFolder()).mkpath("system/p" + other + "_keep"); // the record cannot be written

    QString outcome;
    Get<SyncManager>()->DownloadParticipant(other, true, {&listener, [&](const Failure& error, auto) {
                                                              outcome = error ? error->message : "stored";
                                                          }});
    Advance(50ms);
    EXPECT_EQ(outcome, "LocalDataError");
    // The failed fetch also gives up the lock, so the participant can still be placed on another
    // device.
    EXPECT_EQ(backend.ParticipantOf(other)["device"], "");
    EXPECT_EQ(Read("system/pr" + other), log);
    EXPECT_TRUE(SyncManager::ResourceExists(STUDY, backend.sid));
}

TEST_F(SyncTest, AResearcherPlacesAParticipantOnTheDeviceUntilLogout) {
    const QString other = backend.pids[1];
    const auto download = [&] {
        QString outcome;
        Get<SyncManager>()->DownloadParticipant(other, true,
                                                {&listener, [&](const Failure& error, auto participant) {
                                                     outcome = error ? error->message : participant->pid;
                                                 }});
        Advance(50ms);
        return outcome;
    };
    backend.SetParticipant(other, {{"device", "elsewhere"}});
    EXPECT_EQ(download(), "ParticipantLockedToAnotherDevice");
    // The failure reaches both the caller's callback and the listeners for sync exceptions.
    EXPECT_THAT(listener.errors, ElementsAre("ParticipantLockedToAnotherDevice"));

    Get<SyncManager>()->LogoutParticipant(other, {});
    Advance(50ms);
    // The answer is replaced by an empty object, which names no participant and so cannot count as
    // a success.
    backend.Answer("downloadToDevice", 200, "{}");
    EXPECT_EQ(download(), "UnknownError");
    backend.Heal();
    EXPECT_EQ(download(), other);
    EXPECT_TRUE(SyncManager::IsParticipantOnDevice(other));
    EXPECT_EQ(backend.ParticipantOf(other)["device"], "labpc");

    // Fetched again, they are locked again; the stored record, which may be ahead of the backend's, stays.
    backend.SetParticipant(other, {{"device", ""}, {"family", 7}});
    EXPECT_EQ(download(), other);
    EXPECT_EQ(backend.ParticipantOf(other)["device"], "labpc");
    // The backend's copy says 7, the stored one still has -1: the second fetch renewed the lock
    // without overwriting the record.
    EXPECT_EQ(SyncManager::DeserializeResource<Model::Participant>(PARTICIPANT, other)->family, -1);
    backend.SetParticipant(other, {{"device", "elsewhere"}});
    EXPECT_EQ(download(), "ParticipantLockedToAnotherDevice");
    EXPECT_TRUE(SyncManager::IsParticipantOnDevice(other));
}

// A lock's answer that names someone else stores nothing of theirs, and lets go of the one asked for, whom
// the backend locked here.
TEST_F(SyncTest, ALockAnswerThatNamesAnotherParticipantStoresNothing) {
    const QString asked = backend.pids[1], named = backend.pids[2];
    // The answer is complete and well formed, so the pid is what gives it away.
    const Json answer{{"participant", backend.ParticipantOf(named)},
                      {"participantprogressrecord", {{"pid", named}, {"items", Json::array()}}},
                      {"study", backend.StudyOf(backend.sid)}};
    backend.AnswerAfter("downloadToDevice", 200, QByteArray::fromStdString(answer.dump()));
    QString outcome;
    Get<SyncManager>()->DownloadParticipant(asked, true, {&listener, [&](const Failure& error, auto) {
                                                              outcome = error ? error->message : "stored";
                                                          }});
    Advance(50ms);
    EXPECT_EQ(outcome, "IncompleteAnswer");
    EXPECT_FALSE(SyncManager::ResourceExists(PARTICIPANT, named));
    EXPECT_FALSE(SyncManager::ResourceExists(PARTICIPANT, asked));
    EXPECT_EQ(backend.ParticipantOf(asked)["device"], "");
}

// An answer that cannot be read proves nothing: a proxy answers 200 too, and a logout names no device, so it
// would take the lock of whoever holds them. Such a lock stays, for a fetch here to take again.
TEST_F(SyncTest, AFetchWhoseAnswerCannotBeUsedLetsNobodyGo) {
    const QString other = backend.pids[1];
    struct Case {
        const char* what;
        QString holder; // before the fetch
        int status;     // of the answer that replaces the backend's; -1 for none
        QByteArray body;
        QString outcome, heldBy;
    };
    // Drops the "0 " that belongs to a completion report, because outcome holds the bare message.
    const QString notRight = QString(NOT_RIGHT).mid(2);
    const Case cases[] = {
        {"an empty answer", "", 200, "{}", "UnknownError", "labpc"},
        {"an answer without its participant", "", 200, R"({"study":{"sid":"sample.study"}})", "UnknownError",
         "labpc"},
        {"a malformed answer", "", 200, "<html>", notRight, "labpc"},
        {"a portal's page while another holds them", "elsewhere", 200, "<html>", notRight, "elsewhere"},
        {"a refusal", "elsewhere", -1, {}, "ParticipantLockedToAnotherDevice", "elsewhere"},
        {"an error page", "", 502, "<html>", notRight, "labpc"},
        {"a dropped connection", "", 0, {}, "Connection closed", "labpc"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        backend.SetParticipant(other, {{"device", test.holder}});
        backend.Heal();
        if (test.status >= 0)
            backend.AnswerAfter("downloadToDevice", test.status, test.body); // the backend locks them first
        // Cleared for each case, so the count of logouts below covers this fetch alone.
        backend.calls.clear();
        QString outcome;
        Get<SyncManager>()->DownloadParticipant(other, true, {&listener, [&](const Failure& error, auto) {
                                                                  outcome = error ? error->message : "stored";
                                                              }});
        Advance(50ms);
        EXPECT_EQ(outcome, test.outcome);
        EXPECT_EQ(backend.ParticipantOf(other)["device"], Json(test.heldBy));
        EXPECT_EQ(backend.CountCalls("/logout"), 0);
        EXPECT_FALSE(SyncManager::ResourceExists(PARTICIPANT, other));
        EXPECT_FALSE(SyncManager::ResourceExists(PARTICIPANTPROGRESSRECORD, other));
    }
}

TEST_F(SyncTest, RefreshingTheStudiesGoesOnAfterAFailure) {
    // The backend does not have gone.study, and the sample is stored here with nothing but its
    // sid.
    for (const QString& sid : {QString("gone.study"), backend.sid})
        SyncManager::SerializeResource(STUDY, sid, Model::Study(sid), true, false);
    bool finished = false;
    // finished turns true only if the refresh as a whole ends without an error; the study that
    // failed is reported through the listener instead.
    Get<StudyResource>()->RefreshStudyCache({&listener, [&](const Failure& error) { finished = !error; }});
    WaitFor([&] { return finished; });

    EXPECT_EQ(listener.errors.size(), 1);
    // The study that could not be fetched keeps its stored copy. The other, bare before, now has
    // the backend's schedule of three sessions.
    EXPECT_TRUE(SyncManager::ResourceExists(STUDY, "gone.study"));
    const auto sample = SyncManager::DeserializeResource<Model::Study>(STUDY, backend.sid);
    EXPECT_TRUE(sample->IsValid().isValid);
    EXPECT_EQ(sample->DefaultSchedule()->MaxSessions(), 3);
}

} // namespace
