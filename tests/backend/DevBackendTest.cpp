/*
 * Hands requests straight to the development backend's Handle method and checks the status, the
 * JSON answer and what the backend has stored. Building the fixture logs in the sync account and a
 * researcher, so a test can speak with either token, with an outsider's or with none. Ask leaves
 * the HTTP status in a shared member that Try and the tests read right after the call; another Ask
 * in between replaces it. Storage takes no token, just a signed address. The last two tests leave
 * the fixture's backend aside and work on backends of their own or on source text.
 */
#include "tests/support/Sandbox.h"
#include "tests/support/TestBackend.h"
#include "tools/devbackend/AppSettings.h"
#include "tools/devbackend/Documents.h"
#include "tools/devbackend/Sample.h"

using DevBackend::Text;
using DevBackend::ValuesOf;
using testing::ElementsAre;

namespace {

class DevBackendTest : public testing::Test, public Sandbox {
protected:
    /// `call` is a method, a blank and a path.
    Json Ask(const QString& token, const QString& call, const Json& body = Json::object()) {
        // The call is cut at its first blank: "GET /studies/x" becomes the method GET and the path
        // /stable/studies/x. The query stays empty, so a question mark in the path is not split
        // off here.
        const DevBackend::Response response = backend.Server().Handle({call.section(' ', 0, 0),
                                                                       "/stable" + call.section(' ', 1),
                                                                       {},
                                                                       token.toUtf8(),
                                                                       body.dump().c_str()});
        status = response.status;
        return Json::parse(response.body.toStdString());
    }
    /// The refusal's key; empty when the call succeeds.
    QString Try(const QString& token, const QString& call, const Json& body = Json::object()) {
        // The call must come first, because it sets status. A refusal is read by position, not by
        // name: its first value has to be the key, as a string.
        const Json answer = Ask(token, call, body);
        return status == 200 ? QString() : answer.front().get<QString>();
    }
    DevBackend::Response Storage(const QString& method, const QString& address, const QByteArray& body = {}) {
        // The address alone carries the right to the file. Its path stays percent-encoded, as a
        // client would send it.
        const QUrl url(address);
        return backend.Server().Handle({method, url.path(QUrl::FullyEncoded), QUrlQuery(url), {}, body});
    }
    QString LogIn(const QString& rid, const QString& password) {
        return Try("", "POST /researchers/login", {{"rid", rid}, {"password", password}});
    }
    Json SaveState(const QStringList& names) {
        // The progress list goes out empty, so a refused call can be told by stored progress that
        // is still there.
        return Ask(sync, "POST /participants/" + pid + "/saveParticipantState",
                   {{"participantProgressRecord", {{"items", Json::array()}}},
                    {"participantBio", Json::object()},
                    {"filesToUploadToS3", names}});
    }
    static QString TokenOf(const Json& login) { return Text(login["idToken"], "jwtToken"); }

