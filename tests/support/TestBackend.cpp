/*
 * Runs the development backend on a temporary folder, fills it with the sample study and points
 * the program's base URLs at it. Setup and inspection methods mostly go straight to the backend's
 * services, while logins, uploads and fetches are passed to its `Handle` as requests. Requests
 * that reach `intercept` are first logged in `calls`, then compared with `faults`, which tests
 * fill to have an answer refused or replaced. The login helpers feed the backend's answers into
 * the program's own sessions, so a test can start logged in.
 */
#include "tests/support/TestBackend.h"

#include "core/api/BaseUrls.h"
#include "core/session/Session.h"
#include "core/sync/ResourceStore.h"
#include "core/util/LSLHelper.h"
#include "platform/base/BuildSettings.h"
#include "platform/base/Clock.h"
#include "tools/devbackend/AppSettings.h"
#include "tools/devbackend/Documents.h"
#include "tools/devbackend/Sample.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// A file that can't be opened reads as empty, so `LastCode` finds no code when there is no outbox
// yet.
QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TestBackend::TestBackend(quint16 port) {
    DevBackend::Options options = DevBackend::OptionsFromSettings(folder.filePath("backend"));
    options.port = port;
    options.hashRounds = 1;
    backend = std::make_unique<DevBackend::Backend>(options);
    // Only possible once the backend exists, because its address depends on the port it got.
    for (const char* setting : API::BaseUrls::SETTINGS)
        BuildSettings::Get().Override(setting, backend->BaseUrl());

    const DevBackend::Sample sample;
    sample.AddTo(*backend);
    researcher = sample.researcher;
    researcherPassword = sample.researcherPassword;
    sid = sample.sid;
    pids = sample.pids;
    password = sample.participantPassword;

    backend->intercept = [this](const DevBackend::Request& request) -> std::optional<DevBackend::Response> {
        calls << request.method + ' ' + QUrl::fromPercentEncoding(request.path.toUtf8()).remove("/stable");
        for (const Fault& fault : faults) {
            if (!calls.last().contains(fault.part))
                continue;
            // This works only while `Handle` does not itself go through `intercept`; otherwise the
            // same fault would match again without end.
            if (fault.isCarriedOut)
                backend->Handle(request);
            return DevBackend::Response{fault.status, fault.body};
        }
        // No fault matched, so the backend answers as usual.
        return std::nullopt;
    };
}

// Defined here because `Backend` is only declared in the header, and the `unique_ptr` needs the
// complete type to delete it. As the last member, the backend is destroyed first, while the
// `calls` and `faults` that `intercept` uses still exist.
TestBackend::~TestBackend() = default;

QStringList TestBackend::AddStudy(const QString& sid, const Json& schedule, int logins) {
    backend->studies.Create(sid, DevBackend::AsDefault(schedule), researcher);
    backend->studies.AddSite(sid, "lab");
    return AddLogins(sid, "lab", logins);
}

QStringList TestBackend::AddLogins(const QString& sid, const QString& site, int count) {
    QStringList added;
    while (added.size() < count)
        added << backend->roster.AddLogin(sid, site, password);
    return added;
}

void TestBackend::AddResearcher(const QString& rid, const QString& password) {
    backend->accounts.AddResearcher(rid, password);
}

// The list must not be empty, and its first login decides the study. The id is a time moved on by
// one second for each team the study has: the first is 2025-01-01T09:00:00Z, the second
// 2025-01-01T09:00:01Z. Ids can therefore repeat between studies, but not while teams are only
// added to one.
QString TestBackend::AddTeam(const QStringList& pids) {
    const QString sid = DevBackend::RosterService::SidOf(pids.first());
    const QDateTime first(QDate(2025, 1, 1), QTime(9, 0), Qt::UTC);
    const QString gid = first.addSecs(qint64(TeamsOf(sid).size())).toString(Qt::ISODate);
    backend->teams.Save(sid, gid, pids);
    return gid;
}

void TestBackend::SetDisplayName(const QString& pid, const QString& name) {
    backend->teams.SetDisplayName(pid, name);
}

void TestBackend::SetParticipant(const QString& pid, const Json& fields) {
    Json participant = ParticipantOf(pid);
    // Merges the top level only: a nested object in `fields` replaces the old one as a whole.
    participant.update(fields);
    backend->roster.Save(participant);
}

void TestBackend::SetProgress(const QString& pid, const Json& items) {
    backend->states.SaveProgress(pid, items);
}

QString TestBackend::AddPost(const QString& pid, const QString& topic, const QString& text) {
    // One counter serves all boards, so ids run on as "post-1", "post-2" whatever the topic or
    // author.
    const QString id = "post-" + QString::number(++postCount);
    // Taken from the program's clock, so a post's date agrees with the time the program under test
    // sees.
    const QString date = Clock::Get().Wall().toUTC().toString(Qt::ISODate);
    backend->boards.AddPost(topic, {{"id", id}, {"date", date}, {"pid", pid}, {"response", text}});
    return id;
}

