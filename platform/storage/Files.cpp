/*
 * Reads, writes, moves and creates whole files and folders, turning each reported failure into an
 * exception. Check does this for QFile calls, while the filesystem calls carry their own error
 * codes. Replace and Append share WriteDurably, which writes and then flushes to the disk; Replace
 * goes on to Move, which renames and syncs the folder. No state is kept between calls.
 */
#include "platform/storage/Files.h"

#include "platform/base/Error.h"
#include "platform/base/Format.h"

#include <QDir>
#include <QScopeGuard>
#include <filesystem>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

UnwritableFolder::UnwritableFolder(const QString& folder, const QString& reason)
    : Error(Format("Nothing can be written in the folder {0}: {1}", folder, reason)), folder(folder),
      reason(reason) {}

namespace Files {
namespace {

// Reads the file's latest error, so it must directly follow the operation that it judges.
void Check(bool succeeded, const QFile& file) {
    if (!succeeded)
        throw Error(Format("{0}: {1}", file.fileName(), file.errorString()));
}

bool SyncFile(int handle) {
#ifdef Q_OS_WIN
    return _commit(handle) == 0;
#else
    return fsync(handle) == 0;
#endif
}

/// Makes a new or changed name durable, where the file system allows it.
void SyncFolderOf([[maybe_unused]] const QString& path) {
#ifndef Q_OS_WIN
    // Best effort: neither a folder that cannot be opened nor a failing fsync is reported, since
    // the file's own bytes have been synced separately.
    if (const int folder = open(QFile::encodeName(QFileInfo(path).path()).constData(), O_RDONLY);
        folder >= 0) {
        fsync(folder);
        close(folder);
    }
#endif
}

void WriteDurably(const QString& path, QIODevice::OpenMode mode, QByteArrayView bytes) {
    QFile file(path);
    Check(file.open(mode | QIODevice::Unbuffered, PRIVATE_FILE), file);
    // A short write counts as a failure: 60 of 100 bytes written throws. Empty input skips the
    // write, as its data pointer may be null.
    Check(bytes.isEmpty() || file.write(bytes.data(), bytes.size()) == bytes.size(), file);
    Flush(file);
}

} // namespace

bool IsSafeName(const QString& name) {
    // Both separators are refused on every platform, so a name accepted on one system does not
    // become a path on another.
    const auto isUnsafe = [](QChar c) {
        return c == '/' || c == '\\' || c.category() == QChar::Other_Control;
    };
    return name != "." && name != ".." && std::none_of(name.begin(), name.end(), isUnsafe);
}

void RequireSafeName(const QString& name) {
    if (!IsSafeName(name))
        throw Error("An id or file name must not hold a path or a control character.");
}

QByteArray Read(const QString& path, qint64 position) {
    QFile file(path);
    Check(file.open(QIODevice::ReadOnly) && file.seek(position), file);
    QByteArray bytes = file.readAll();
    // readAll has no failure result of its own and may return only part of the file, so the error
    // state is asked afterwards.
    Check(file.error() == QFile::NoError, file);
    return bytes;
}

QString ReadText(const QString& path) {
    const QByteArray bytes = Read(path);
    // The mark is three bytes long: EF BB BF 61 is read as "a".
    return QString::fromUtf8(QByteArrayView(bytes).sliced(bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0));
}

void Replace(const QString& path, QByteArrayView bytes) {
    const QFileInfo target(path);
    // In the same folder as the target, so that the rename stays within one file system. For
    // "data/a.json" this is "data/.a.json.part".
    const QString unfinished = target.dir().filePath('.' + target.fileName() + ".part");
    // Set before the write, so that a failure in writing or moving removes the partial file. It is
    // dismissed once the move has succeeded and the name is gone.
    auto cleanUp = qScopeGuard([&] { QFile::remove(unfinished); });
    WriteDurably(unfinished, QIODevice::WriteOnly, bytes);
    Move(unfinished, path);
    cleanUp.dismiss();
}

void Append(const QString& path, QByteArrayView bytes) {
    // Must be asked before the write, which creates the file. Only a new name needs its folder
    // synced; an append to an existing file changes no folder entry.
    const bool isNew = !QFile::exists(path);
    WriteDurably(path, QIODevice::Append, bytes);
    if (isNew)
        SyncFolderOf(path);
}

void Truncate(const QString& path, qint64 size) {
    QFile file(path);
    Check(file.resize(size), file);
}

void OpenNew(QFile& file) {
    Check(file.open(QIODevice::WriteOnly | QIODevice::Truncate, PRIVATE_FILE), file);
}

void Flush(QFile& file) {
    // Two stages in this order: flush hands Qt's buffer to the system, and the sync sends the
    // system's copy to the disk. Syncing first would miss what Qt still held.
    if (!file.flush() || !SyncFile(file.handle()))
        throw Error(Format("{0}: {1}", file.fileName(), qt_error_string()));
}

void Remove(const QString& path) {
    // A folder at this path is left alone, as is a missing file.
    if (QFile file(path); QFileInfo(path).isFile())
        Check(file.remove(), file);
}

void Move(const QString& from, const QString& to) {
    std::error_code error;
    // Unlike QFile::rename, this replaces an existing target, which Replace depends on.
    std::filesystem::rename(from.toStdU16String(), to.toStdU16String(), error);
    if (error)
        throw Error(Format("{0}: {1}", to, error.message().c_str()));
    SyncFolderOf(to);
}

void RequireWritableFolder(const QString& path) {
    const std::filesystem::path folder(path.toStdU16String());
    std::error_code error, ignored;
    std::filesystem::create_directories(folder, error);
    // Catches a path that exists but is no folder, for which no error may have been set so far.
    if (!error && !std::filesystem::is_directory(folder, ignored))
        error = std::make_error_code(std::errc::not_a_directory);
    if (!error) // made private, as `MakeFolder` would make it, and never opened further
        std::filesystem::permissions(folder,
                                     std::filesystem::perms::group_all | std::filesystem::perms::others_all,
                                     std::filesystem::perm_options::remove, error);
    if (error)
        throw UnwritableFolder(path, QString::fromLocal8Bit(error.message()));
    // An empty file, named as an unfinished one is, which nothing reads. A full disk still takes it: what
    // cannot be saved there is told when it happens.
    QFile probe(QDir(path).filePath(".writable"));
    // Permission bits alone do not settle whether a file can be made, as on a read-only volume, so
    // one is really created and then removed.
    if (!probe.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw UnwritableFolder(path, probe.errorString());
    probe.remove();
}

void MakeFolder(const QString& path) {
    const QFileInfo folder(path);
    if (folder.isDir())
        return;
    // Parents are made first, each with private permissions: for "a/b/c" with only "a" present,
    // "b" is made and then "c". The recursion ends at an existing folder, or at a root, which is
    // its own parent.
    if (const QString parent = folder.absolutePath(); parent != folder.absoluteFilePath())
        MakeFolder(parent);
    // When mkdir fails because another process made the folder in the meantime, the second test
    // accepts it.
    if (!QDir().mkdir(folder.absoluteFilePath(), PRIVATE_FOLDER) && !QFileInfo(path).isDir())
        throw Error(Format("The folder {0} could not be created.", path));
}

} // namespace Files
