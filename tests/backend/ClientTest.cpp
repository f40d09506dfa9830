/*
 * Checks the API clients and the HTTP client against servers on loopback: what goes out on the
 * wire, and which result or error comes back. The fixture points the base URLs at a RawServer,
 * which records requests and gives the answer a test has set. Run makes one call and keeps its
 * outcome in the fixture's fields, and Wire builds on it to return what was sent. Tests of storage
 * transfers use HttpClient directly, with Qt servers of their own where a certificate or an
 * unusual way of closing is needed.
 */
#include "core/api/BaseUrls.h"
#include "core/api/Displaynames.h"
#include "core/api/Messagegroups.h"
#include "core/api/Messagegrouptopics.h"
#include "core/api/Participantbios.h"
#include "core/api/Participantprogressrecords.h"
#include "core/api/Participants.h"
#include "core/api/Researchers.h"
#include "core/api/Studies.h"
#include "core/api/Sync.h"
#include "core/api/Testutils.h"
#include "core/session/DebugConfig.h"
#include "core/session/Session.h"
#include "platform/net/Http.h"
#include "tests/support/RawServer.h"
#include "tests/support/TestApp.h"

#include <QProcess>
#include <QSslKey>
#include <QSslServer>
#include <sys/socket.h>

using namespace API;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

// What the user reads when an answer offers no usable code, message or name, or is not the JSON
// object it should be.
constexpr auto NOT_RIGHT = "Something isn't right. Try again later.";

class ClientTest : public testing::Test, public TestApp {
protected:
    ClientTest() {
        PointAt(server.Origin());
        // The two logins get different tokens, S and R, so that the Authorization header of a
        // request shows which of them a call used.
        Get<SyncSession>()->Cache("sync", {{"idToken", {{"jwtToken", "S"}}}});
        Get<ResearcherSession>()->Cache("ada", {{"idToken", {{"jwtToken", "R"}}}});
    }

    void PointAt(const QString& origin) {
        // Each setting's own name becomes the first part of the path, as in /studiesUrl/studies,
        // so a request also shows which base URL its client took.
        for (const char* setting : BaseUrls::SETTINGS)
            settings.Override(setting, origin + '/' + setting);
    }

    /// Calls an operation and waits for its one callback.
    template <typename Client, typename... Parameters, typename... Arguments>
    void Run(void (Client::*operation)(Parameters...), const Arguments&... arguments) {
        // Counted rather than flagged, so that a callback that comes twice fails the test just as
        // a missing one does.
        int callbacks = 0;
        (Get<Client>()->*operation)(arguments..., {&owner, [&](const Failure& failure, const Json& json) {
                                                       ++callbacks;
                                                       error = failure;
                                                       answer = json;
                                                   }});
        // Read before the event loop gets to run, so it is true only for a call that was refused
        // without waiting for the network.
        answeredAtOnce = callbacks > 0;
        Advance(30ms);
        EXPECT_EQ(callbacks, 1);
        EXPECT_TRUE(!error || answer.is_null());
    }

    /// "method path login body" of what an operation sends.
    QString Wire(auto operation, const auto&... arguments) {
        Run(operation, arguments...);
        // Takes the request off the list, so that the next call is read by itself and a later
        // check for an empty list sees only what was not expected. With nothing sent, the result
        // is three spaces.
        const QString request = server.requests.isEmpty() ? "" : server.requests.takeLast();
        const auto header = [&](const QString& name) {
            // A header that is missing gives an empty string, which shows as two spaces in a row
            // in the expected text, as for ConfirmSignup below.
            return request.section(name + ": ", 1).section('\r', 0, 0);
        };
        return QStringList{header("X-HTTP-Method-Override"), request.section(' ', 1, 1),
                           header("Authorization"), request.section("\r\n\r\n", 1)}
            .join(' ');
    }

    QString Message() const { return error ? error->message : "(success)"; }

    RawServer server;
    QObject owner;
    Failure error;
    Json answer;
    bool answeredAtOnce = false;
};

