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
    /// How a lock is asked for: by the researcher's fetch, or by the participant's own login, which needs
    /// only the sync login and their password.
    struct LockBy {
        bool isLogin = false;
        QString password;
        /// A participant not stored here yet is stored as placed here by a researcher.
        bool keep = false;
    };
    /// Every lock to this device goes through here. The answer's progress is merged into the stored log, each
    /// block once; one not stored yet is stored, and a stored record is kept. What the answer said of the
    /// lock goes into `Holds`. Locked here but not storable here, the participant is let go of again.
    void Lock(const QString& pid, const LockBy& how, OnParticipant onComplete);
    /// The participant's own login with their stored password, for paths that have no researcher.
    void LockWithStoredPassword(const QString& pid, OnParticipant onComplete);
    /// The researcher's fetch: a lock that stores the participant with the "_keep" mark when `keep`.
    void DownloadParticipant(const QString& pid, bool keep, OnParticipant onComplete);
    /// Fetches the participant's data files into the "user" folder. A file whose name is another
    /// participant's or leads out of the folder is left on the backend, and the download then ends with
    /// "DownloadLeftFiles", their number and the first one's name. A local file that differs from the
    /// backend's copy is left as it is, and the download then ends with "DownloadKeptChangedFiles" and their
    /// number. A file list without its addresses, or with an error, is an "IncompleteAnswer".
    void DownloadParticipantS3Files(const QString& pid, OnProgress onProgress, OnComplete onComplete);
    /// The backend's logout, as it is: it names no device, so it takes whoever's lock there is. Use `LetGo`.
    void LogoutParticipant(const QString& pid, Callback<const Failure&> onComplete);
    /// Deletes the participant's record and log here, and their record in `Holds`, and logs them out if they
    /// are using the device. Once `LetGo` has been called, or a release has let go.
    Failure ForgetHere(const QString& pid);
    /// Lets go on the backend of a participant whom this device holds, and of nobody else: "ParticipantNot
    /// HeldHere" otherwise. `Holds` says "being released" before the logout goes, so the files may be deleted
    /// as soon as this returns.
    void LetGo(const QString& pid, Callback<const Failure&> onComplete);
    /// Moves the participant off this device: locks them here (merging what the backend holds), uploads
    /// them, and when nothing of theirs has come meanwhile, lets go of them and deletes them here. A release
    /// that stops short after its logout may have gone locks them again; when that fails too it ends with
    /// "ReleaseLeftUnlocked". It goes on after `listener` has gone, and a failure then waits in `Holds`.
    void ReleaseParticipant(const QString& pid, OnProgress onProgress, const QObject* listener,
                            std::function<void(const Failure&)> onComplete);
    /// Settles at start-up what an earlier run left unsettled. A release cut short before its logout leaves
    /// them held here. Each participant stored here whom the backend may have let go of is locked again with
    /// their stored password. Found held by another device, one whose release sent everything they have is
    /// deleted here, as the release would have; one with more is kept, and the researcher is told
    /// "ReleaseTakenElsewhere". Any other failure is told as "ReleaseLeftUnlocked", and the next start tries
    /// again. Needs only the sync login; `onComplete` runs once every answer has come.
    void ResumeInterruptedReleases(const Callback<>& onComplete);

    /// Why the participant may not play on this device now; nothing when they may. Held here, they may,
    /// offline too; while this run releases them nobody may; one whom the backend may have let go of, or
    /// another device holds, must be locked first.
    std::optional<QVException> WhyNotHere(const QString& pid);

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
    /// The one reading of a lock's answer.
    void DidLock(const QString& pid, const LockBy& how, Failure error, const Json& answer,
                 const OnParticipant& onComplete);
    /// A lock or a logout, awaited.
    RoutineOf<Failure> LockHere(QString pid, bool isLogin);
    RoutineOf<Failure> LetGoHere(QString pid);
    Routine Release(QString pid, OnProgress onProgress, QPointer<const QObject> listener,
                    std::function<void(const Failure&)> onComplete);
    /// Upload, backend logout and delete; it stops short when anything came since the upload began.
    RoutineOf<Failure> UploadAndLetGo(QString pid, OnProgress onProgress);
    /// A resumed release whose participant another device holds now.
    void FinishReleaseTakenElsewhere(const QString& pid, std::optional<int> sent);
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
    /// The participants whose release this run is carrying out, in lower case: a second tap waits for it.
    QSet<QString> releasing;
};
