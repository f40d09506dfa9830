// The part of SyncManager that moves data files to and from their signed URLs.
#include "core/sync/LocalData.h"
#include "core/sync/SyncManager.h"
#include "core/util/LSLHelper.h"
#include "core/util/MathUtils.h"
#include "platform/storage/Files.h"

#include <QFileInfo>
#include <QScopeGuard>

namespace {

constexpr double PAUSE_AFTER_FILE = 1.0;
constexpr double PROGRESS_INTERVAL = 0.05;

void ReportFailedFile(const SyncManager::Context& context, int filesDone, const Failure& error) {
    context.onComplete(filesDone, error);
    context.onComplete(filesDone, QVException("UnknownError"));
}

bool StaysInFolder(const QString& name) {
    return !name.isEmpty() && Files::IsSafeName(name) && !name.contains(':'); // "C:x" is a path on Windows
}

/// Compared a piece at a time, since a recording may be larger than the memory that can be spared.
bool HaveSameBytes(const QString& one, const QString& other) {
    QFile a(one), b(other);
    if (!a.open(QIODevice::ReadOnly) || !b.open(QIODevice::ReadOnly))
        throw Error(Format("{0}: {1}{2}", one, a.errorString(), b.errorString()));
    if (a.size() != b.size())
        return false;
    constexpr qint64 PIECE = 1024 * 1024;
    while (!a.atEnd()) {
        if (a.read(PIECE) != b.read(PIECE))
            return false;
    }
    return a.error() == QFile::NoError && b.error() == QFile::NoError;
}

} // namespace

QString SyncManager::FileNameOf(const QString& url) {
    return QUrl::fromPercentEncoding(url.section('#', 0, 0).section('?', 0, 0).section('/', -1).toUtf8());
}

void SyncManager::InvokeParticipantS3Uploads(const Context& context, const QStringList& paths,
                                             const QStringList& urls) {
    StartRoutine(UploadParticipantFilesToS3(context, paths, urls));
}

void SyncManager::InvokeParticipantS3Downloads(const Context& context, const QStringList& urls) {
    StartRoutine(DownloadParticipantFilesFromS3(context, urls));
}

Routine SyncManager::UploadParticipantFilesToS3(Context context, QStringList paths, QStringList urls) {
    const int total = int(std::min(paths.size(), urls.size()));
    for (int i = 0; i < total; ++i) {
        context.fileListProgress = MathUtils::Ratio(i, total);
        if (const Failure error = co_await UploadFile(context, paths[i], urls[i]))
            co_return ReportFailedFile(context, i, error);
    }
    context.onComplete(total, std::nullopt);
}

Routine SyncManager::DownloadParticipantFilesFromS3(Context context, QStringList urls) {
    // A name outside the folder, or another participant's, is left on the backend. The others are fetched.
    QStringList usable, left;
    for (const QString& url : urls) {
        const QString name = FileNameOf(url);
        (StaysInFolder(name) && LSLHelper::IsFileOf(context.pid, name) ? usable : left) << url;
    }
    if (!left.isEmpty())
        Log::Warning("{0} files of {1} have names that cannot be used here, the first {2}", int(left.size()),
                     context.pid, FileNameOf(left[0]));

    const int total = int(usable.size());
    const auto kept = std::make_shared<int>(0);
    for (int i = 0; i < total; ++i) {
        context.fileListProgress = MathUtils::Ratio(i, total);
        if (const Failure error = co_await DownloadFile(context, usable[i], kept))
            co_return ReportFailedFile(context, i, error);
    }
    Failure outcome;
    if (!left.isEmpty()) {
        outcome = QVException("DownloadLeftFiles", {QString::number(left.size()), FileNameOf(left[0])});
    } else if (*kept) {
        outcome = QVException("DownloadKeptChangedFiles", {QString::number(*kept)});
    }
    context.onComplete(total, outcome);
}

RoutineOf<Failure> SyncManager::UploadFile(Context context, QString path, QString url) {
    // A dropped transfer fails, and the file stays for the next upload: no stage is sent twice.
    HttpRequest request{.method = HttpRequest::Method::Put, .url = url, .mayRepeat = false, .asGiven = true};
    if (const Failure unreadable = TryLocalData([&] { request.body = Files::Read(path); }))
        co_return unreadable;

    const HttpResponse response =
        co_await Transfer(context, QFileInfo(path).fileName(), request, S3OpDirection::Upload);
    if (!response.error.isEmpty())
        co_return QVException(response.error);

    // A file that was written to meanwhile, as a recorder's may be, stays for the next upload.
    TryLocalData([&] {
        if (Files::Read(path) == request.body)
            Files::Remove(path);
    });
    co_return std::nullopt;
}

RoutineOf<Failure> SyncManager::DownloadFile(Context context, QString url, std::shared_ptr<int> kept) {
    const QString name = FileNameOf(url);
    // The file arrives beside its place, under a name that no upload takes, and takes its place only whole.
    QString path, arriving;
    if (const Failure unusable = TryLocalData([&] {
            path = Persistence::FilePath(Persistence::USER_DIR, name);
            arriving = Persistence::FilePath(Persistence::USER_DIR, '.' + name + ".download");
            Files::MakeFolder(Persistence::DirPath(Persistence::USER_DIR));
        }))
        co_return unusable;
    // As given: a signed address is used as the backend signed it. A dropped fetch is not sent again.
    const HttpRequest request{
        .method = HttpRequest::Method::Get, .url = url, .asGiven = true, .saveTo = arriving};
    const HttpResponse response = co_await Transfer(context, name, request, S3OpDirection::Download);
    if (!response.error.isEmpty())
        co_return QVException(response.error);
    co_return TryLocalData([&] {
        auto cleanUp = qScopeGuard([&] { QFile::remove(arriving); });
        if (!Persistence::Exists(path))
            return Files::Move(arriving, path);
        // Rows written after the upload are not on the backend yet, and the next upload sends them. A copy
        // beside it would be uploaded as one more file.
        if (!HaveSameBytes(path, arriving)) {
            Log::Warning("{0} differs from the backend's copy and stays as it is.", name);
            ++*kept;
        }
    });
}

RoutineOf<HttpResponse> SyncManager::Transfer(Context context, QString fileName, HttpRequest request,
                                              S3OpDirection direction) {
    const auto exchange = http.Send(request);
    StartRoutine(TrackParticipantS3OpProgress(context, fileName, exchange, direction));
    co_await WaitUntil([&] { return exchange->isDone; });
    co_await WaitForSeconds(PAUSE_AFTER_FILE);
    co_return exchange->response;
}

Routine SyncManager::TrackParticipantS3OpProgress(Context context, QString fileName,
                                                  std::shared_ptr<const HttpExchange> request,
                                                  S3OpDirection direction) {
    while (!request->isDone) {
        const double share = direction == S3OpDirection::Upload ? request->sent : request->received;
        context.onProgress(fileName, std::max(1.0, share * 100), context.fileListProgress, std::nullopt);
        co_await WaitForSeconds(PROGRESS_INTERVAL);
    }
    context.onProgress(fileName, 100, context.fileListProgress, std::nullopt);
}