TEST_F(ClientTest, EveryCallIsAPutThatNamesItsMethodInAHeader) {
    // The keys are deliberately not in alphabetical order: the comparison at the end fails if
    // parsing sorts them.
    server.Answer(200, R"({"b":1,"a":2})");
    Run(&Participants::Login, "lab1@my.study", "contraseña \"x\"", "pc");

    // Gives an empty text instead of an invalid access when no request arrived, so the checks
    // below fail with a readable message.
    const std::string request = server.requests.value(0).toStdString();
    EXPECT_THAT(request, StartsWith("PUT /participantsUrl/participants/login HTTP/1.1\r\n"));
    EXPECT_THAT(request,
                HasSubstr("X-HTTP-Method-Override: POST\r\naccept: application/json; charset=UTF-8\r\n"
                          "content-type: application/json; charset=UTF-8\r\nAuthorization: S\r\n"));
    EXPECT_THAT(request, EndsWith(R"({"pid":"lab1@my.study","pass":"contraseña \"x\"","did":"pc"})"));
    EXPECT_EQ(answer.dump(), R"({"b":1,"a":2})");
    EXPECT_FALSE(answeredAtOnce);
}

TEST_F(ClientTest, EachClientUsesItsOwnBaseUrlAndEachCallItsLogin) {
    const Json record{{"k", 1}};
    // The first word is the method from the override header, as the request line itself says PUT.
    // The third is the login: S for sync, R for a researcher, and nothing for a call that needs
    // none. A call without a body still sends an empty object.
    const std::pair<QString, QString> cases[] = {
        {Wire(&Displaynames::Create, "p", "n"), "PUT /displaynamesUrl/participants/p/displayname/n S {}"},
        {Wire(&Messagegroups::CreateOrUpdate, "s", "g", record),
         R"(PUT /messagegroupsUrl/studies/s/messagegroups/g R {"messagegroup":{"k":1}})"},
        {Wire(&Messagegrouptopics::MarkAsRead, "g", "t", "m", "p"),
         "GET /messagegrouptopicsUrl/messagegrouptopics/g/topics/t/messages/m/readby/p S {}"},
        {Wire(&Participantbios::Create, record),
         R"(POST /participantbiosUrl/participantbios S {"participantbio":{"k":1}})"},
        {Wire(&Participantprogressrecords::Read, "p"),
         "GET /participantprogressrecordsUrl/participantprogressrecords/p S {}"},
        {Wire(&Researchers::ConfirmSignup, "r", "1"),
         R"(POST /researchersUrl/researchers/signup/confirm/  {"rid":"r","confirmationCode":"1"})"},
        {Wire(&Studies::DeleteResearcher, "s", "r"), "DELETE /studiesUrl/studies/s/researchers/r/ R {}"},
        {Wire(&Sync::RefreshSession, "p", "t"),
         R"(POST /syncUrl/sync/refreshSession S {"pid":"p","token":"t"})"},
        {Wire(&Testutils::CreateData), "GET /testutilsUrl/testutils/createData S {}"},
    };
    for (const auto& [sent, expected] : cases)
        EXPECT_EQ(sent, expected);
}

TEST_F(ClientTest, APathArgumentStaysOneSegment) {
    // A slash in an argument must not open a new segment, nor a question mark or hash end the
    // path. The percent sign is escaped too, so %2F goes out as %252F and reads back as the same
    // text, and é becomes its two UTF-8 bytes, %C3%A9. The braces must not be filled in as a
    // placeholder.
    EXPECT_EQ(Wire(&Studies::Exists, "../a b?c#d%2Fé{0}"),
              "GET /studiesUrl/studies/exists/..%2Fa%20b%3Fc%23d%252F%C3%A9%7B0%7D R {}");
    // These signs may stand in a path segment as they are, and stay unescaped.
    EXPECT_EQ(Wire(&Studies::Exists, "a@b.c,d:e-f_g"), "GET /studiesUrl/studies/exists/a@b.c,d:e-f_g R {}");
    // A topic is handed over already encoded and goes out unchanged; escaping it again would turn
    // %C2 into %25C2.
    EXPECT_TRUE(Wire(&Messagegrouptopics::ReportMessage, "g", "%C2%BFQu%C3%A9%20tal%3F", "m", Json::object())
                    .contains("/topics/%C2%BFQu%C3%A9%20tal%3F/messages/m "));
    // A segment of one or two dots means a step within the path, and escaping does not help,
    // because an escaped dot is equivalent to a plain one. Such a name is therefore refused, and
    // the empty request list shows that nothing was sent.
    for (const char* step : {".", ".."}) {
        Run(&Studies::Read, step);
        EXPECT_EQ(Message(), "This name or ID is not valid.");
    }
    EXPECT_TRUE(server.requests.isEmpty());
}

