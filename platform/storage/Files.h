#pragma once

#include "platform/base/Error.h"

#include <QByteArray>
#include <QFile>
#include <QString>

/// A folder in which no file can be made: `reason` is the system's.
class UnwritableFolder : public Error {
public:
    UnwritableFolder(const QString& folder, const QString& reason);

    QString folder;
    QString reason;
};

/// Whole-file operations. Each failure throws `Error` with the path and the system's reason.
/// What they make is private: folders and files that only their owner can read.
namespace Files {

inline constexpr QFileDevice::Permissions PRIVATE_FILE = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
inline constexpr QFileDevice::Permissions PRIVATE_FOLDER = PRIVATE_FILE | QFileDevice::ExeOwner;

/// A name that stays inside its folder: no separator, no control character, and neither "." nor "..".
bool IsSafeName(const QString& name);
void RequireSafeName(const QString& name);

/// The bytes from `position` to the end.
QByteArray Read(const QString& path, qint64 position = 0);
/// The file as UTF-8 text, without any byte-order mark.
QString ReadText(const QString& path);

/// Writes beside the file, flushes and renames, so that a crash leaves the old content or the new.
/// The unfinished file's name starts with a point.
void Replace(const QString& path, QByteArrayView bytes);
/// Creates the file when it is missing. The bytes are on the disk when this returns.
void Append(const QString& path, QByteArrayView bytes);
void Truncate(const QString& path, qint64 size);
/// Opens the file for writing, empty, and creates it private when it is missing.
void OpenNew(QFile& file);
/// What was written to the file is on the disk when this returns.
void Flush(QFile& file);

/// Does nothing when there is no such file.
void Remove(const QString& path);
/// Replaces any file at `to`.
void Move(const QString& from, const QString& to);
void MakeFolder(const QString& path);
/// Makes the folder when it is missing, private also when it was there, and proves that a file can be made in
/// it: throws `UnwritableFolder`. Writes nothing into the file, so a full disk passes.
void RequireWritableFolder(const QString& path);

} // namespace Files
