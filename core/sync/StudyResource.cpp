/*
 * Keeps the stored study files in step with the backend and removes those no longer referred to. A
 * download is parsed and checked first and only then written over the stored file, so a failed
 * read leaves the old one in place. A refresh chains such downloads over the stored ids. Which
 * studies are in use is read from file names alone, without opening a record.
 */
#include "core/sync/StudyResource.h"

#include "core/api/Studies.h"
#include "core/base/EventNotificationCenter.h"
#include "core/model/Study.h"
#include "core/session/Session.h"
#include "core/sync/LocalData.h"
#include "core/sync/SyncManager.h"

#include <QDir>
#include <QRegularExpression>

namespace {

QStringList SystemFiles(const QString& pattern) {
    return QDir(Persistence::DirPath(Persistence::SYSTEM_DIR))
        .entryList({pattern}, QDir::Files | QDir::CaseSensitive, QDir::Name);
}

} // namespace

QString StudyResource::PathFor(const QString& sid) {
    return ResourceStore::PathFor(ResourceStore::STUDY, sid);
}

QStringList StudyResource::StoredIds() {
    QStringList ids = SystemFiles("s*.*");
    for (QString& id : ids)
        id.remove(0, 1);
    return ids;
}

void StudyResource::DeleteOrphans() {
    static const QRegularExpression participantFile("^p.*?@(?<study>[^_]*)(_keep)?",
                                                    QRegularExpression::CaseInsensitiveOption);
    QStringList orphans = StoredIds();
    for (const QString& name : SystemFiles("p*.*"))
        orphans.removeAll(participantFile.match(name).captured("study"));
    for (const QString& sid : orphans) {
        Log::Info("Deleting study {0}", sid);
        Persistence::Delete(Persistence::SYSTEM_DIR, RESOURCE_FILENAME_PREFIX + sid);
    }
}

void StudyResource::Download(const QString& sid, OnStudy completion) {
    const auto answered = [completion](Failure error, const Json& answer) {
        std::shared_ptr<Model::Study> study;
        if (!error)
            error = TryLocalData([&] { study = Model::Study::ParseReadResponse(answer); });
        if (study && study->sid.isEmpty())
            error = QVException("UnknownError");
        // Posted before the completion runs, so listeners hear of the failure first.
        if (error)
            SessionService<EventNotificationCenter>()->Notify(SyncManager::SyncExceptionNotification, *error);
        completion(error, error ? nullptr : study);
    };
    SessionService<API::Studies>()->Read(sid, {this, answered});
}

void StudyResource::DownloadAndSerialize(const QString& sid, OnStudy completion) {
    const auto downloaded = [sid, completion](const Failure& error, std::shared_ptr<Model::Study> study) {
        const auto store = [&] {
            ResourceStore::SerializeResource(ResourceStore::STUDY, sid, study, true, false);
        };
        // The store step runs only after a download without error, so the study is not null there.
        // When the write fails, the completion gets both the error and the study.
        completion(error ? error : TryLocalData(store), study);
    };
    Download(sid, {this, downloaded});
}

void StudyResource::RefreshStudyCache(Callback<const Failure&> completion) {
    RefreshEach(StoredIds(), std::move(completion));
}

void StudyResource::RefreshEach(QStringList sids, Callback<const Failure&> completion) {
    if (sids.isEmpty())
        return completion(std::nullopt);
    const QString sid = sids.takeFirst();
    // The remaining ids are captured by value, and the next download starts only when this one has
    // answered. The result is ignored, so one failure does not stop the rest and the final
    // completion reports none.
    DownloadAndSerialize(sid, {this, [=, this](auto&&...) { RefreshEach(sids, completion); }});
}
