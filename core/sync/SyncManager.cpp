/*
 * Moves a participant's data between this device and the backend. An upload runs as a chain of
 * callbacks: make sure the participant is held here, send the participant record, repair a log
 * that was cut short, then send progress, biography and file names together and upload the files
 * to the addresses that come back. A failure in a step ends the chain through the completion. A
 * download asks for signed addresses and fetches from them. Local reads and answer parsing run
 * inside TryLocalData, which turns their exceptions into failures.
 */
#include "core/sync/SyncManager.h"

#include "core/api/Participantprogressrecords.h"
#include "core/api/Participants.h"
#include "core/base/EventNotificationCenter.h"
#include "core/model/Participant.h"
#include "core/model/ParticipantBio.h"
#include "core/model/ParticipantProgressRecord.h"
#include "core/model/ParticipantUpdate.h"
#include "core/session/LocalParticipantSession.h"
#include "core/session/LockStarts.h"
#include "core/sync/Holds.h"
#include "core/sync/LocalData.h"
#include "core/util/LSLHelper.h"
#include "core/util/TimeKeeper.h"
#include "platform/base/BuildSettings.h"
#include "platform/records/RecordJson.h"

#include <QDir>
#include <QUrl>

using Model::Participant;

namespace {

// Sorted by name. The result is read from the folder on each call, so it reflects files added or
// removed since the last one.
QFileInfoList DataFilesOf(const QString& pid) {
    QFileInfoList files =
        QDir(Persistence::DirPath(Persistence::USER_DIR)).entryInfoList(QDir::Files, QDir::Name);
    files.removeIf([&](const QFileInfo& file) { return !LSLHelper::IsFileOf(pid, file.fileName()); });
    return files;
}

/// Where an address leads. Its signature, any other query item and its fragment do not change the object,
/// nor does how its path is percent-encoded.
QString Destination(const QString& url) {
    const QUrl parsed(url);
    return parsed.scheme().toLower() + "://" + parsed.host().toLower() +
           parsed.adjusted(QUrl::NormalizePathSegments).path(QUrl::FullyDecoded);
}

/// Each announced file needs an address of its own: two addresses that lead to one object, or one whose file
/// name is that of another announced file, would store one file's bytes in another's place. Names are
/// compared without regard to case, as a storage on such a file system would.
void RequireOwnAddresses(const QStringList& names, const QStringList& urls) {
    // Grows by one entry per name, so an index found here is also the index of the earlier file in
    // the names. The caller must pass at least as many addresses as names.
    QStringList destinations;
    for (int i = 0; i < names.size(); ++i) {
        const QString destination = Destination(urls[i]);
        if (const qsizetype earlier = destinations.indexOf(destination); earlier >= 0)
            throw IncompleteAnswer(
                Format("The upload address of {0} is also that of {1}", names[i], names[earlier]));
        destinations << destination;
        const QString named = SyncManager::FileNameOf(urls[i]);
        if (named == names[i])
            continue;
        // Reached only when the address does not carry the file's exact name. With "a.csv" and
        // "b.csv" announced, an address for "a.csv" that ends in "B.csv" is refused, while one
        // that ends in "c.csv" passes.
        for (int j = 0; j < names.size(); ++j) {
            if (j != i && named.compare(names[j], Qt::CaseInsensitive) == 0)
                throw IncompleteAnswer(Format("The upload address of {0} names {1}", names[i], names[j]));
        }
    }
}

/// The download's addresses. An answer without them, or one that also describes an error, could pass for a
/// participant without files.
QStringList SignedUrlsOf(const Json& answer) {
    // Checked before the addresses, so that an answer with an error and no list is reported by its
    // error. An empty list without an error passes and means that there are no files.
    for (const char* error : {"code", "message", "error"}) {
        if (answer.is_object() && answer.contains(error))
            throw IncompleteAnswer(Format("The file list came with an error, in \"{0}\".", error));
    }
    if (!Records::Member(answer, "urls").is_array())
        throw IncompleteAnswer("The file list lacks its addresses.");
    return Participant::ParseReadS3SignedUrlsResponse(answer);
}

} // namespace