    // Declared first, since members are initialised in this order and the tokens and pid below are
    // taken from it.
    TestBackend backend;
    const QString sync = TokenOf(backend.SyncLogin());
    const QString owner = TokenOf(backend.ResearcherLogin());
    const QString pid = backend.pids[0];
    int status = 0;
};

TEST_F(DevBackendTest, ResearcherCallsNeedAResearcherOfTheStudy) {
    backend.AddResearcher("other@example.org", "long enough");
    const QString outsider = TokenOf(
        Ask("", "POST /researchers/login", {{"rid", "other@example.org"}, {"password", "long enough"}}));
    // The first dotted part of the owner's token with the rest of the outsider's. It must count as
    // no login at all (401), while the outsider's own token is recognised and then refused for
    // this study (403).
    const QString forged = owner.section('.', 0, 0) + '.' + outsider.section('.', 1);

    // Sixteen calls with four tokens make 64 refusals. They carry an empty body and made-up ids
    // such as x and g, so the expected status also shows that rights are judged before the input
    // is.
    for (const char* call : {
             "GET /studies/sample.study",
             "PUT /studies/sample.study",
             "POST /studies/sample.study/researchers/",
             "DELETE /studies/sample.study/researchers/x/",
             "POST /studies/sample.study/siteSpec/sites",
             "GET /studies/sample.study/site/lab/participants/count",
             "GET /studies/sample.study/site/lab/participants/startAt/1/limit/80",
             "GET /studies/sample.study/site/lab/participants/gen/1",
             "GET /participantbios/list/study/sample.study/site/lab",
             "GET /studies/sample.study/messagegroups",
             "PUT /studies/sample.study/messagegroups/g",
             "DELETE /studies/sample.study/messagegroups/g",
             "GET /participants/exist/lab1@sample.study",
             "GET /participants/lab1@sample.study/downloadToDevice/pc",
             "GET /participants/lab1@sample.study/s3SignedUrls",
             "GET /participants/lab1@sample.study/s3Delete",
         }) {
        for (const auto& [token, expected] :
             {std::pair(QString(), 401), {sync, 401}, {forged, 401}, {outsider, 403}}) {
            Ask(token, call);
            EXPECT_EQ(status, expected) << call;
        }
    }
    Ask(owner, "GET /participants/lab1@sample.study/study");
    EXPECT_EQ(status, 401) << "a researcher's token is not the sync account's";
    EXPECT_EQ(Try("", "POST /sync/login", {{"pid", "x"}, {"pass", "y"}}), "IncorrectLogin");
}

TEST_F(DevBackendTest, AResearcherSignsUpRecoversAndChangesThePassword) {
    const QString rid = "ada@example.org";
    // Adding a member to an empty value turns it into an object, so with({}) gives a body that
    // holds the rid alone.
    const auto with = [&](Json more) {
        more["rid"] = rid;
        return more;
    };
    EXPECT_NE(Try("", "POST /researchers/signup", with({{"password", "short"}})), "");
    EXPECT_EQ(Try("", "POST /researchers/signup", with({{"password", "first secret"}})), "");
    EXPECT_EQ(LogIn(rid, "first secret"), "ResearcherNotConfirmed");
    EXPECT_NE(Try("", "POST /researchers/signup/confirm/", with({{"confirmationCode", "x"}})), "");
    EXPECT_EQ(
        Try("", "POST /researchers/signup/confirm/", with({{"confirmationCode", backend.LastCode(rid)}})),
        "");
    // The rid is matched whatever its case. An ending of "#change" is not compared as part of the
    // password, but what stands before it still has to be right, as the next line shows.
    EXPECT_EQ(LogIn("Ada@Example.org", "first secret#change"), "");
    EXPECT_EQ(LogIn(rid, "wrong#change"), "IncorrectLogin");
    EXPECT_EQ(Try("", "POST /researchers/signup", with({{"password", "taken over"}})),
              "ResearcherAlreadyExists");

    Ask("", "POST /researchers/forgotPassword", with({}));
    // Built after forgotPassword has run, because LastCode has to return the reset code and not
    // the one from the signup.
    const Json reset = with({{"confirmationCode", backend.LastCode(rid)}, {"password", "second secret"}});
    EXPECT_EQ(Try("", "POST /researchers/newPassword", reset), "");
    EXPECT_NE(Try("", "POST /researchers/newPassword", reset), "") << "a code works once";

    const QString token = TokenOf(Ask("", "POST /researchers/login", with({{"password", "second secret"}})));
    const Json change = with({{"oldPassword", "second secret"}, {"newPassword", "third secret"}});
    // The old password is right here, but the token belongs to another researcher, so the change
    // is refused. The third attempt fails for the other reason: by then the old password is no
    // longer valid.
    EXPECT_NE(Try(owner, "POST /researchers/changePassword", change), "");
    EXPECT_EQ(Try(token, "POST /researchers/changePassword", change), "");
    EXPECT_NE(Try(token, "POST /researchers/changePassword", change), "");
    EXPECT_EQ(LogIn(rid, "third secret"), "");
    // The three passwords that this account has had all contain "secret", so one search of the
    // stored record covers them.
    EXPECT_THAT(backend.Server().database.Find("researcher", rid)->dump(), Not(testing::HasSubstr("secret")));
}

TEST_F(DevBackendTest, AStudyGetsSitesLoginsAndResearchers) {
    const Json study{
        {"study", {{"sid", "new.one"}, {"schedules", DevBackend::AsDefault({{"name", "Default"}})}}}};
    EXPECT_EQ(Text(Ask(owner, "POST /studies", study), "version"), "1");
    EXPECT_NE(Try(owner, "POST /studies", study), "");
    EXPECT_EQ(Ask(owner, "GET /studies/exists/New.One"), (Json{{"exists", true}, {"sid", "New.One"}}));
    EXPECT_THAT(ValuesOf(Ask(owner, "GET /researchers/" + backend.researcher + "/studies")),
                ElementsAre("sample.study", "new.one"));

    const QString site = "GET /studies/new.one/site/north/participants/";
    EXPECT_EQ(Try(owner, site + "gen/3"), "SiteNotFound");
    EXPECT_EQ(Ask(owner, "POST /studies/new.one/siteSpec/sites", {{"siteid", "north"}}).dump(),
              R"([{"name":"north","index":0}])");
    // Makes north1 to north4. Positions count from 1, so startAt/2/limit/2 gives north2 and
    // north3, and north5 is missing from the answer about who exists.
    Ask(owner, site + "gen/4");
    EXPECT_EQ(Ask(owner, site + "count")["participantCount"], 4);
    const Json page = Ask(owner, site + "startAt/2/limit/2");
    ASSERT_EQ(page.size(), 2);
    EXPECT_EQ(page[0]["pid"], "north2@new.one");
    EXPECT_EQ(Ask(owner, "GET /participants/exist/north4@new.one,north5@new.one"),
              Json::array({"north4@new.one"}));
    EXPECT_EQ(Ask(sync, "POST /participants/signup", {{"sid", "New.One"}, {"pass", "p"}})[0],
              "self1@new.one");
    // The quotes must be taken as part of the sid. If they reached a query as syntax, its
    // condition would hold for every row and a study would be found.
    EXPECT_EQ(Try(sync, "POST /participants/signup", {{"sid", "x' OR '1'='1"}, {"pass", "p"}}),
              "StudyNotFound");

    const QString researchers = " /studies/new.one/researchers/";
    EXPECT_EQ(Try(owner, "POST" + researchers, {{"rid", "no@body.org"}}), "TransactionCanceledException");
    EXPECT_EQ(Try(owner, "DELETE" + researchers + backend.researcher + '/'), "StudyNeedsAResearcher");
}

TEST_F(DevBackendTest, AParticipantNeedsThePasswordAndStaysOnOneDeviceUntilLogout) {
    const auto logIn = [&](const QString& password, const QString& device) {
        return Try(sync, "POST /participants/login", {{"pid", pid}, {"pass", password}, {"did", device}});
    };
    // The failed login must not lock the participant to device one, or the login from device two
    // would be refused.
    EXPECT_EQ(logIn("wrong", "one"), "IncorrectLogin");
    EXPECT_EQ(logIn(backend.password, "two"), "");
    EXPECT_EQ(logIn(backend.password, "two"), "");
    EXPECT_EQ(logIn(backend.password, "one"), "ParticipantLockedToAnotherDevice");
    EXPECT_EQ(Try(owner, "GET /participants/" + pid + "/downloadToDevice/one"),
              "ParticipantLockedToAnotherDevice");

    // The update mixes a field that a client may change with two that it may not. The call as a
    // whole is not refused: family becomes 4, while vid and device keep their values, so a client
    // cannot move its own lock.
    const Json before = backend.ParticipantOf(pid);
    Ask(sync, "PUT /participants/" + pid,
        {{"participant", {{"family", 4}, {"vid", "mine"}, {"device", "one"}}}});
    const Json after = backend.ParticipantOf(pid);
    EXPECT_EQ(after["family"], 4);
    EXPECT_EQ(after["vid"], before["vid"]);
    EXPECT_EQ(after["device"], "two");

    Ask(sync, "GET /participants/" + pid + "/logout");
    EXPECT_EQ(logIn(backend.password, "one"), "");
}

TEST_F(DevBackendTest, AStorageUrlServesOneMethodOnOneFileForAnHour) {
    const QString url = SaveState({"a.csv"})["urls"][0].get<QString>();
    EXPECT_EQ(Storage("PUT", QString(url).replace("a.csv", "b.csv")).status, 403);
    // Putting a 9 before the expiry makes it a later time; the signature no longer fits it.
    EXPECT_EQ(Storage("PUT", QString(url).replace("expires=", "expires=9")).status, 403);
    EXPECT_EQ(Storage("PUT", url, "1,2").status, 200);
    EXPECT_EQ(Storage("GET", url).status, 403);
    // One minute past the hour. The same address and method were accepted before, so age alone is
    // the reason for the refusal, and the body read back below must still be "1,2".
    clock.Advance(61min);
    EXPECT_EQ(Storage("PUT", url, "late").status, 403);

    const Json urls = Ask(owner, "GET /participants/" + pid + "/s3SignedUrls")["urls"];
    ASSERT_EQ(urls.size(), 1);
    EXPECT_EQ(Storage("GET", urls[0].get<QString>()).body, "1,2");
    Ask(owner, "GET /participants/" + pid + "/s3Delete");
    EXPECT_THAT(backend.Files(pid), testing::IsEmpty());
}

TEST_F(DevBackendTest, AFileNameThatCouldLeaveTheFolderRefusesTheWholeCall) {
    backend.SetProgress(pid, Json::array({{{"task", "Rest"}}}));
    // Besides names that climb or start at the root, the list has an empty one, one with a
    // backslash and one whose last character is a line break.
    for (const char* name : {"../x.csv", "..", "", "a\\b", "/etc/x", "a\n"})
        EXPECT_EQ(SaveState({name})["code"], "InvalidFileName") << name;
    // An accepted call would have stored the empty list from SaveState. The one item left shows
    // that the refusal came before any saving.
    EXPECT_EQ(backend.ProgressOf(pid).size(), 1);
}

TEST_F(DevBackendTest, TeamMatesShareNamesProgressAndABoard) {
    const QString mate = backend.pids[1], loner = backend.pids[2];
    EXPECT_EQ(Try(sync, "PUT /participants/" + pid + "/displayname/Ada"), "");
    // Taking one's own name again is no clash. The name is taken for others, whatever its case and
    // even outside the team.
    EXPECT_EQ(Try(sync, "PUT /participants/" + pid + "/displayname/Ada"), "");
    EXPECT_EQ(Try(sync, "PUT /participants/" + loner + "/displayname/ADA"), "DisplayNameTaken");
    EXPECT_EQ(Ask(sync, "GET /participants/" + mate + "/displaynamesForTeamWithMemberPid")[0]["displayName"],
              "Ada");
    EXPECT_EQ(Ask(sync, "GET /participants/" + mate + "/messagegroup/progressrecords").size(), 2);
    EXPECT_EQ(Ask(sync, "GET /participants/" + loner + "/messagegroup/progressrecords").size(), 1);
    EXPECT_EQ(Try(owner, "PUT /studies/sample.study/messagegroups/g",
                  {{"messagegroup", {{"pids", DevBackend::SetOf({pid})}}}}),
              "ParticipantInAnotherTeam");

    // The address is built from the sid_gid in the member's own board. The study in the path is
    // just "s", so the member decides which board comes back.
    const auto topicFor = [&](const QString& member) {
        const Json board = Ask(sync, "GET /studies/s/participants/" + member + "/messagegrouptopics");
        return " /messagegrouptopics/" + Text(board, "sid_gid") + "/topics/RQSmile/messages";
    };
    const auto post = [&](const QString& author, const QString& topic) {
        return Try(sync, "POST" + topic,
                   {{"message", {{"id", "m"}, {"date", "d"}, {"pid", author}, {"response", "Hi"}}}});
    };
    const QString demo = DevBackend::OptionsFromSettings({}).demoPid;
    for (const QString& author : {pid, loner, demo}) {
        EXPECT_EQ(post(author, topicFor(author)), "");
        EXPECT_EQ(backend.TopicsOf(author)[0]["messages"].size(), 1);
    }
    EXPECT_EQ(post(loner, topicFor(pid)), "NotAMemberOfThisTeam");

    // The mate's second toggle takes back the first, which leaves pid as the one who likes the
    // message.
    for (const QString& liker : {mate, pid, mate})
        Ask(sync, "GET" + topicFor(pid) + "/m/likedBy/" + liker + "/toggle");
    EXPECT_THAT(ValuesOf(backend.TopicsOf(mate)[0]["messages"][0]["likedBy"]), ElementsAre(pid));
    // The topic's name has a blank and a question mark. They are escaped, since a bare question
    // mark would end the path of a URL.
    Ask(sync, "POST" + topicFor(pid).replace("RQSmile", "Why%20smile%3F") + "/m",
        {{"messageReport", {{"reportedBy", mate}}}});
    EXPECT_EQ(backend.Reports().size(), 1);
}

TEST_F(DevBackendTest, DataLastBetweenRunsAndTheSampleIsAddedOnce) {
    DevBackend::Options options = DevBackend::OptionsFromSettings(device.DataFolder() + "/backend");
    // Port 0 lets the system choose a free port, so a run cannot collide with another server.
    options.port = 0;
    options.hashRounds = 1;
    // The sample already has lab1 to lab3, so the first run adds lab4. The second run opens the
    // same folder after the first is destroyed; lab5 proves that the login was kept and that the
    // sample was not added anew.
    for (const char* expected : {"lab4@sample.study", "lab5@sample.study"}) {
        DevBackend::Backend run(options);
        DevBackend::Sample().AddTo(run);
        EXPECT_EQ(run.roster.AddLogin("sample.study", "lab", "p"), expected);
    }
}

TEST_F(DevBackendTest, EveryRefusalHasBothTexts) {
    const Json texts = Json::parse(Read(SOURCE_DIR "/core/api/texts.json").toStdString());
    const QString source = Read(SOURCE_DIR "/tools/devbackend/Refusal.h");
    // Finds refusals by how they are written: a brace, a number, a comma and a quoted key on one
    // line. One written otherwise is not checked, and two on a line would be read as one key. The
    // assertion below catches a pattern that finds nothing.
    auto refusals = QRegularExpression(R"re(\{\d+,\s+"(.+)"\})re").globalMatch(source);
    ASSERT_TRUE(refusals.hasNext());
    for (const QRegularExpressionMatch& refusal : refusals) {
        // A key without texts gives a null value, for which contains is false, so the test reports
        // it and goes on.
        const Json text = texts.value(refusal.captured(1).toStdString(), Json());
        EXPECT_TRUE(text.contains("en") && text.contains("es")) << refusal.captured(1);
    }
}

} // namespace
