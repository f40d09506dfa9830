/*
 * Keeps records on disk in two forms: files holding one encrypted record, replaced whole, and
 * plain logs that grow by appending. The templates in the header turn records into bytes and pass
 * a `readOne` callback down here, so the scanning code needs no record type. Reading, checking and
 * appending to a log share one rule: an incomplete record at the end marks the end of the log,
 * while other damage is an error.
 */
#include "core/util/Persistence.h"

#include "platform/base/BuildSettings.h"
#include "platform/base/Format.h"
#include "platform/crypto/Ciphers.h"
#include "platform/device/Device.h"
#include "platform/media/Assets.h"
#include "platform/storage/Files.h"

#include <QFileInfo>

namespace Persistence {
namespace {

// In bits, whereas `ivSize` is in bytes.
constexpr int keySize = 256;
constexpr int ivSize = 16;

QByteArray Key() {
    const QByteArray decoded = QByteArray::fromBase64(BuildSettings::Get().Text("cryptoKey").toLatin1());
    // Fits the decoded key to exactly 32 bytes: a shorter one is filled up with zero bytes, a
    // longer one is cut. Changing this fit would make files already written unreadable.
    return decoded.leftJustified(keySize / 8, '\0', true);
}

/// The length of the record at the start of `rest`; 0 when only the tail of an interrupted append is left.
qsizetype ReadUnlessTorn(QByteArrayView rest, const std::function<qsizetype(QByteArrayView)>& readOne) {
    try {
        return rest.isEmpty() ? 0 : readOne(rest);
    } catch (const Error&) {
        // Only a stream that breaks off counts as the end. Rethrowing the rest keeps `Append` from
        // truncating a log at a damaged record with good ones behind it.
        if (Nrbf::IsTornStream(rest))
            return 0;
        throw;
    }
}

} // namespace

QString DirPath(const QString& dir) {
    const QString root = Device::Get().DataFolder();
    return dir.isEmpty() ? root : root + '/' + dir;
}

QString FilePath(const QString& dir, const QString& fileName) {
    Files::RequireSafeName(fileName);
    return DirPath(dir) + '/' + fileName;
}

bool Exists(const QString& path) {
    return QFileInfo(path).isFile();
}

bool Exists(const QString& dir, const QString& fileName) {
    // The name is tested first because `FilePath` throws for an unsafe one; here that simply means
    // "no such file".
    return Files::IsSafeName(fileName) && Exists(FilePath(dir, fileName));
}

void Delete(const QString& path) {
    Files::Remove(path);
}

void Delete(const QString& dir, const QString& fileName) {
    if (Files::IsSafeName(fileName))
        Delete(FilePath(dir, fileName));
}

QString ReadTextFile(const QString& dir, const QString& fileName) {
    return Files::ReadText(FilePath(dir, fileName));
}

QString LoadTextFromResource(const QString& resourcePath) {
    const QString file = Assets::FileName(resourcePath);
    if (file.isEmpty())
        throw Error(Format("There is no resource \"{0}\".", resourcePath));
    return Files::ReadText(file);
}

QByteArray Encrypt(QByteArrayView plain) {
    const QByteArray iv = Ciphers::RandomNonZeroBytes(ivSize);
    // The vector goes in front in the clear, since `Decrypt` needs the same 16 bytes to start.
    return iv + Ciphers::Encrypt(Ciphers::Algorithm::Aes256, Key(), iv, plain);
}

QByteArray Decrypt(QByteArrayView content) {
    if (content.size() < ivSize)
        throw Error("Failed to read IV from stream.");
    return Ciphers::Decrypt(Ciphers::Algorithm::Aes256, Key(), content.first(ivSize), content.sliced(ivSize));
}

void WriteFile(const QString& path, QByteArrayView content) {
    Files::MakeFolder(QFileInfo(path).path());
    Files::Replace(path, content);
}

void Detail::ReadEncrypted(const QString& path, Records::Slot record) {
    Nrbf::Read(Decrypt(Files::Read(path)), record);
}

bool Detail::ReadAt(const QString& path, qint64& position, Records::Slot record) {
    const qsizetype length = ReadUnlessTorn(Files::Read(path, position),
                                            [&](QByteArrayView rest) { return Nrbf::Read(rest, record); });
    // At the end or at a torn record `length` is 0, so the position stays put and a later call can
    // try again from there.
    position += length;
    return length > 0;
}

qint64 Detail::ScanLog(const QString& path, const std::function<qsizetype(QByteArrayView)>& readOne) {
    const QByteArray log = Files::Read(path);
    qint64 position = 0;
    // Stops at the first 0. In a log of 250 bytes with records of 120 and 100, the position goes
    // 0, 120, 220, and the torn 30 bytes are left out.
    while (const qsizetype length = ReadUnlessTorn(QByteArrayView(log).sliced(position), readOne))
        position += length;
    return position;
}

bool Detail::IsCutShort(const QString& path, const std::function<qsizetype(QByteArrayView)>& readOne) {
    const qint64 end = ScanLog(path, readOne);
    // The first test is for an empty log, where the end equals the size and the second test would
    // not hold.
    return end == 0 || end < QFileInfo(path).size();
}

// Scans the whole log before each append, so the cost grows with its length. A torn tail has to go
// first, or the new record would sit behind bytes that no scan gets past.
void Detail::Append(const QString& path, QByteArrayView record,
                    const std::function<qsizetype(QByteArrayView)>& readOne) {
    if (!Exists(path))
        Files::MakeFolder(QFileInfo(path).path());
    else if (const qint64 end = ScanLog(path, readOne); end < QFileInfo(path).size())
        Files::Truncate(path, end);
    Files::Append(path, record);
}

} // namespace Persistence