QString SyncManager::SyncUser() {
    return BuildSettings::Get().Text("syncUser");
}

QString SyncManager::SyncPass() {
    return BuildSettings::Get().Text("syncPass");
}

// The session's object wins over the stored file. The result is null when neither exists, and a
// damaged file throws, so callers need to handle both.
std::shared_ptr<Participant> SyncManager::GetCurrentParticipant(const QString& pid) const {
    const auto& current = participantSession->CurrentParticipant();
    return current && current->pid == pid ? current : DeserializeResource<Participant>(PARTICIPANT, pid);
}

void SyncManager::UploadParticipant(const QString& pid, OnProgress onProgress, OnComplete onComplete) {
    UploadParticipantForRelease(pid, std::move(onProgress), std::move(onComplete), nullptr);
}

void SyncManager::UploadParticipantForRelease(const QString& pid, OnProgress onProgress,
                                              OnComplete onComplete,
                                              std::shared_ptr<Model::BlockEndItems> sent) {
    // Sent by a device that does not hold them, the log would replace another device's progress.
    if (!Holds::IsHeldHere(pid)) {
        const auto locked = [=, this](const Failure& error, auto) {
            if (error)
                return onComplete(0, error);
            // Checked again because the call below starts over from the top: if the lock succeeded
            // without the participant being held, it would lock again without end.
            if (!Holds::IsHeldHere(pid))
                return onComplete(0, QVException("ParticipantNotHeldHere", {pid}));
            UploadParticipantForRelease(pid, onProgress, onComplete, sent);
        };
        return LockWithStoredPassword(pid, {this, locked});
    }
    std::optional<Model::ParticipantUpdate> update;
    const Failure unreadable = TryLocalData([&] {
        if (const auto participant = GetCurrentParticipant(pid))
            update.emplace(*participant);
    });
    // A record that cannot be read reports its own error; only a missing one is reported as not on
    // the device.
    if (!update)
        return onComplete(0, unreadable.value_or(QVException("ParticipantNotOnDevice")));

    // Emitted after the checks above, so an upload they refuse never announces a start, and one
    // that had to lock first announces it once.
    emit OnSyncUploadStart();
    const Context context{pid, 0, std::move(onProgress), std::move(onComplete)};
    const auto restored = [this, context, sent](const Failure& error) {
        if (error)
            context.onComplete(0, error);
        else
            UploadParticipantRelatedFiles(context.pid, context, sent);
    };
    // Runs before the callback declared above it: the participant record goes first, and if it is
    // refused, neither progress nor files are sent.
    const auto updated = [=, this](const Failure& error, const Json&) {
        if (error)
            return context.onComplete(0, error);
        LockStarts::ForgetOnceSent(pid, update->lastLogoutTime); // the backend has the corrected stamp
        RestoreProgress(pid, {this, restored}); // what is sent replaces the backend's progress
    };
    papi->UpdateItem(update->pid, Records::ToJson(*update), {this, updated});
}

void SyncManager::RestoreProgress(const QString& pid, Callback<const Failure&> onComplete) {
    bool isCutShort = false;
    // The flag stays false when the check itself fails, so this exit covers two cases: a whole
    // log, which passes on no failure, and an unreadable one, which passes on its error.
    if (const Failure unreadable = TryLocalData([&] { isCutShort = IsProgressCutShort(pid); }); !isCutShort)
        return onComplete(unreadable);

    const auto answered = [=](const Failure& error, const Json& answer) {
        const auto keepTheLonger = [&] {
            const auto uploaded = Model::ParticipantProgressRecord::ParseReadResponse(answer).items;
            // With 5 blocks on the backend and 3 readable here, the log is replaced by the 5. With
            // equal counts or more blocks here, the device's log stays.
            if (uploaded.size() > ProgressOf(pid).size())
                ReplaceProgress(pid, uploaded);
        };
        onComplete(error ? error : TryLocalData(keepTheLonger));
    };
    prapi->Read(pid, {this, answered});
}

