/*
 * Types and taps through the researcher's login, signup, password and portal scenes against a test
 * backend. Fill enters text and submits, and ErrorOn then tells which fields the form refused. The
 * forms keep their text between submissions, so a later Fill names just the fields that change.
 * Answers set on the backend stay in force until Heal, after which the same form can go through.
 */
#include "core/session/Session.h"
#include "core/session/StudySession.h"
#include "platform/controls/Controls.h"
#include "tests/support/ResearcherSteps.h"
#include "tests/support/TestApp.h"
#include "tests/support/TestBackend.h"

namespace {

struct Account : testing::Test {
    // Return submits the form, so an empty list sends it again as it stands. The time advanced
    // afterwards lets the answer arrive before the caller checks anything.
    void Fill(const QList<std::pair<QString, QString>>& fields) {
        for (const auto& [name, text] : fields)
            app.Type("InputFields/" + name, text);
        app.Press(Qt::Key_Return);
        app.Advance(1200ms);
    }
    // Returns the text's key, not its wording, and an empty string while the field shows no error.
    QString ErrorOn(const QString& field) {
        const QString path = "InputFields/" + field + "/Error";
        return app.IsShown(path) ? Label(Find(path)).Key() : QString();
    }

    // The order of these members matters: researcher is built from the other two, so they must
    // exist first.
    TestApp app;
    TestBackend backend;
    ResearcherSteps researcher{app, backend};
};

} // namespace

TEST_F(Account, SignsUpConfirmsAndLogsIn) {
    app.Open("ResearcherLogin");
    researcher.Settle();
    app.Screenshot("researcher-login");
    researcher.SignUp("ada@example.org", "long enough");
    Fill({{"Email", "ada@example.org"}, {"Password", "wrong"}});
    EXPECT_TRUE(app.ShowsText("The login or password is incorrect."));
    Fill({{"Password", " "}});
    EXPECT_EQ(ErrorOn("Password"), "PasswordErrorBlank");
    EXPECT_EQ(Find("ResponseError")->opacity(), 1) << "the last call's error stays";
    // Status 200 with just an access token is no login: the scene must stay and no uid may be set.
    backend.Answer("/researchers/login", 200, R"({"accessToken":{"jwtToken":"A"}})");
    Fill({{"Email", "ada@example.org"}, {"Password", "long enough"}});
    EXPECT_TRUE(app.ShowsText("The server's answer was incomplete."));
    EXPECT_EQ(app.Scene(), "ResearcherLogin");
    EXPECT_EQ(app.Get<ResearcherSession>()->uid, "");
    backend.Heal();
    // The spaces around the address are dropped, as the uid below shows.
    researcher.LogIn(" ada@example.org ", "long enough");
    EXPECT_EQ(app.Get<ResearcherSession>()->uid, "ada@example.org");
}

TEST_F(Account, SignupChecksItsFieldsAndTheAnswersCode) {
    app.Open("ResearcherSignup");
    Fill({{"Password", "long enough"}, {"ConfirmPassword", "another"}, {"ResearchAuthorization", "guess"}});
    EXPECT_EQ(ErrorOn("Email"), "EmailErrorBlank");
    EXPECT_EQ(ErrorOn("ConfirmPassword"), "PasswordsDontMatchError");
    EXPECT_EQ(ErrorOn("ResearchAuthorization"), "InvalidResearchAuthorizationError");
    EXPECT_TRUE(Handle(Find("InputFields/Email")).IsSelected());
    EXPECT_EQ(backend.CountCalls("signup"), 0);
    app.Screenshot("researcher-signup-errors");

    // The status says 200, but the code 400 in the body must count as a refusal.
    backend.Answer("signup", 200, R"({"code": 400, "message": "ResearcherAlreadyExists"})");
    // The spaces around the confirmation and the authorization code must not matter: the form
    // passes its own checks and the backend's refusal is what shows.
    Fill({{"Email", "ada@example.org"},
          {"ConfirmPassword", "long enough "},
          {"ResearchAuthorization", " development-research-code "}});
    EXPECT_TRUE(app.ShowsText("already exists"));
    backend.Heal();
    // The same refusal, now as an HTTP status. Its params must not become arguments of the message
    // shown.
    backend.Answer("signup", 400, R"({"message": "ResearcherAlreadyExists", "params": ["ada@example.org"]})");
    Fill({});
    EXPECT_TRUE(app.ShowsText("already exists"));
    EXPECT_EQ(Handle(Find("ResponseError")).Get("args").toStringList(), QStringList());

    backend.Heal();
    backend.Answer("signup", 200, R"({"code": 200})");
    Fill({});
    app.WaitForScene("ResearcherSignupConfirm");
    EXPECT_EQ(app.TextOf("InputFields/Email"), "ada@example.org");
    researcher.Settle();
    app.Screenshot("researcher-confirm");
}