TEST_F(ClientTest, AnAnswerBecomesAResultOrAnError) {
    struct Case {
        int status;
        const char* body;
        QString message;
        bool isCritical = false;
        QStringList replacements;
    };
    // The status decides first: 200 and 204 succeed, even with a code in the body, while 201 is an
    // error. The text of an error is then its code, or without one its message, or its name. A
    // null code counts as none, a number is turned into text, and InvalidParameterException gives
    // way to the message nested inside it. An error with none of these is critical, and so is a
    // 200 whose body is not JSON.
    for (const Case& c : std::initializer_list<Case>{
             {200, R"({"code":"NotAnError"})", "(success)"},
             {200, "", "(success)"},
             {204, "", "(success)"},
             {201, R"({"name":"Created"})", "Created"},
             {400, R"({"code":"Err","message":"no","params":["a",2]})", "Err", false, {"a", "2"}},
             {400, R"({"code":"InvalidParameterException","message":{"message":"X","name":"no"}})", "X"},
             {401, R"({"code":null,"message":"Y","name":"no"})", "Y"},
             {500, R"({"message":{"name":"Z"}})", "Z"},
             {500, R"({"code":417})", "417"},
             {500, R"({"cause":{"message":"disk"}})",
              "Critical server-side error. Contact developer with details of the study you're trying to "
              "create.",
              true},
             {500, "{}", NOT_RIGHT, true},
             {500, "[1]", NOT_RIGHT, true},
             {404, "", NOT_RIGHT, true},
             {502, "", NOT_RIGHT, true},
             {200, "<html>", NOT_RIGHT, true},
         }) {
        SCOPED_TRACE(Format("{0} {1}", c.status, c.body));
        server.Answer(c.status, c.body);
        Run(&Studies::Read, "my.study");
        EXPECT_EQ(Message(), c.message);
        if (!error) {
            // An empty body also has to arrive as an object, so that callers can look up fields
            // without a check for null.
            EXPECT_TRUE(answer.is_object());
            continue;
        }
        EXPECT_EQ(error->severity == QVException::Severity::CRITICAL, c.isCritical);
        EXPECT_EQ(error->messageParams, c.replacements);
    }
}

TEST_F(ClientTest, ABrokenConnectionIsAnErrorAndARedirectIsNotFollowed) {
    // Promises 99 bytes and delivers 2, so the body is cut short although what came is valid JSON.
    server.answer = "HTTP/1.1 200 OK\r\nContent-Length: 99\r\n\r\n{}";
    Run(&Studies::Read, "my.study");
    EXPECT_EQ(Message(), "Connection closed");

    // Stands where the redirect points. It must see no request, since following one would hand the
    // login and the body to another address.
    RawServer elsewhere;
    server.answer =
        "HTTP/1.1 307 Moved\r\nContent-Length: 0\r\nLocation: " + elsewhere.Origin().toUtf8() + "\r\n\r\n";
    Run(&Studies::Read, "my.study");
    EXPECT_TRUE(error && elsewhere.requests.isEmpty());

    server.Close();
    Run(&Studies::Read, "my.study");
    EXPECT_EQ(Message(), "Connection refused");
}

