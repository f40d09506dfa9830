#pragma once

#include "core/model/ParticipantProgressBlockEndItem.h"
#include "core/util/Persistence.h"
#include "platform/base/Json.h"

namespace Model {
struct Participant;
}

/// The records kept in the "system" folder, one file each, named by kind and id. `SyncManager` offers these
/// operations under its own name; they need no scene. An id that would leave the folder is never found, and
/// cannot be written. A damaged file throws `Error` and is left as it is.
class ResourceStore {
public:
    enum class Resource { STUDY, PARTICIPANT, PARTICIPANTBIO, PARTICIPANTPROGRESSRECORD, REFLECTCACHE };
    using enum Resource;

    /// Marks a participant whom a researcher placed on this device.
    static constexpr auto KeepSuffix = "_keep";

    static QString PathFor(Resource kind, const QString& id);
    static QString Keep(const QString& path) { return path + KeepSuffix; }

    /// `path` gets the file found, plain or marked, and is emptied when there is none.
    static bool ResourceExists(Resource kind, const QString& id, QString* path = nullptr);
    /// Whether a rewrite must keep the mark.
    static bool ShouldKeepResource(Resource kind, const QString& id);
    static bool IsParticipantOnDevice(const QString& pid);
    /// The id under which a record of `id` is stored, letter case aside; `id` itself when there is none.
    static QString StoredId(Resource kind, const QString& id);

    /// Null when there is no such resource. `T` is the kind's record; for progress, `Model::BlockEndItems`.
    template <typename T>
    static std::shared_ptr<T> DeserializeResource(Resource kind, const QString& id) {
        QString path;
        if (!ResourceExists(kind, id, &path))
            return nullptr;
        if constexpr (std::is_same_v<T, Model::BlockEndItems>)
            return std::make_shared<T>(DeserializeParticipantProgressRecord(path));
        else
            return Persistence::Deserialize<std::shared_ptr<T>>(path);
    }

    /// Without `overwrite`, a stored record wins. `record` is a record or a `std::shared_ptr` of one.
    template <typename T>
    static void SerializeResource(Resource kind, const QString& id, const T& record, bool overwrite,
                                  bool keep) {
        if (overwrite || !ResourceExists(kind, id))
            WriteResource(kind, id, Persistence::Encrypt(Nrbf::ToBytes(record)), keep);
    }

    static void DeleteResource(Resource kind, const QString& id);

    static Model::BlockEndItems DeserializeParticipantProgressRecord(const QString& path);
    /// The participant's finished blocks; none when there is no log.
    static Model::BlockEndItems ProgressOf(const QString& pid);
    static void ReplaceProgress(const QString& pid, const Model::BlockEndItems& items);
    /// The log is empty or ends within a record, so records may be missing from it.
    static bool IsProgressCutShort(const QString& pid);
    /// Appends to the participant's log. Does nothing for the demo participant.
    static void SerializeParticipantProgressBlockEndItem(const QString& pid,
                                                         const Model::ParticipantProgressBlockEndItem& item);

    /// Stores the participant (unless one is stored), study and progress of a login or download answer.
    /// The device's log keeps the blocks that the answer lacks. Writes nothing when the answer cannot be
    /// read or lacks a usable id; an answer without its participant or study throws `IncompleteAnswer`, and
    /// a participant whose file names would clash with another's here, or be too long, `Unstorable`. When a
    /// write fails, the study and the log are put back as they were.
    static std::shared_ptr<Model::Participant> SerializeParticipantDownload(const Json& answer, bool keep);
    /// The backend's blocks with those of the device's log that the backend lacks, each block once.
    static Model::BlockEndItems Merged(const Model::BlockEndItems& backend,
                                       const Model::BlockEndItems& device);
    /// The log that a download whose answer holds `backend` stores for the participant.
    static Model::BlockEndItems MergedProgress(const QString& pid, const Model::BlockEndItems& backend);

    static QString FileNameForProgressReportCSV(const QString& pid);
    static QString FilePathForProgressReportCSV(const QString& pid);

private:
    static void WriteResource(Resource kind, const QString& id, QByteArrayView content, bool keep);
};
