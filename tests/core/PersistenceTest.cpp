/*
 * Checks that records survive their way to disk and back, and that damaged, cut or hostile bytes
 * are refused without loss of what was sound. Single records are replaced whole in encrypted
 * files, while logs are plain streams in which record follows record. Most tests write to the
 * fixture's one path, often with bytes spoilt on purpose, and read the file anew after each step.
 * The last two replay the fuzzing corpus and check the permissions of everything the program
 * writes.
 */
#include "core/util/Persistence.h"
#include "core/sync/Resource.h"
#include "core/util/CSV.h"
#include "platform/records/RecordJson.h"
#include "platform/storage/Preferences.h"
#include "tasks/reports/DataFile.h"
#include "tests/core/Studies.h"
#include "tests/support/FullDisk.h"
#include "tools/fuzz/Targets.h"

using namespace Model;
using namespace testing;
using Item = ParticipantProgressBlockEndItem;

namespace {

const QString corpus = SOURCE_DIR "/tools/fuzz/corpus/";

/// Runs `write` on a disk where no file can grow beyond `size` bytes.
void WithFullDisk(int size, auto write) {
    const QString error = ErrorOf([&] {
        // The limit is confined to this scope, so the check after it and the readings in the test
        // run without it.
        const FullDisk full(size);
        write();
    });
    EXPECT_NE(error, "") << "the write was cut at " << size << " bytes and did not say so";
}

} // namespace

struct Storage : Test, Sandbox {
    BlockEndItems Log() const { return Persistence::DeserializeLog<Item>(path); }

    // Members are set up after the base classes, so the Sandbox is in place before FilePath is
    // asked. The three records differ, which lets a comparison show order as well as number.
    const QString path = Persistence::FilePath("system", "file");
    const Item first = Block("Rest"), second = Block("Breathe", 1, 3, 2), third = Block("Relax");
};

TEST_F(Storage, ARecordOfAnIndependentWriterIsReadAndWrittenByteForByte) {
    const QByteArray foreign = Read(corpus + "nrbf/block-end-record.nrbf");
    const Item expected(PID, "", "Breathe", 1, 3, 2, "2024-03-05T21:07:44Z", QList<int>{1}, "");
    EXPECT_EQ(Nrbf::FromBytes<Item>(foreign), expected);
    EXPECT_EQ(Nrbf::ToBytes(expected), foreign);
    EXPECT_EQ(
        ErrorOf([&] { Nrbf::FromBytes<Participant>(foreign); }),
        "The record stream holds a Model.ParticipantProgressBlockEndItem where a Model.Participant belongs.");
}

// As the backend and the independent writer have it: an empty text, not null.
TEST_F(Storage, ABlockEndRecordWithoutReflectStoresAnEmptyText) {
    const QByteArray foreign = Read(corpus + "nrbf/block-end-record.nrbf");
    // The last argument is left out: its default has to be an empty text, because a null one is
    // stored as different bytes.
    const Item made(PID, "", "Breathe", 1, 3, 2, "2024-03-05T21:07:44Z", QList<int>{1});
    EXPECT_EQ(Nrbf::ToBytes(made), foreign);

    Item older = made;
    older.reflect = QString(); // as the program wrote it before
    const QByteArray olderBytes = Nrbf::ToBytes(older);
    // If null and empty were stored alike, the rest of the test would prove nothing, so it stops
    // here in that case.
    ASSERT_NE(olderBytes, foreign);
    // Reading turns the old null into an empty text, so writing the record again already gives the
    // present form.
    const Item read = Nrbf::FromBytes<Item>(olderBytes);
    EXPECT_FALSE(read.reflect.isNull());
    EXPECT_EQ(Nrbf::ToBytes(read), foreign) << "rewritten as it is sent";
    EXPECT_EQ(Records::ToJson(read)["reflect"], "");

    Json json = Records::ToJson(made);
    json["reflect"] = nullptr;
    EXPECT_EQ(Nrbf::ToBytes(Records::FromJson<Item>(json)), foreign);
}