TEST_F(ClientTest, ACallThatGetsNoAnswerIsNotSentAgain) {
    // With no answer set, the connection closes after the request was received. The client cannot
    // know whether the signup took effect, so sending it again might sign up twice; one request is
    // all the server may see.
    server.answer.clear();
    Run(&Participants::Signup, "my.study", "secret");
    EXPECT_EQ(Message(), "Connection closed");
    EXPECT_EQ(server.requests.size(), 1);

    // A million characters do not fit into one read or write, so this checks that a long body
    // arrives complete, down to its closing quote and brace.
    const QString longText = QString("0123456789").repeated(100'000);
    server.Answer(200, "{}");
    Run(&Participants::Signup, "my.study", longText);
    EXPECT_EQ(Message(), "(success)");
    EXPECT_TRUE(server.requests.last().endsWith(longText.toUtf8() + "\"}"));
}

TEST_F(ClientTest, ACallThatCannotBeSentFailsBeforeItReturns) {
    // Returns the message only if the callback came before the operation returned, so each
    // comparison checks the timing along with the text.
    const auto refusal = [&] {
        Run(&Participants::Logout, "p");
        return answeredAtOnce ? Message() : "(later)";
    };
    EXPECT_TRUE(BaseUrls::AreLocal());
    // Plain http is accepted for loopback only. The .invalid domain is reserved and never
    // resolves, so even a call that slipped through would reach no one.
    PointAt("http://backend.invalid");
    EXPECT_FALSE(BaseUrls::AreLocal());
    EXPECT_EQ(refusal(), "The server's address is not secure.");

    PointAt(server.Origin());
    // Only the token goes while the uid stays, and the call is refused. With the uid gone as well,
    // a login would be tried first, as the next test shows.
    Get<SyncSession>()->idToken.clear();
    EXPECT_EQ(refusal(), "User is not logged in.");
    Get<ResearcherSession>()->uid.clear();
    Run(&Participants::Read, "p");
    EXPECT_TRUE(answeredAtOnce && Message() == "User is not logged in.");
    // The sync token is still missing here, so the message also shows that being offline is
    // noticed before the login is looked at.
    device.online = false;
    EXPECT_EQ(refusal(), "You are currently offline.");
    EXPECT_TRUE(server.requests.isEmpty());
}

TEST_F(ClientTest, ACallThatNeedsTheMissingSyncLoginLogsInFirstAndOnce) {
    Get<SyncSession>()->uid.clear();
    const auto paths = [&] {
        QStringList sent;
        // Empties the server's list as it reads it, so each use of paths covers only the requests
        // since the last one.
        for (const QString request : std::exchange(server.requests, {}))
            sent << request.section(' ', 1, 1) + ' ' +
                        request.section("Authorization: ", 1).section('\r', 0, 0);
        return sent.join(", ");
    };
    // Neither answer holds a usable idToken: the first has none, the second has null beside a good
    // accessToken. The login must not count as done, so the uid stays empty and the second round
    // logs in again.
    for (const char* answer : {"{}", R"({"idToken":{"jwtToken":null},"accessToken":{"jwtToken":"A"}})"}) {
        server.Answer(200, answer);
        Run(&Participants::Logout, "p");
        EXPECT_EQ(Message(), "IncompleteAnswer");
        EXPECT_EQ(paths(), "/syncUrl/sync/login ") << "no call goes out without its token";
        EXPECT_TRUE(Get<SyncSession>()->uid.isEmpty());
    }

    server.Answer(200, R"({"idToken":{"jwtToken":"T"}})");
    int answers = 0;
    // Both calls are made before the event loop runs, so the second finds the login still under
    // way. It has to wait for that one instead of starting another: one login goes out, then two
    // logouts with the new token T.
    for (int i = 0; i < 2; ++i)
        Get<Participants>()->Logout("p", {&owner, [&](auto&&...) { ++answers; }});
    Advance(30ms);
    EXPECT_EQ(answers, 2);
    EXPECT_EQ(paths(), "/syncUrl/sync/login , /participantsUrl/participants/p/logout T, "
                       "/participantsUrl/participants/p/logout T");
    EXPECT_FALSE(Get<SyncSession>()->uid.isEmpty());
}

/// A server on loopback whose certificate no one trusts yet.
QSslConfiguration SelfSigned(const QString& folder) {
    const QString key = folder + "/key.pem", certificate = folder + "/certificate.pem";
    QProcess openssl;
    openssl.start("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=127.0.0.1",
                              "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", key, "-out", certificate});
    openssl.waitForFinished();
    const auto Read = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    QSslConfiguration identity = QSslConfiguration::defaultConfiguration();
    identity.setLocalCertificate(QSslCertificate(Read(certificate)));
    identity.setPrivateKey(QSslKey(Read(key), QSsl::Rsa));
    return identity;
}

