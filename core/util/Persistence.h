#pragma once

#include "platform/records/Nrbf.h"

#include <functional>

/// Records in the app's private folder: encrypted files of one record, and plain logs of many.
/// `T` is a record or a `std::shared_ptr` of one. Failures throw `Error`; a failed write loses nothing.
namespace Persistence {

inline constexpr auto USER_DIR = "user";     ///< task data, exports and downloads
inline constexpr auto SYSTEM_DIR = "system"; ///< resource files and caches

QString DirPath(const QString& dir);
/// Fails for a name that would leave the folder.
QString FilePath(const QString& dir, const QString& fileName);

bool Exists(const QString& path);
bool Exists(const QString& dir, const QString& fileName);
/// Does nothing when there is no such file.
void Delete(const QString& path);
void Delete(const QString& dir, const QString& fileName);

QString ReadTextFile(const QString& dir, const QString& fileName);
/// A text that is shipped with the app, by its path under assets/ without the extension.
QString LoadTextFromResource(const QString& resourcePath);

/// The content of an encrypted file: a fresh initialisation vector, then AES-256 ciphertext.
QByteArray Encrypt(QByteArrayView plain);
QByteArray Decrypt(QByteArrayView content);

/// Replaces the file in one step, and makes its folder if need be.
void WriteFile(const QString& path, QByteArrayView content);

namespace Detail {
void ReadEncrypted(const QString& path, Records::Slot record);
bool ReadAt(const QString& path, qint64& position, Records::Slot record);
/// Calls `readOne` with the rest of the log for each record. Returns where the complete records end.
qint64 ScanLog(const QString& path, const std::function<qsizetype(QByteArrayView)>& readOne);
void Append(const QString& path, QByteArrayView record,
            const std::function<qsizetype(QByteArrayView)>& readOne);
bool IsCutShort(const QString& path, const std::function<qsizetype(QByteArrayView)>& readOne);

template <typename T>
qsizetype Skip(QByteArrayView rest) {
    T record{};
    return Nrbf::Read(rest, Records::SlotOf(record));
}
} // namespace Detail

template <typename T>
void Serialize(const QString& path, const T& record) {
    WriteFile(path, Encrypt(Nrbf::ToBytes(record)));
}

template <typename T>
T Deserialize(const QString& path) {
    T record{};
    Detail::ReadEncrypted(path, Records::SlotOf(record));
    return record;
}

/// Starts a log anew, or appends to it after cutting off what an interrupted append left.
/// A log that is damaged in any other way is an error, and stays as it is.
template <typename T>
void SerializeBinary(const QString& path, const T& record, bool overwrite) {
    if (overwrite)
        return WriteFile(path, Nrbf::ToBytes(record));
    Detail::Append(path, Nrbf::ToBytes(record), Detail::Skip<T>);
}

/// Whether a log is empty or ends within a record.
template <typename T>
bool IsLogCutShort(const QString& path) {
    return Detail::IsCutShort(path, Detail::Skip<T>);
}

/// The record that starts at `position`, which moves behind it. Nothing once no complete record is left.
/// To read a whole log, use `DeserializeLog`.
template <typename T>
std::optional<T> DeserializeBinary(const QString& path, qint64& position) {
    T record{};
    if (!Detail::ReadAt(path, position, Records::SlotOf(record)))
        return std::nullopt;
    return record;
}

/// Every complete record of a log, in one pass.
template <typename T>
QList<T> DeserializeLog(const QString& path) {
    QList<T> records;
    Detail::ScanLog(path, [&](QByteArrayView rest) {
        T record{};
        const qsizetype length = Nrbf::Read(rest, Records::SlotOf(record));
        records.append(std::move(record));
        return length;
    });
    return records;
}

template <typename T>
void Serialize(const QString& dir, const QString& fileName, const T& record) {
    Serialize(FilePath(dir, fileName), record);
}

template <typename T>
T Deserialize(const QString& dir, const QString& fileName) {
    return Deserialize<T>(FilePath(dir, fileName));
}

template <typename T>
void SerializeBinary(const QString& dir, const QString& fileName, const T& record, bool overwrite) {
    SerializeBinary(FilePath(dir, fileName), record, overwrite);
}

template <typename T>
std::optional<T> DeserializeBinary(const QString& dir, const QString& fileName, qint64& position) {
    return DeserializeBinary<T>(FilePath(dir, fileName), position);
}

} // namespace Persistence
