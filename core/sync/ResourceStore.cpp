#include "core/sync/ResourceStore.h"

#include "core/catalogue/TaskConfig.h"
#include "core/model/Participant.h"
#include "core/model/ParticipantBio.h"
#include "core/model/ParticipantProgressRecord.h"
#include "core/model/Study.h"
#include "core/sync/LocalData.h"
#include "core/util/LSLHelper.h"
#include "core/util/TimeKeeper.h"
#include "platform/records/RecordJson.h"
#include "platform/storage/Files.h"

#include <QDir>
#include <QFile>

namespace {

QString Prefix(ResourceStore::Resource kind) {
    switch (kind) {
    case ResourceStore::STUDY: return "s";
    case ResourceStore::PARTICIPANT: return "p";
    case ResourceStore::PARTICIPANTBIO: return "pb";
    case ResourceStore::PARTICIPANTPROGRESSRECORD: return "pr";
    case ResourceStore::REFLECTCACHE: return "rc";
    }
    throw Error("There is no such kind of resource.");
}

bool CanBeMarked(ResourceStore::Resource kind) {
    return kind == ResourceStore::STUDY || kind == ResourceStore::PARTICIPANT;
}

/// The ids of the stored records of a kind, as their files spell them, in the order of their names.
QStringList StoredIds(ResourceStore::Resource kind) {
    const QString prefix = Prefix(kind);
    const QDir folder(Persistence::DirPath(Persistence::SYSTEM_DIR));
    QStringList ids;
    for (QString name : folder.entryList({prefix + '*'}, QDir::Files | QDir::CaseSensitive, QDir::Name)) {
        if (CanBeMarked(kind) && name.endsWith(ResourceStore::KeepSuffix))
            name.chop(QLatin1StringView(ResourceStore::KeepSuffix).size());
        // A shorter prefix also finds the files of other kinds ("p" those of "pb"): only real records count.
        if (const QString id = name.sliced(prefix.size());
            !ids.contains(id) && ResourceStore::ResourceExists(kind, id))
            ids << id;
    }
    return ids;
}

/// A log starts with a zero byte, which no encrypted file does.
bool IsLog(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(1).startsWith('\0');
}

template <typename Record>
bool Holds(const QString& path) try {
    if (!Persistence::Exists(path) || IsLog(path))
        return false;
    Persistence::Deserialize<Record>(path);
    return true;
} catch (const Error&) {
    return false;
}

/// The record of "rob@x.y" has the same file name as the progress of "ob@x.y", and that of "bob@x.y" the same
/// as their biography. Only the content tells whose file it is.
bool IsAnothersFile(ResourceStore::Resource kind, const QString& id) {
    const QString path = ResourceStore::PathFor(kind, id);
    switch (kind) {
    case ResourceStore::PARTICIPANT:
        return (id.startsWith('r') && IsLog(path)) ||
               (id.startsWith('b') && Holds<Model::ParticipantBio>(path));
    case ResourceStore::PARTICIPANTBIO:
    case ResourceStore::PARTICIPANTPROGRESSRECORD: return Holds<Model::Participant>(path);
    default: return false;
    }
}

QString PathToWrite(ResourceStore::Resource kind, const QString& id) {
    if (IsAnothersFile(kind, id))
        throw Error(Format("A file of {0} would replace one of another participant.", id));
    return ResourceStore::PathFor(kind, id);
}

/// The stored participants whose data files would carry the same prefix as those of `pid`: "a@b.cd" and
/// "a@bc.d" both write "a_bcd...". An upload of one would take the other's files.
QStringList SharingPrefix(const QString& pid) {
    const QString prefix = LSLHelper::PrefixFor(pid);
    QStringList found = StoredIds(ResourceStore::PARTICIPANT);
    found.removeIf([&](const QString& id) {
        return id.compare(pid, Qt::CaseInsensitive) == 0 ||
               LSLHelper::PrefixFor(id).compare(prefix, Qt::CaseInsensitive) != 0;
    });
    return found;
}

/// Two participants whose file names can meet must not share a device: the second could not save, or their
/// data files would go up as one's. Every name must also fit the file system.
void RequireFreeFileNames(const QString& pid) {
    QStringList rivals{'r' + pid, 'b' + pid};
    if (pid.startsWith('r') || pid.startsWith('b'))
        rivals << pid.sliced(1);
    rivals << SharingPrefix(pid);
    for (const QString& rival : rivals) {
        if (ResourceStore::ResourceExists(ResourceStore::PARTICIPANT, rival))
            throw Unstorable(Format("{0} cannot be stored while {1} is on this device.", pid, rival),
                             "ParticipantFileNamesClash", {pid, rival});
    }
    if (!LSLHelper::FitsFileNames(pid))
        throw Unstorable(Format("The file names of {0} would be too long.", pid), "ParticipantIdTooLong",
                         {pid, QString::number(LSLHelper::MAX_PARTICIPANT_ID_BYTES)});
}

/// Puts the study and the log back as they were before a download, unless dismissed. A study that was
/// there stays, in the newer form, since others may use it; the log may hold blocks never sent.
class DownloadUndo {
public:
    DownloadUndo(const QString& pid, const QString& sid)
        : pid(pid), sid(sid), hadStudy(ResourceStore::ResourceExists(ResourceStore::STUDY, sid)) {
        if (QString path; ResourceStore::ResourceExists(ResourceStore::PARTICIPANTPROGRESSRECORD, pid, &path))
            log = Files::Read(path);
    }
    DownloadUndo(const DownloadUndo&) = delete;
    DownloadUndo& operator=(const DownloadUndo&) = delete;
    ~DownloadUndo() {
        if (dismissed)
            return;
        try {
            if (!hadStudy)
                ResourceStore::DeleteResource(ResourceStore::STUDY, sid);
            if (log)
                Persistence::WriteFile(ResourceStore::PathFor(ResourceStore::PARTICIPANTPROGRESSRECORD, pid),
                                       *log);
            else
                ResourceStore::DeleteResource(ResourceStore::PARTICIPANTPROGRESSRECORD, pid);
        } catch (const Error& error) {
            Log::Warning("{0}", error.what());
        }
    }
    void Dismiss() { dismissed = true; }

private:
    QString pid, sid;
    bool hadStudy;
    std::optional<QByteArray> log;
    bool dismissed = false;
};

/// Whether the device's block was finished before the backend's. A block whose stamp cannot be read is
/// never placed before another.
bool FinishedBefore(const Model::ParticipantProgressBlockEndItem& device,
                    const Model::ParticipantProgressBlockEndItem& backend) {
    const QDateTime mine = TimeKeeper::Parse(device.completedAt);
    const QDateTime theirs = TimeKeeper::Parse(backend.completedAt);
    return mine.isValid() && theirs.isValid() && mine < theirs;
}

} // namespace