/// A self-signed identity that the device trusts for as long as this lives.
struct TrustedIdentity {
    // The trust applies to the whole process through Qt's default configuration. Objects of this
    // type therefore have to go in the reverse order of their creation, or an older default would
    // be put back too early.
    explicit TrustedIdentity(const QString& folder) : identity(SelfSigned(folder)) {
        QSslConfiguration trusting = before;
        trusting.addCaCertificate(identity.localCertificate());
        QSslConfiguration::setDefaultConfiguration(trusting);
    }
    // A copy would put the default back when it is destroyed, while the first object still counts
    // on the trust.
    TrustedIdentity(const TrustedIdentity&) = delete;
    TrustedIdentity& operator=(const TrustedIdentity&) = delete;
    ~TrustedIdentity() { QSslConfiguration::setDefaultConfiguration(before); }

    // Initialised before the constructor's body runs, so it holds the default as it was without
    // the added certificate.
    const QSslConfiguration before = QSslConfiguration::defaultConfiguration();
    const QSslConfiguration identity;
};

TEST_F(ClientTest, AnUntrustedCertificateIsRefused) {
    QSslServer impostor;
    impostor.setSslConfiguration(SelfSigned(device.DataFolder()));
    ASSERT_TRUE(impostor.listen(QHostAddress::LocalHost));

    // Loopback is excused from using TLS, but not from the certificate check once the address says
    // https.
    PointAt(Format("https://127.0.0.1:{0}", impostor.serverPort()));
    Run(&Studies::Read, "my.study");
    EXPECT_THAT(Message().toStdString(), HasSubstr("self-signed"));
}

TEST_F(ClientTest, ASignedAddressGoesAsGivenOverATrustedConnectionOnly) {
    const QSslConfiguration identity = SelfSigned(device.DataFolder());
    QSslServer storage;
    storage.setSslConfiguration(identity);
    ASSERT_TRUE(storage.listen(QHostAddress::LocalHost));
    QByteArray seen;
    QObject::connect(&storage, &QTcpServer::pendingConnectionAvailable, [&] {
        QTcpSocket* socket = storage.nextPendingConnection();
        QObject::connect(socket, &QIODevice::readyRead, [&seen, socket] {
            seen += socket->readAll();
            // The request may come in several pieces, so the answer waits for the blank line that
            // ends its headers.
            if (seen.endsWith("\r\n\r\n"))
                socket->write("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok");
        });
    });
    // %5F is an escaped underscore, which tidying up the address would turn into a plain one. A
    // signature covers the address as it was written, so both the path and the query must go out
    // untouched.
    const QString url = Format("https://127.0.0.1:{0}/a%5Fb.csv?sig=a%5F", storage.serverPort());
    const auto fetch = [&] {
        HttpClient http;
        const auto exchange = http.Send({.method = HttpRequest::Method::Get, .url = url, .asGiven = true});
        WaitFor([&] { return exchange->isDone; });
        return exchange->response;
    };
    // The refusal has to fall during the handshake: nothing may have reached the server, as the
    // request line carries the signature.
    EXPECT_THAT(fetch().error.toStdString(), HasSubstr("self-signed"));
    EXPECT_TRUE(seen.isEmpty());

    const QSslConfiguration before = QSslConfiguration::defaultConfiguration();
    QSslConfiguration trusting = before;
    trusting.addCaCertificate(identity.localCertificate());
    QSslConfiguration::setDefaultConfiguration(trusting);
    const HttpResponse answer = fetch();
    // Put back before the checks, so the trust covers this one fetch and does not leak into other
    // tests.
    QSslConfiguration::setDefaultConfiguration(before);
    EXPECT_EQ(answer.status, 200);
    EXPECT_EQ(answer.body, "ok");
    EXPECT_TRUE(seen.startsWith(
        Format("GET /a%5Fb.csv?sig=a%5F HTTP/1.1\r\nHost: 127.0.0.1:{0}\r\n", storage.serverPort()).toUtf8()))
        << seen.toStdString();
}