void TestBackend::AddFile(const QString& pid, const QString& name, const QByteArray& bytes) {
    // Uploads through a signed URL as a client would. The path stays percent-encoded, as it would
    // be in a real request, and the query is handed over separately.
    const QUrl url(backend->files.SignedUrl("PUT", pid, name));
    EXPECT_EQ(backend->Handle({"PUT", url.path(QUrl::FullyEncoded), QUrlQuery(url), {}, bytes}).status, 200);
}

Json TestBackend::StudyOf(const QString& sid) const {
    return backend->studies.Get(sid);
}

Json TestBackend::ParticipantOf(const QString& pid) const {
    return backend->roster.Get(pid);
}

Json TestBackend::ProgressOf(const QString& pid) const {
    return backend->states.ProgressOf(pid)["items"];
}

Json TestBackend::BioOf(const QString& pid) const {
    return backend->database.Find("bio", pid).value_or(Json());
}

Json TestBackend::TeamsOf(const QString& sid) const {
    return backend->database.List("team", sid);
}

Json TestBackend::TopicsOf(const QString& pid) const {
    return backend->boards.BoardOf(pid)["topics"];
}

Json TestBackend::Reports() const {
    return backend->boards.Reports();
}

QStringList TestBackend::Files(const QString& pid) const {
    return backend->files.Names(pid);
}

QByteArray TestBackend::File(const QString& pid, const QString& name) const {
    // A missing file marks the test as failed but does not end it; the method still goes on to
    // read.
    EXPECT_TRUE(Files(pid).contains(name)) << "the backend has no " << name.toStdString();
    return Contents(backend->files.PathOf(pid, name));
}

QString TestBackend::LastCode(const QString& rid) const {
    QString code;
    for (const QString& line : QString(Contents(backend->accounts.OutboxPath())).split('\n')) {
        // The space keeps "ann" from matching a line for "anna". Later lines overwrite earlier
        // ones, so the newest code wins, and the code is the last word of its line.
        if (line.startsWith(rid + ' '))
            code = line.section(' ', -1);
    }
    return code;
}

void TestBackend::Fail(const QString& part, const QString& code) {
    Answer(part, 400, QByteArray::fromStdString(Json{{"code", code}}.dump()));
}

void TestBackend::Answer(const QString& part, int status, const QByteArray& body) {
    // Put in front because the first match wins: a newer fault overrides an older one that matches
    // the same call, until `Heal` drops them all.
    faults.prepend({part, status, body});
}

void TestBackend::AnswerAfter(const QString& part, int status, const QByteArray& body) {
    faults.prepend({part, status, body, true});
}

// Logs the researcher in anew for a token, then asks on behalf of `device`. The downloaded data is
// dropped; only a refusal's "code" is returned.
QString TestBackend::FetchFrom(const QString& device, const QString& pid) {
    const DevBackend::Response response =
        backend->Handle({.method = "GET",
                         .path = "/stable/participants/" + pid + "/downloadToDevice/" + device,
                         .authorization = DevBackend::Text(ResearcherLogin()["idToken"], "jwtToken").toUtf8(),
                         .body = "{}"});
    return response.status == 200 ? QString()
                                  : DevBackend::Text(Json::parse(response.body.toStdString()), "code");
}

void TestBackend::LogInAccounts() {
    SessionService<SyncSession>()->Cache(DevBackend::OptionsFromSettings({}).syncUser, SyncLogin());
    SessionService<ResearcherSession>()->Cache(researcher, ResearcherLogin());
}

void TestBackend::LogInParticipant(const QString& pid, bool keep) {
    // The participant's login is authorised by the sync account's token, so that account is logged
    // in first. The device id sent is this device's own stream name, which ties the download to
    // it.
    const Json answer =
        LogIn("/participants/login", {{"pid", pid}, {"pass", password}, {"did", LSLHelper::StreamName()}},
              DevBackend::Text(SyncLogin()["idToken"], "jwtToken"));
    SessionService<LocalParticipantSession>()->LoginParticipant(
        ResourceStore::SerializeParticipantDownload(answer, keep));
}

Json TestBackend::SyncLogin() {
    // Read from the same settings as the constructor's options, so name and password agree with
    // what the backend was given.
    const DevBackend::Options options = DevBackend::OptionsFromSettings({});
    return LogIn("/sync/login", {{"pid", options.syncUser}, {"pass", options.syncPassword}});
}

Json TestBackend::ResearcherLogin() {
    return LogIn("/researchers/login", {{"rid", researcher}, {"password", researcherPassword}});
}

Json TestBackend::LogIn(const QString& path, const Json& body, const QString& token) {
    const DevBackend::Response response = backend->Handle({.method = "POST",
                                                           .path = "/stable" + path,
                                                           .authorization = token.toUtf8(),
                                                           .body = QByteArray::fromStdString(body.dump())});
    // Another status is recorded as a failure and the body is parsed all the same, so a body that
    // is not JSON then throws.
    EXPECT_EQ(response.status, 200);
    return Json::parse(response.body.toStdString());
}