/// The backend's blocks with those of the device that the backend lacks placed among them by completion time,
/// the backend's first on equal times; each side keeps its own order. Blocks are the same when they read the
/// same on the wire: a log and an answer may hold an absent list differently.
Model::BlockEndItems ResourceStore::Merged(const Model::BlockEndItems& backend,
                                           const Model::BlockEndItems& device) {
    QList<Json> unmatched;
    for (const auto& item : backend)
        unmatched << Records::ToJson(item);
    Model::BlockEndItems deviceOnly;
    for (const auto& item : device) {
        if (const auto found = std::ranges::find(unmatched, Records::ToJson(item)); found != unmatched.end())
            unmatched.erase(found);
        else
            deviceOnly << item;
    }

    Model::BlockEndItems merged;
    auto next = deviceOnly.cbegin();
    for (const auto& item : backend) {
        for (; next != deviceOnly.cend() && FinishedBefore(*next, item); ++next)
            merged << *next;
        merged << item;
    }
    for (; next != deviceOnly.cend(); ++next)
        merged << *next;
    return merged;
}

QString ResourceStore::PathFor(Resource kind, const QString& id) {
    Files::RequireSafeName(id);
    return Persistence::FilePath(Persistence::SYSTEM_DIR, Prefix(kind) + id);
}

bool ResourceStore::ResourceExists(Resource kind, const QString& id, QString* path) {
    QString found;
    if (Files::IsSafeName(id)) {
        if (const QString plain = PathFor(kind, id); Persistence::Exists(plain) && !IsAnothersFile(kind, id))
            found = plain;
        else if (CanBeMarked(kind) && Persistence::Exists(Keep(plain)))
            found = Keep(plain);
    }
    if (path)
        *path = found;
    return !found.isEmpty();
}

bool ResourceStore::ShouldKeepResource(Resource kind, const QString& id) {
    if (!CanBeMarked(kind))
        return kind == PARTICIPANTPROGRESSRECORD;
    return Files::IsSafeName(id) && Persistence::Exists(Keep(PathFor(kind, id)));
}

bool ResourceStore::IsParticipantOnDevice(const QString& pid) {
    return ShouldKeepResource(PARTICIPANT, pid);
}