// A server or proxy that answers before it has read the body: the file it never had must stay on the device.
// Over TLS the bytes are all handed to the cipher at once, and most have still not gone out.
TEST_F(ClientTest, ASuccessBeforeTheWholeUploadWasSentIsNoSuccess) {
    const TrustedIdentity trusted(device.DataFolder());
    const QSslConfiguration& identity = trusted.identity;
    for (const bool isSecure : {false, true}) {
        QSslServer secure;
        QTcpServer plain;
        QTcpServer& storage = isSecure ? secure : plain;
        secure.setSslConfiguration(identity);
        ASSERT_TRUE(storage.listen(QHostAddress::LocalHost));
        QObject::connect(&storage, &QTcpServer::pendingConnectionAvailable, [&] {
            QTcpSocket* socket = storage.nextPendingConnection();
            // The server stops draining the connection, so the client's data backs up and most of
            // it cannot leave.
            socket->setReadBufferSize(1); // takes no more than it must
            QObject::connect(socket, &QIODevice::readyRead, [socket] {
                // More data sets off this handler again, and a second answer on the connection
                // would blur what is tested.
                if (socket->property("answered").toBool())
                    return;
                socket->setProperty("answered", true);
                socket->write("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n");
            });
        });
        HttpClient http;
        // The body of 64 MiB is far more than the socket buffers hold, so the 200 comes while most
        // of it is still waiting. Success may be reported only once the request is out completely.
        const auto exchange = http.Send(
            {.method = HttpRequest::Method::Put,
             .url = Format("{0}://127.0.0.1:{1}/a.csv", isSecure ? "https" : "http", storage.serverPort()),
             .body = QByteArray(64 * 1024 * 1024, 'x'),
             .mayRepeat = false,
             .asGiven = true});
        WaitFor([&] { return exchange->isDone; });
        EXPECT_EQ(exchange->response.error, "The server answered before it had the whole request.")
            << isSecure;
    }
}