TEST_F(Storage, AStudySurvivesItsEncryptedFile) {
    const auto study =
        Study::ParseReadResponse(Json::parse(Read(corpus + "answers/download.json").toStdString())["study"]);
    // 200 times ñ is 400 bytes in UTF-8, more than a single length byte can express, so the longer
    // form of the length is used as well.
    AddAssessments(*study->DefaultSchedule(), QString(200, u'ñ'), {"Rest", "Two Tap"});
    Persistence::Serialize(path, study);
    EXPECT_EQ(Records::ToJson(Persistence::Deserialize<Study>(path)), Records::ToJson(study));

    const QByteArray file = Read(path);
    Persistence::Serialize(path, study);
    // The first 16 bytes are the initialisation vector. It must be new for each write, even when
    // the record is the same, or equal files would show equal content.
    EXPECT_NE(Read(path).first(16), file.first(16));

    QProcess openssl;
    const QByteArray key = QByteArray::fromBase64(settings.Text("cryptoKey").toLatin1());
    openssl.start("openssl", {"enc", "-d", "-aes-256-cbc", "-K", key.toHex(), "-iv", file.first(16).toHex()});
    openssl.write(file.sliced(16));
    // openssl reads until its input ends; without this it would go on waiting and never finish.
    openssl.closeWriteChannel();
    ASSERT_TRUE(openssl.waitForFinished());
    // An outside program must get the plain stream from the file with nothing but the key and
    // those first 16 bytes, which ties the format to AES-256-CBC and not to our own reader.
    EXPECT_EQ(openssl.readAllStandardOutput(), Nrbf::ToBytes(study));
}

TEST_F(Storage, UnreadableEncryptedFilesAreErrors) {
    const auto read = [&] { Persistence::Deserialize<Item>(path); };
    EXPECT_THROW(read(), Error) << "missing";
    Write(path, "fifteen bytes..");
    EXPECT_EQ(ErrorOf(read), "Failed to read IV from stream.");
    Persistence::Serialize(path, std::shared_ptr<Item>());
    // A null pointer is written without content: 16 bytes of initialisation vector and one block
    // of padding.
    EXPECT_EQ(Read(path).size(), 32);
    EXPECT_THROW(read(), Error) << "no record";
    Persistence::Serialize(path, first);
    settings.Override("cryptoKey", "b3RoZXI=");
    EXPECT_THROW(read(), Error) << "another key";
}

TEST_F(Storage, AReplacementCutAtAnyByteLeavesTheOldRecord) {
    Persistence::Serialize(path, first);
    // The encrypted length depends only on the length of the content, so this one trial gives the
    // size of every later write. The loop stops one byte below it, so each write falls short.
    const int length = Persistence::Encrypt(Nrbf::ToBytes(second)).size();
    for (int cut = 0; cut < length; ++cut) {
        WithFullDisk(cut, [&] { Persistence::Serialize(path, second); });
        ASSERT_EQ(Persistence::Deserialize<Item>(path), first) << cut;
    }
    // Hidden files are listed too, so a temporary file left by any of the failed writes would be
    // seen.
    EXPECT_THAT(QDir(QFileInfo(path).path()).entryList(QDir::Files | QDir::Hidden), ElementsAre("file"));
}

TEST_F(Storage, AnAppendCutAtAnyByteLeavesEveryCompleteRecord) {
    const QByteArray complete = Nrbf::ToBytes(first), next = Nrbf::ToBytes(second);
    for (int cut = 0; cut < next.size(); ++cut) {
        // A power cut can leave the file at its new length, with zeros for what was not written.
        Write(path, complete + next.first(cut).leftJustified(next.size(), '\0'));
        // The zeros after the cut must be taken for a torn end and not for a record, nor make the
        // whole log unreadable.
        ASSERT_THAT(Log(), ElementsAre(first)) << cut;
        Write(path, complete + next.first(cut));
        ASSERT_THAT(Log(), ElementsAre(first)) << cut;
        // Appending has to clear the torn end away first; otherwise the new record would stand
        // behind half a record and could not be reached.
        Persistence::SerializeBinary(path, third, false);
        ASSERT_THAT(Log(), ElementsAre(first, third)) << cut;
    }
}

TEST_F(Storage, DamageInsideALogIsNeverTakenForATornTail) {
    const QByteArray sound = Nrbf::ToBytes(first), later = Nrbf::ToBytes(second);
    int refused = 0;
    for (int at = 0; at < sound.size(); ++at) {
        QByteArray damaged = sound + later;
        // The exclusive or with a value other than zero changes the byte at every position, so no
        // turn tests an undamaged file.
        damaged[at] = char(damaged[at] ^ 0xa5);
        Write(path, damaged);
        // Either reading throws, or it must give two records with the second intact. Silently
        // dropping the rest, as for a torn end, would fail the match.
        if (ErrorOf([&] { EXPECT_THAT(Log(), ElementsAre(_, second)) << at; }).isEmpty())
            continue; // a changed value, which the format cannot notice
        ++refused;
        // An append must refuse as well and leave the file exactly as it was: cutting at the
        // damage would destroy the sound record behind it.
        EXPECT_THROW(Persistence::SerializeBinary(path, third, false), Error) << at;
        ASSERT_EQ(Read(path), damaged) << at;
    }
    // Guards against a reader that accepts nearly everything, for which the loop above would check
    // little.
    EXPECT_GT(refused, sound.size() / 2);
}