QString ResourceStore::StoredId(Resource kind, const QString& id) {
    if (ResourceExists(kind, id) || !Files::IsSafeName(id))
        return id;
    for (const QString& stored : StoredIds(kind)) {
        if (stored.compare(id, Qt::CaseInsensitive) == 0)
            return stored;
    }
    return id;
}

void ResourceStore::WriteResource(Resource kind, const QString& id, QByteArrayView content, bool keep) {
    if (id.isEmpty())
        throw Error("A record without an id cannot be stored.");
    const QString plain = PathToWrite(kind, id);
    if (!CanBeMarked(kind))
        return Persistence::WriteFile(plain, content); // it would never be found under a marked name
    Persistence::WriteFile(keep ? Keep(plain) : plain, content);
    Persistence::Delete(keep ? plain : Keep(plain));
}

void ResourceStore::DeleteResource(Resource kind, const QString& id) {
    // An interrupted rewrite can leave both the plain and the marked file.
    for (QString path; ResourceExists(kind, id, &path);)
        Persistence::Delete(path);
}

Model::BlockEndItems ResourceStore::DeserializeParticipantProgressRecord(const QString& path) {
    return Persistence::DeserializeLog<Model::ParticipantProgressBlockEndItem>(path);
}

Model::BlockEndItems ResourceStore::ProgressOf(const QString& pid) {
    const auto items = DeserializeResource<Model::BlockEndItems>(PARTICIPANTPROGRESSRECORD, pid);
    return items ? *items : Model::BlockEndItems();
}

void ResourceStore::SerializeParticipantProgressBlockEndItem(
    const QString& pid, const Model::ParticipantProgressBlockEndItem& item) {
    if (!TaskConfig::IsDemoParticipant(pid))
        Persistence::SerializeBinary(PathToWrite(PARTICIPANTPROGRESSRECORD, pid), item, false);
}

std::shared_ptr<Model::Participant> ResourceStore::SerializeParticipantDownload(const Json& answer,
                                                                                bool keep) {
    using Records::Member;
    std::shared_ptr<Model::Participant> participant;
    Model::ParticipantProgressRecord progress;
    std::shared_ptr<Model::Study> study;
    ReadAnswer([&] {
        participant = Model::Participant::ParseLoginResponse(answer);
        progress =
            Model::ParticipantProgressRecord::ParseReadResponse(Member(answer, "participantprogressrecord"));
        study = Model::Study::ParseReadResponse(Member(answer, "study"));
    });
    if (participant->pid.isEmpty() || study->sid.isEmpty())
        throw IncompleteAnswer("The download lacks its participant or its study.");
    Files::RequireSafeName(participant->pid);
    Files::RequireSafeName(study->sid);
    RequireFreeFileNames(participant->pid);

    DownloadUndo undo(participant->pid, study->sid);
    SerializeResource(STUDY, study->sid, study, true, false);
    // Blocks played here may not have reached the backend yet.
    ReplaceProgress(participant->pid, MergedProgress(participant->pid, progress.items));
    // Last: a stored participant is never downloaded again, and their next upload replaces the backend's
    // progress.
    SerializeResource(PARTICIPANT, participant->pid, participant, false, keep);
    undo.Dismiss();
    return participant;
}

Model::BlockEndItems ResourceStore::MergedProgress(const QString& pid, const Model::BlockEndItems& backend) {
    return Merged(backend, ProgressOf(pid));
}

void ResourceStore::ReplaceProgress(const QString& pid, const Model::BlockEndItems& items) {
    QByteArray log;
    for (const auto& item : items)
        log += Nrbf::ToBytes(item);
    if (log.isEmpty())
        DeleteResource(PARTICIPANTPROGRESSRECORD, pid);
    else
        WriteResource(PARTICIPANTPROGRESSRECORD, pid, log, false);
}

bool ResourceStore::IsProgressCutShort(const QString& pid) {
    QString path;
    return ResourceExists(PARTICIPANTPROGRESSRECORD, pid, &path) &&
           Persistence::IsLogCutShort<Model::ParticipantProgressBlockEndItem>(path);
}

QString ResourceStore::FileNameForProgressReportCSV(const QString& pid) {
    Files::RequireSafeName(pid);
    return Format("{0}_progressreport_{1}.csv", LSLHelper::PrefixFor(pid), TimeKeeper::FileStamp());
}

QString ResourceStore::FilePathForProgressReportCSV(const QString& pid) {
    return Persistence::FilePath(Persistence::USER_DIR, FileNameForProgressReportCSV(pid));
}