// A storage address stores with 200, 201 or 204 and gives a file with 200; a body is whole only at its known
// end, which a reset is not. A download goes to its file as it comes, and the file stays only for a success.
TEST_F(ClientTest, StorageCountsOnlyWhatWasStoredOrWhollyGiven) {
    using enum HttpRequest::Method;
    const auto ok = [](const char* head) { return QByteArray(head) + "\r\nContent-Length: 2\r\n\r\nok"; };
    // The cases come in telling pairs. A body without a length ends with the connection, so an
    // orderly close completes it and a reset does not. With a length of 2 and both bytes there,
    // even a reset does no harm. A length of 9 with 2 bytes, or chunks without the closing 0
    // chunk, is a body cut short.
    const struct {
        HttpRequest::Method method;
        QByteArray answer;
        QString error;
        bool resets = false;
    } cases[] = {
        {Put, ok("HTTP/1.1 200 OK"), ""},
        {Put, ok("HTTP/1.1 201 Created"), ""},
        {Put, "HTTP/1.1 204 No Content\r\n\r\n", ""},
        {Put, ok("HTTP/1.1 202 Accepted"), "HTTP 202 Accepted"},
        {Put, ok("HTTP/1.1 205 Reset Content"), "HTTP 205 Reset Content"},
        {Put, ok("HTTP/1.1 226 IM Used"), "HTTP 226 IM Used"},
        {Put, ok("HTTP/1.1 299 Odd"), "HTTP 299 Odd"},
        {Get, ok("HTTP/1.1 200 OK"), ""},
        {Get, "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nok\r\n0\r\n\r\n", ""},
        {Get, "HTTP/1.1 200 OK\r\n\r\nok", ""},
        {Get, "HTTP/1.1 200 OK\r\n\r\nok", "Connection closed", true},
        {Get, ok("HTTP/1.1 200 OK"), "", true},
        {Get, "HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nok", "Connection closed"},
        {Get, "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nok\r\n", "Connection closed"},
        {Get, ok("HTTP/1.1 206 Partial Content"), "HTTP 206 Partial Content"},
        {Get, "HTTP/1.1 204 No Content\r\n\r\n", "HTTP 204 No Content"},
        {Get, ok("HTTP/1.1 201 Created"), "HTTP 201 Created"},
    };
    // The cases share this path, so a failed download must also leave no file behind from an
    // earlier success.
    const QString file = device.DataFolder() + "/arriving";
    for (const auto& [method, answer, error, resets] : cases) {
        server.answer = answer;
        server.resets = resets;
        HttpClient http;
        const auto exchange = http.Send({.method = method,
                                         .url = server.Origin() + "/a.csv",
                                         .mayRepeat = false,
                                         .asGiven = true,
                                         .saveTo = method == Get ? file : QString()});
        WaitFor([&] { return exchange->isDone; });
        EXPECT_EQ(exchange->response.error, error) << answer.toStdString() << (resets ? " reset" : "");
        if (method == Get) {
            EXPECT_EQ(QFile::exists(file), error.isEmpty()) << answer.toStdString();
            // What is saved to a file is not kept in memory as well.
            EXPECT_TRUE(exchange->response.body.isEmpty());
            if (error.isEmpty())
                EXPECT_EQ(Read("arriving"), "ok");
            // The mask covers Qt's permission bits for the group and for others. A file that does
            // not exist has no bits set, so the check holds for failed downloads too.
            EXPECT_EQ(QFile(file).permissions() & 0x0077, 0) << "readable by its owner alone";
        }
    }
}

// Over TLS a body that runs to the end is whole only with the peer's close notice: without it, a TCP close
// or a reset may be anyone's, and the body may have been cut anywhere.
TEST_F(ClientTest, OverTlsABodyRunsToTheEndOnlyWithThePeersCloseNotice) {
    const TrustedIdentity trusted(device.DataFolder());
    const QSslConfiguration& identity = trusted.identity;
    enum class End { Notice, Close, Reset };
    const std::pair<End, QString> cases[] = {
        {End::Notice, ""}, {End::Close, "Connection closed"}, {End::Reset, "Connection closed"}};
    for (const auto& [end, error] : cases) {
        QSslServer storage;
        storage.setSslConfiguration(identity);
        ASSERT_TRUE(storage.listen(QHostAddress::LocalHost));
        QObject::connect(&storage, &QTcpServer::pendingConnectionAvailable, [&storage, end] {
            auto* socket = qobject_cast<QSslSocket*>(storage.nextPendingConnection());
            QObject::connect(socket, &QIODevice::readyRead, [socket, end] {
                if (!socket->readAll().endsWith("\r\n\r\n"))
                    return;
                socket->write("HTTP/1.1 200 OK\r\n\r\nok");
                // Both the plain and the encrypted buffer have to be empty first. The endings
                // below work on the raw socket, and a body still waiting would be lost, so the
                // cases would no longer differ in their ending alone.
                while (socket->bytesToWrite() > 0 || socket->encryptedBytesToWrite() > 0)
                    socket->flush();
                const int descriptor = int(socket->socketDescriptor());
                // An orderly disconnect of a TLS socket sends the close notice before the
                // connection ends.
                if (end == End::Notice)
                    return socket->disconnectFromHost();
                // Shuts the connection down beneath the TLS layer, so the client sees a normal TCP
                // end without a close notice.
                if (end == End::Close)
                    return void(::shutdown(descriptor, SHUT_RDWR));
                // Lingering for zero seconds makes the close send a reset instead of the usual end
                // of the stream.
                const linger abrupt{.l_onoff = 1, .l_linger = 0};
                setsockopt(descriptor, SOL_SOCKET, SO_LINGER, &abrupt, sizeof abrupt);
                socket->abort();
            });
        });
        HttpClient http;
        const auto exchange = http.Send({.method = HttpRequest::Method::Get,
                                         .url = Format("https://127.0.0.1:{0}/a.csv", storage.serverPort()),
                                         .asGiven = true});
        WaitFor([&] { return exchange->isDone; });
        EXPECT_EQ(exchange->response.error, error) << int(end);
        // A body that may have been cut is not handed on, not even the two bytes that did arrive.
        EXPECT_EQ(exchange->response.body, QByteArray(error.isEmpty() ? "ok" : "")) << int(end);
    }
}