TEST_F(Storage, ALogIsReadByPosition) {
    Persistence::SerializeBinary(path, third, false);
    // With true the file is started over, so the third record written before it is gone; with
    // false the record is appended.
    Persistence::SerializeBinary(path, first, true);
    Persistence::SerializeBinary(path, second, false);
    qint64 position = 0;
    // Each call moves position past the record it returns. At the end it gives nullopt and
    // position equals the size of the file.
    EXPECT_EQ(Persistence::DeserializeBinary<Item>(path, position), first);
    EXPECT_EQ(Persistence::DeserializeBinary<Item>(path, position), second);
    EXPECT_EQ(Persistence::DeserializeBinary<Item>(path, position), std::nullopt);
    EXPECT_EQ(position, Read(path).size());
}

TEST_F(Storage, HostileStreamsAreRefused) {
    // A stream opens with 17 bytes of header. Taking them from a sound record lets each case below
    // supply only what follows.
    const QByteArray header = Nrbf::ToBytes(first).first(17);
    const auto read = [&](const QByteArray& hex) {
        return ErrorOf([&] { Nrbf::FromBytes<Item>(header + QByteArray::fromHex(hex)); });
    };
    // The length ffffff7f is 2147483647 with its low byte first, yet no elements follow; it must
    // be checked against the bytes at hand. In the next case ffffffff is -1.
    EXPECT_TRUE(read("0f 01000000 ffffff7f 08 0b").contains("ends too early"));
    EXPECT_TRUE(read("0f 01000000 ffffffff 08 0b").contains("negative"));
    EXPECT_TRUE(read("06 01000000 ffffffff7f 0b").contains("too long"));
    EXPECT_TRUE(read("0b").contains("an object that it lacks"));
    // A hundred thousand levels would exhaust the stack of a reader that calls itself, so a limit
    // on depth has to stop it first.
    EXPECT_TRUE(read(QByteArray("11 01000000 01000000").repeated(100'000)).contains("nested too deeply"));
}

TEST_F(Storage, TheFuzzersCorpusIsReplayed) {
    const std::pair<QString, bool (*)(QByteArrayView)> targets[] = {
        {"nrbf", Fuzz::nrbf}, {"answers", Fuzz::answers}, {"csv", Fuzz::csv}, {"http", Fuzz::http}};
    for (const auto& [name, target] : targets) {
        const QStringList files = List(corpus + name);
        EXPECT_THAT(files, Not(IsEmpty()));
        // A target returns whether it accepted the bytes. The file name carries the expected
        // answer: those starting with "refused-" must give false.
        for (const QString& file : files)
            EXPECT_EQ(target(Read(corpus + name + '/' + file)), !file.startsWith("refused-")) << file;
    }
}

// Another account of the computer reads nothing of the participants': not the folder, nor a file in it.
TEST_F(Storage, TheDataFolderAndItsFilesAreTheOwnersAlone) {
    constexpr auto ByOthers = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                              QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    const QString root = Persistence::DirPath({});
    QDir().mkpath(root + "/user");
    const auto open = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                      QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                      QFileDevice::ExeOther;
    QFile::setPermissions(root, open); // as an older version left it
    QFile::setPermissions(root + "/user", open);

    // Runs on folders that already exist with wide permissions, so it has to narrow them and not
    // merely create new ones correctly.
    Resource::CreateDataDirectoriesIfNecessary();
    // From here on, each way of writing makes one file of its own, since each has to set the
    // permissions for itself.
    Persistence::Serialize(path, first);
    Persistence::SerializeBinary("system", "log", first, false);
    Preferences::SetString("k", "v");
    DataFile(Persistence::FilePath("user", "rows.csv"), "a").AppendLine("1");
    CSV::Write(Persistence::FilePath("user", "export.csv"), "a\n");
    for (const QString& made :
         {root, root + "/user", root + "/system", path, Persistence::FilePath("system", "log"),
          root + "/preferences.json", Persistence::FilePath("user", "rows.csv"),
          Persistence::FilePath("user", "export.csv")})
        EXPECT_EQ(QFile::permissions(made) & ByOthers, 0) << made.toStdString();
}