TEST_F(Account, RecoversAndThenChangesAPassword) {
    app.Open("ResearcherLogin");
    app.Tap("ForgotPassword");
    app.WaitForScene("ResearcherForgotPassword");
    researcher.Settle();
    app.Screenshot("researcher-forgot");
    Fill({{"Email", backend.researcher}});
    app.WaitForScene("ResearcherNewPassword");
    // The two passwords differ by a trailing space and still match, so the wrong code is the one
    // thing refused.
    Fill({{"Code", "000"}, {"Password", "second one "}, {"ConfirmPassword", "second one"}});
    EXPECT_TRUE(app.ShowsText("code is wrong"));
    app.Screenshot("researcher-new-password");
    Fill({{"Code", backend.LastCode(backend.researcher)}});
    app.Tap("SuccessDialog/DialogBg/Panel/Ok");
    app.WaitForScene("ResearcherLogin");

    // The right password followed by #change leads to the scene for a new password instead of the
    // portal.
    Fill({{"Email", backend.researcher}, {"Password", "second one#change"}});
    app.WaitForScene("ResearcherChangePassword");
    EXPECT_EQ(app.TextOf("InputFields/Email"), backend.researcher);
    EXPECT_FALSE(Handle(Find("InputFields/Email")).IsInteractable());
    app.Screenshot("researcher-change-password");
    // With just the new password typed, the old one is blank and the empty confirmation differs
    // from it.
    Fill({{"NewPassword", "third password"}});
    EXPECT_EQ(ErrorOn("OldPassword"), "PasswordErrorBlank");
    EXPECT_EQ(ErrorOn("ConfirmNewPassword"), "PasswordsDontMatchError");
    // A blank new password fails twice: for being blank and for differing from its confirmation.
    Fill({{"OldPassword", "second one"}, {"NewPassword", ""}, {"ConfirmNewPassword", "third password"}});
    EXPECT_EQ(ErrorOn("NewPassword"), "PasswordErrorBlank");
    EXPECT_EQ(ErrorOn("ConfirmNewPassword"), "PasswordsDontMatchError");
    EXPECT_TRUE(Handle(Find("InputFields/NewPassword")).IsSelected()) << "the topmost field that failed";
    Fill({{"NewPassword", "third password"}});
    app.Screenshot("researcher-password-changed");
    app.Tap("SuccessDialog/DialogBg/Panel/Ok");
    app.WaitForScene("ResearcherLogin");
    researcher.LogIn(backend.researcher, "third password");
}

TEST_F(Account, ThePortalRetriesAndOpensAStudyByItsStoredId) {
    backend.AddStudy("memory.2025", Json::object());
    backend.AddStudy("sleep.pilot", Json::object());
    backend.LogInAccounts();
    app.device.online = false;
    app.Open("ResearcherPortal");
    app.Advance(2s);
    EXPECT_EQ(app.TextOf("ResponseError"), "You are currently offline. Tap this message to retry.");
    EXPECT_FALSE(app.IsShown("CreateStudy"));
    app.Screenshot("researcher-portal-offline");

    app.device.online = true;
    app.Tap("Retry");
    // A second tap while the first retry is still loading must not fill the list twice: four tiles
    // are expected, three studies and CreateStudy.
    app.Tap("Retry");
    app.Advance(900ms);
    // The portal is still loading after 900 ms and has its tiles after 1400 ms.
    EXPECT_FALSE(app.IsShown("CreateStudy"));
    app.Advance(500ms);
    const QList<QQuickItem*> tiles = ChildrenOf(Find("Studies"));
    ASSERT_EQ(tiles.size(), 4);
    EXPECT_TRUE(tiles.last()->objectName() == "CreateStudy" && app.IsShown(tiles.last()));
    EXPECT_TRUE(app.ShowsText("SLEEP.PILOT"));
    app.Screenshot("researcher-portal");

    // The tile shows the name in capitals, but the session must get the id as it is stored.
    researcher.OpenStudy("sleep.pilot");
    EXPECT_EQ(app.Get<StudySession>()->selected, "sleep.pilot");
}