TEST_F(ClientTest, AnAnswerTooLargeToHoldIsRefused) {
    // Spaces before an object are valid JSON, so only the size can be the reason for the refusal.
    // The body is two bytes over the limit, and with no Content-Length the client has to count as
    // it reads.
    server.answer = "HTTP/1.1 200 OK\r\n\r\n" + QByteArray(LARGEST_ANSWER, ' ') + "{}";
    Run(&Studies::Read, "my.study");
    EXPECT_EQ(Message(), "The server's answer is too large.");

    // The same limit holds for a direct request whose answer is kept in memory.
    HttpClient http;
    const auto exchange = http.Send({.method = HttpRequest::Method::Put,
                                     .url = server.Origin() + "/a.csv",
                                     .mayRepeat = false,
                                     .asGiven = true});
    WaitFor([&] { return exchange->isDone; });
    EXPECT_EQ(exchange->response.error, "The server's answer is too large.");
}

TEST_F(ClientTest, TheAnswerForAScreenThatHasGoneIsDropped) {
    auto screen = std::make_unique<QObject>();
    Get<Participants>()->Logout("p", {screen.get(), [](const Failure&, const Json&) { ADD_FAILURE(); }});
    // The receiver goes before the event loop has run, so the answer finds no one to call. The
    // request itself still goes out, as the count below shows: only the answer is dropped.
    screen.reset();
    Advance(30ms);
    EXPECT_EQ(server.requests.size(), 1);
}

TEST_F(ClientTest, TheVerboseLogHoldsNoSecret) {
    server.Answer(200, R"({"idToken":{"jwtToken":"SECRET"},"people":[{"pid":"lab1","vid":"SECRET"}],
                           "urls":["https://store.invalid/a.csv?signature=SECRET"]})");
    Run(&Researchers::NewPassword, "ada", "SECRET", "SECRET");
    EXPECT_FALSE(log.Contains("newPassword"));

    Get<DebugConfig>()->VerboseApiCalls = true;
    Run(&Researchers::NewPassword, "ada", "SECRET", "SECRET");
    // Address, body and answer are logged in that order. Names such as rid and pid stay readable,
    // while passwords, codes and vid are masked. The idToken is masked as a whole object, and an
    // address loses everything after its question mark.
    EXPECT_EQ(
        log.lines.last(3),
        (QStringList{
            server.Origin() + "/researchersUrl/researchers/newPassword",
            R"({"rid":"ada","confirmationCode":"***","password":"***"})",
            R"({"idToken":"***","people":[{"pid":"lab1","vid":"***"}],"urls":["https://store.invalid/a.csv?***"]})"}));
    // The answer breaks off inside a string, so it cannot be parsed and masked field by field. Its
    // raw text must stay out of the log all the same.
    server.Answer(200, R"({"token":"SECRET)");
    Run(&Participants::Login, "lab1", "SECRET", "pc");
    EXPECT_FALSE(log.Contains("SECRET"));
}

} // namespace
