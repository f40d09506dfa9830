#pragma once

#include "core/api/APIDelegate.h"
#include "core/base/APIBehaviour.h"
#include "core/sync/ResourceStore.h"
#include "platform/net/Http.h"

/// Keeps the device's records and data files in step with the backend. A transfer goes on when the owner of
/// its callbacks has gone. Nothing is retried.
class SyncManager : public APIBehaviour, public ResourceStore {
    Q_OBJECT
    QML_ELEMENT
public:
    /// Posted with a `QVException`.
    static constexpr auto SyncExceptionNotification = "SyncExceptionNotification";

    /// The file's name, its percentage, and the percentage of the files before it.
    using OnProgress = Callback<const QString&, double, double, const Failure&>;
    /// The number of files done. A failed file is reported twice: with its error, then with "UnknownError".
    using OnComplete = Callback<int, const Failure&>;
    using OnParticipant = Callback<const Failure&, std::shared_ptr<Model::Participant>>;

    struct ParticipantS3OperationContext {
        QString pid;
        double fileListProgress = 0;
        OnProgress onProgress;
        OnComplete onComplete;
    };
    using Context = ParticipantS3OperationContext;
    enum class S3OpDirection { Upload, Download };

    /// The shared sync account's name and password, enciphered.
    static QString SyncUser();
    static QString SyncPass();

    /// Sends the record, then the progress and the biography, then each data file. The biography and each
    /// data file leave the device once the backend has them; the record and the progress stay.
    void UploadParticipant(const QString& pid, OnProgress onProgress, OnComplete onComplete);
    /// When the participant's log has been cut short and the backend holds more, takes the backend's.
    /// Otherwise it completes at once.
    void RestoreProgress(const QString& pid, Callback<const Failure&> onComplete);
    /// Locks the participant to this device and stores them. One stored already is only locked again, and
    /// their stored record is kept. An answer that cannot be stored lets go of them on the backend again.
    void DownloadParticipant(const QString& pid, bool keep, OnParticipant onComplete);
    /// Fetches the participant's data files into the "user" folder. A file whose name is another
    /// participant's or leads out of the folder is left on the backend, and the download then ends with
    /// "DownloadLeftFiles", their number and the first one's name. A local file that differs from the
    /// backend's copy is left as it is, and the download then ends with "DownloadKeptChangedFiles" and their
    /// number. A file list without its addresses, or with an error, is an "IncompleteAnswer".
    void DownloadParticipantS3Files(const QString& pid, OnProgress onProgress, OnComplete onComplete);
    /// Releases the participant from this device, on the backend.
    void LogoutParticipant(const QString& pid, Callback<const Failure&> onComplete);
    /// Moves the participant off this device: makes sure that the backend holds them for it, uploads them,
    /// and when nothing of theirs has come meanwhile, lets go of them on the backend and deletes them here. A
    /// release that stops short of that, however it stops, locks them to this device on the backend again;
    /// when that fails too it ends with "ReleaseLeftUnlocked". It goes on after `listener` has gone, and a
    /// failure then waits for `TakeUntoldReleases`.
    void ReleaseParticipant(const QString& pid, OnProgress onProgress, const QObject* listener,
                            std::function<void(const Failure&)> onComplete);
    /// Locks to this device again, with their stored password, each participant still stored here whose
    /// release a run did not see to its end: the backend may have let go of them already. Done, or found
    /// gone from the device, a release is forgotten. Held by another device now, the participant is deleted
    /// here when nothing came after the upload, as the release would have, and kept with
    /// "ReleaseTakenElsewhere" for the researcher otherwise. After any other failure the next start tries
    /// again, and the researcher is told "ReleaseLeftUnlocked". Needs only the sync login; `onComplete` runs
    /// once every answer has come.
    void ResumeInterruptedReleases(const Callback<>& onComplete);
    /// The failures of releases that ended with nobody to hear them, oldest first; taken, they are gone.
    QList<QVException> TakeUntoldReleases() { return std::exchange(untoldReleases, {}); }

    /// While a hold on the participant lives, they are being released from this device and cannot log in.
    using ReleaseHold = std::shared_ptr<const void>;
    [[nodiscard]] ReleaseHold HoldForRelease(const QString& pid);
    bool IsBeingReleased(const QString& pid) const;
    /// Nothing of the participant's has come to the device since an upload sent `sent`: the log is the same,
    /// and no biography or data file is left. Only then may a release delete what it sent.
    static bool HoldsOnlyWhatWasSent(const QString& pid, const Model::BlockEndItems& sent);
    /// The name that a signed address gives its file: the last path segment, up to "?" or "#", decoded.
    /// Uploads and downloads read it alike.
    static QString FileNameOf(const QString& url);

    /// The current participant if that is their id, else the stored one, else null.
    std::shared_ptr<Model::Participant> GetCurrentParticipant(const QString& pid) const;

signals:
    void OnSyncUploadStart();

private:
    void UploadParticipantForRelease(const QString& pid, OnProgress onProgress, OnComplete onComplete,
                                     std::shared_ptr<Model::BlockEndItems> sent);
    /// The backend's lock of the participant to this device, which a fetch makes.
    void LockToDevice(const QString& pid, APIDelegate onComplete);
    /// A resumed release whose participant another device holds now.
    void FinishReleaseTakenElsewhere(const QString& pid);
    Routine Release(QString pid, OnProgress onProgress, QPointer<const QObject> listener,
                    std::function<void(const Failure&)> onComplete);
    /// The lock to this device, awaited; refused when another device holds the participant.
    RoutineOf<Failure> LockHere(QString pid);
    /// How a release ended short of deleting: its failure, and whether the backend may have let go already.
    struct Stop {
        Failure error;
        bool mayBeFree = false;
    };
    /// Deletes the participant's record and log here, and logs them out if they are using the device.
    Failure ForgetHere(const QString& pid);
    /// Upload, backend logout and delete; it stops short when anything came since the upload began.
    RoutineOf<Stop> LetGo(QString pid, OnProgress onProgress);
    void UploadParticipantRelatedFiles(const QString& pid, const Context& context,
                                       std::shared_ptr<Model::BlockEndItems> sent);
    void InvokeParticipantS3Uploads(const Context& context, const QStringList& paths,
                                    const QStringList& urls);
    void InvokeParticipantS3Downloads(const Context& context, const QStringList& urls);
    Routine UploadParticipantFilesToS3(Context context, QStringList paths, QStringList urls);
    Routine DownloadParticipantFilesFromS3(Context context, QStringList urls);

    RoutineOf<Failure> UploadFile(Context context, QString path, QString url);
    /// Counts in `kept` a local file of that name that differs, and leaves it.
    RoutineOf<Failure> DownloadFile(Context context, QString url, std::shared_ptr<int> kept);
    RoutineOf<HttpResponse> Transfer(Context context, QString fileName, HttpRequest request,
                                     S3OpDirection direction);
    Routine TrackParticipantS3OpProgress(Context context, QString fileName,
                                         std::shared_ptr<const HttpExchange> request,
                                         S3OpDirection direction);

    HttpClient http;
    /// The holds of each participant, by their id in lower case. Shared with the holds, which may outlive
    /// the synchroniser at the end of the run.
    std::shared_ptr<QHash<QString, int>> releasing = std::make_shared<QHash<QString, int>>();
    QList<QVException> untoldReleases;
};
