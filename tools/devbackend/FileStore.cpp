/*
 * Hands out signed URLs for participants' files and serves the requests that come back with them.
 * SignedUrl signs method, participant, file name and expiry; Serve checks the same values before
 * it reads or writes. Every path is built through Plain, which keeps names inside the store's
 * folder.
 */
#include "tools/devbackend/FileStore.h"

#include "platform/base/Error.h"
#include "tools/devbackend/Documents.h"
#include "tools/devbackend/Refusal.h"
#include "tools/devbackend/Router.h"

#include <QDir>
#include <QSaveFile>

using namespace std::chrono_literals;

namespace DevBackend {
namespace {

constexpr auto URL_LIFE = 1h;

const QString& Plain(const QString& name) {
    // Takes 1 to 200 characters without slash, backslash, colon or control characters, and no dot
    // at the start. So "data.json" passes, while "..", ".hidden" and "a/b" are refused.
    Require(Matches(name, R"((?!\.)[^/\\:\x00-\x1f]{1,200})"), Refusals::BadFileName);
    return name;
}

Response Store(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    // The bytes go to a temporary file that replaces the target on commit, so a failed write
    // leaves the earlier file whole.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw Error("Cannot write " + path + ": " + file.errorString());
    return {};
}

Response Fetch(const QString& path) {
    QFile file(path);
    Require(file.open(QIODevice::ReadOnly), Refusals::UnknownFile);
    return {.body = file.readAll(), .type = "application/octet-stream"};
}

} // namespace

QString FileStore::SignedUrl(const QString& method, const QString& pid, const QString& name) const {
    const qint64 expires = EpochIn(URL_LIFE);
    // All values must go in with one arg call. A space in a name is encoded as "%20", which a
    // second call in a chain would take for a placeholder.
    return QString("%1/storage/%2/%3?expires=%4&signature=%5")
        .arg(origin, QUrl::toPercentEncoding(Plain(pid), "@"), QUrl::toPercentEncoding(Plain(name)),
             QString::number(expires), signer.Sign({method, pid, name}, expires));
}

// An empty result tells Backend::Dispatch to go on to the routes; a storage path with a bad
// signature throws instead.
std::optional<Response> FileStore::Serve(const Request& request) const {
    const auto arguments = Router::Match("/storage/*/*", request.path);
    if (!arguments)
        return std::nullopt;
    const QString& pid = arguments->at(0);
    const QString& name = arguments->at(1);
    Require(signer.Accepts({request.method, pid, name}, request.query.queryItemValue("expires").toLongLong(),
                           request.query.queryItemValue("signature")),
            Refusals::BadSignature);
    // Any method but PUT reads, provided that the URL was signed for that method.
    return request.method == "PUT" ? Store(PathOf(pid, name), request.body) : Fetch(PathOf(pid, name));
}

QStringList FileStore::Names(const QString& pid) const {
    // A participant without a folder simply has no names.
    return QDir(FolderOf(pid)).entryList(QDir::Files, QDir::Name);
}

QString FileStore::PathOf(const QString& pid, const QString& name) const {
    return FolderOf(pid) + '/' + Plain(name);
}

void FileStore::RemoveAll(const QString& pid) const {
    // Removing a folder that does not exist counts as success, so this may be called for a
    // participant who never stored a file.
    if (!QDir(FolderOf(pid)).removeRecursively())
        throw Error("Cannot delete " + FolderOf(pid));
}

QString FileStore::FolderOf(const QString& pid) const {
    return folder + '/' + Plain(pid);
}

} // namespace DevBackend
