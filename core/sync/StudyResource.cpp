#include "core/sync/StudyResource.h"

#include "core/sync/ResourceStore.h"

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
