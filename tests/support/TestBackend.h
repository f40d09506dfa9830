#pragma once

#include "platform/base/Json.h"

#include <QStringList>
#include <QTemporaryDir>
#include <memory>

namespace DevBackend {
class Backend;
}

/// The development backend, in this process and on a free port, with the build settings pointing at it.
/// It needs a `Sandbox` or a `TestApp`, and starts with the sample study.
class TestBackend {
public:
    explicit TestBackend(quint16 port = 0);
    ~TestBackend();

    // The sample. Every login that `AddStudy` makes has `password` too.
    QString researcher;
    QString researcherPassword;
    QString sid;      ///< "sample.study", with the site "lab"
    QStringList pids; ///< "lab1@sample.study" to "lab3@sample.study"; the first two are a team
    QString password;

    /// A study of the sample researcher's, with the site "lab". `schedule` is the JSON form of a `Schedule`.
    /// Returns the ids of its logins, "lab1@<sid>" onwards.
    QStringList AddStudy(const QString& sid, const Json& schedule, int logins = 1);
    QStringList AddLogins(const QString& sid, const QString& site, int count);
    void AddResearcher(const QString& rid, const QString& password);
    /// Returns the team's id.
    QString AddTeam(const QStringList& pids);
    void SetDisplayName(const QString& pid, const QString& name);
    /// Overwrites the given fields of a participant's record: `{{"hasBio", true}, {"device", "other"}}`.
    void SetParticipant(const QString& pid, const Json& fields);
    /// `items` is an array of block-end records.
    void SetProgress(const QString& pid, const Json& items);
    /// A post on its author's board, dated now. Returns its id.
    QString AddPost(const QString& pid, const QString& topic, const QString& text);
    void AddFile(const QString& pid, const QString& name, const QByteArray& bytes);

    // What the backend holds.
    Json StudyOf(const QString& sid) const;
    Json ParticipantOf(const QString& pid) const;
    /// The array of block-end records.
    Json ProgressOf(const QString& pid) const;
    /// Null when there is none.
    Json BioOf(const QString& pid) const;
    Json TeamsOf(const QString& sid) const;
    /// The array of topics on the participant's board.
    Json TopicsOf(const QString& pid) const;
    Json Reports() const;
    QStringList Files(const QString& pid) const;
    QByteArray File(const QString& pid, const QString& name) const;
    /// The last confirmation code in the outbox for this address; empty when there is none.
    QString LastCode(const QString& rid) const;

    /// Every request so far, as its method and decoded path: "POST /participants/login",
    /// "PUT /storage/lab1@sample.study/a.csv".
    QStringList calls;
    int CountCalls(const QString& part) const { return int(calls.filter(part).size()); }

    /// Until `Heal`, refuses each call that contains `part` (see `calls`) with the error `code`.
    void Fail(const QString& part, const QString& code = "UnknownError");
    /// The same with any answer. Status 0 closes the connection instead.
    void Answer(const QString& part, int status, const QByteArray& body = {});
    /// The same, but the backend carries the call out first: only its answer is lost or replaced.
    void AnswerAfter(const QString& part, int status, const QByteArray& body = {});
    void Heal() { faults.clear(); }

    /// Another device's researcher fetches the participant. Returns the refusal's key; empty when it is done.
    QString FetchFrom(const QString& device, const QString& pid);

    /// Logs the running `TestApp` in as the sync account and as the sample researcher, without any screen.
    void LogInAccounts();
    /// Stores the participant, their study and their progress on the running `TestApp`'s device as an online
    /// login does, and makes them current. `keep` marks them as placed there by a researcher.
    void LogInParticipant(const QString& pid, bool keep = false);
    /// Answers that `LoginSession::Cache` takes.
    Json SyncLogin();
    Json ResearcherLogin();

    /// For all else; include "tools/devbackend/Backend.h".
    DevBackend::Backend& Server() { return *backend; }

private:
    struct Fault {
        QString part;
        int status;
        QByteArray body;
        bool isCarriedOut = false;
    };

    Json LogIn(const QString& path, const Json& body, const QString& token = {});

    QTemporaryDir folder;
    QList<Fault> faults;
    int postCount = 0;
    std::unique_ptr<DevBackend::Backend> backend;
};