void SyncManager::UploadParticipantRelatedFiles(const QString& pid, const Context& context,
                                                std::shared_ptr<Model::BlockEndItems> sent) {
    LSLHelper::syncAt() = TimeKeeper::FileStamp();

    Model::ParticipantProgressRecord progress{.pid = pid};
    Json bio = Json::object();
    const Failure unreadable = TryLocalData([&] {
        // What the backend had at the last lock is sent too: each block once, among the device's own.
        progress.items = ProgressOf(pid);
        // If the hold has blocks A and B and the log has B and C, with A finished first, the merge
        // gives A, B, C and the log is rewritten. Comparing the wire form avoids a rewrite when
        // nothing would be sent differently.
        if (const Model::BlockEndItems merged = Merged(Holds::Of(pid).backend, progress.items);
            Records::ToJson(merged) != Records::ToJson(progress.items)) {
            ReplaceProgress(pid, merged);
            progress.items = ProgressOf(pid); // as stored, which is what a release compares with
        }
        if (const auto stored = DeserializeResource<Model::ParticipantBio>(PARTICIPANTBIO, pid))
            bio = Records::ToJson(*stored);
    });
    if (unreadable)
        return context.onComplete(0, unreadable);
    // Filled before the request goes out, so it is set even if the upload then fails. It matters
    // to a caller only once the upload has succeeded.
    if (sent)
        *sent = progress.items;

    // Both lists grow together, and the addresses are matched to them by position: entry i of each
    // belongs to the same file.
    QStringList paths, names;
    for (const QFileInfo& file : DataFilesOf(pid)) {
        paths << file.filePath();
        names << LSLHelper::SentNameOf(pid, file.fileName(), file.lastModified());
    }

    const auto saved = [this, context, paths, names](Failure error, const Json& answer) {
        QStringList urls;
        if (!error) {
            error = TryLocalData([&] {
                urls = ReadAnswer([&] { return Participant::ParseSaveParticipantStateResponse(answer); });
                // Every file needs an address before the first upload starts; extra ones are
                // accepted. This check also keeps the lookup by index in the next one within
                // range.
                if (urls.size() < paths.size())
                    throw IncompleteAnswer(
                        Format("{0} upload addresses for {1} files", int(urls.size()), int(paths.size())));
                RequireOwnAddresses(names, urls.mid(0, names.size())); // addresses beyond the files go unused
            });
        }
        if (error)
            return context.onComplete(0, error);
        // The biography went with the request just answered, so its file can go before the data
        // files are uploaded. A failure to delete it is ignored and does not stop them.
        TryLocalData([&] { DeleteResource(PARTICIPANTBIO, context.pid); }); // at worst it is sent again
        InvokeParticipantS3Uploads(context, paths, urls);
    };
    papi->SaveParticipantState(pid, Records::ToJson(progress), bio, names, {this, saved});
}

// Tells whether anything on the device is still unsent. A block finished after the upload makes
// the log differ from what was sent, and a biography or data file still present also gives false.
// Reading a damaged log throws.
bool SyncManager::HoldsOnlyWhatWasSent(const QString& pid, const Model::BlockEndItems& sent) {
    return Records::ToJson(ProgressOf(pid)) == Records::ToJson(sent) &&
           !ResourceExists(PARTICIPANTBIO, pid) && DataFilesOf(pid).isEmpty();
}

void SyncManager::DownloadParticipantS3Files(const QString& pid, OnProgress onProgress,
                                             OnComplete onComplete) {
    const Context context{pid, 0, std::move(onProgress), std::move(onComplete)};
    const auto answered = [this, context](Failure error, const Json& answer) {
        QStringList urls;
        // An answer that is refused ends here with its error, so the downloads start only from a
        // list that was read in full. That list may be empty.
        if (!error)
            error = TryLocalData([&] { urls = ReadAnswer([&] { return SignedUrlsOf(answer); }); });
        if (error)
            return context.onComplete(0, error);
        InvokeParticipantS3Downloads(context, urls);
    };
    papi->ReadS3SignedUrls(pid, {this, answered});
}
