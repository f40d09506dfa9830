/*
 * Signs researchers and the sync account in, and keeps researchers' passwords as hashes in
 * "researcher" documents. Tokens are not stored: Tokens packs the user, the expiry and a signature
 * into one text, and Authenticate checks it by signing rules alone. One-time codes go from
 * SendCode, which stores a signature and writes the plain code to the outbox, to RedeemCode, which
 * Confirm and NewPassword share. Handlers signal failure by throwing, and count on the caller's
 * transaction to undo what they had already written.
 */
#include "tools/devbackend/AccountService.h"

#include "platform/base/Error.h"
#include "tools/devbackend/Documents.h"
#include "tools/devbackend/Refusal.h"

#include <QFile>

using namespace std::chrono_literals;

namespace DevBackend {
namespace {

// The app never refreshes a token, so one must outlast any run.
constexpr auto TOKEN_LIFE = std::chrono::years(1);
constexpr auto CODE_LIFE = 24h;
constexpr int SHORTEST_PASSWORD = 8;
constexpr QLatin1StringView CHANGE_SUFFIX("#change");

QString RidOf(const Call& call) {
    return Text(call.body, "rid").toLower();
}

// The kind of login is part of what is signed, so a sync token does not pass on a researcher's
// route.
QStringList Claims(Login login, const QString& user) {
    return {login == Login::Sync ? "sync" : "researcher", user};
}

} // namespace

void AccountService::AddRoutes(Router& router) {
    using Self = AccountService;
    router.Add({
        {"POST", "/researchers/signup", Login::None, std::bind_front(&Self::SignUp, this)},
        {"POST", "/researchers/signup/confirm/", Login::None, std::bind_front(&Self::Confirm, this)},
        {"POST", "/researchers/login", Login::None, std::bind_front(&Self::LogIn, this)},
        {"POST", "/researchers/forgotPassword", Login::None, std::bind_front(&Self::ForgotPassword, this)},
        {"POST", "/researchers/newPassword", Login::None, std::bind_front(&Self::NewPassword, this)},
        {"POST", "/researchers/changePassword", Login::Researcher,
         std::bind_front(&Self::ChangePassword, this)},
        {"POST", "/sync/login", Login::None, std::bind_front(&Self::LogInSync, this)},
    });
}

QString AccountService::Authenticate(Login login, const QString& token) const {
    const QStringList parts = token.split('.');
    Require(parts.size() == 3, Refusals::NotLoggedIn);
    const QString user = QString::fromUtf8(QByteArray::fromHex(parts[0].toLatin1()));
    Require(signer.Accepts(Claims(login, user), parts[1].toLongLong(), parts[2]), Refusals::NotLoggedIn);
    return user;
}

bool AccountService::HasResearcher(const QString& rid) const {
    const auto account = database.Find("researcher", rid);
    // An unconfirmed account counts as absent. SignUp may therefore be repeated before
    // confirmation; it then replaces the password and the code.
    return account && account->at("confirmed") == true;
}

void AccountService::AddResearcher(const QString& rid, const QString& password) {
    database.Put("researcher", rid, {{"password", Hash(password)}, {"confirmed", true}});
}

Json AccountService::SignUp(const Call& call) {
    const QString rid = RidOf(call);
    Require(Matches(rid, R"([^@\s]+@[^@\s]+\.[^@\s]+)"), Refusals::InvalidEmail);
    Require(!HasResearcher(rid), Refusals::ResearcherExists);
    database.Put("researcher", rid, {{"password", Hash(Text(call.body, "password"))}, {"confirmed", false}});
    SendCode(rid, "signup");
    return Done();
}

Json AccountService::Confirm(const Call& call) {
    database.Put("researcher", RidOf(call), RedeemCode(call, "signup"));
    return Done();
}

Json AccountService::LogIn(const Call& call) const {
    const auto account = database.Find("researcher", RidOf(call));
    Require(account.has_value(), Refusals::WrongLogin);
    const auto matches = [&](const QString& typed) {
        return PasswordMatches(typed, account->at("password"));
    };
    // The suffix is how a researcher asks the app for the change-of-password form.
    const QString typed = Text(call.body, "password");
    // The text is tried as typed first, so a password that itself ends in the suffix still works.
    // Otherwise "secret12#change" loses its last 7 characters and "secret12" is compared.
    Require(matches(typed) || (typed.endsWith(CHANGE_SUFFIX) && matches(typed.chopped(CHANGE_SUFFIX.size()))),
            Refusals::WrongLogin);
    // Checked after the password, so only someone who knows it learns that the account awaits
    // confirmation.
    Require(account->at("confirmed"), Refusals::NotConfirmed);
    return Tokens(Login::Researcher, RidOf(call));
}

Json AccountService::ForgotPassword(const Call& call) {
    // The answer does not tell who has an account.
    if (database.Find("researcher", RidOf(call)))
        SendCode(RidOf(call), "password");
    return Done();
}

Json AccountService::NewPassword(const Call& call) {
    // RedeemCode has already removed the code when Hash refuses a short password. The rollback in
    // Database::Transact brings the code back, so the researcher can try again with it. A
    // successful reset also confirms the account.
    Json account = RedeemCode(call, "password");
    account["password"] = Hash(Text(call.body, "password"));
    database.Put("researcher", RidOf(call), account);
    return Done();
}

Json AccountService::ChangePassword(const Call& call) {
    // The body names an account as well as the token does; both must be the same one. The token's
    // user is already in lower case, because LogIn issues it from RidOf.
    Require(RidOf(call) == call.user, Refusals::NotLoggedIn);
    Json account = database.Find("researcher", call.user).value();
    Require(PasswordMatches(Text(call.body, "oldPassword"), account["password"]), Refusals::WrongOldPassword);
    account["password"] = Hash(Text(call.body, "newPassword"));
    database.Put("researcher", call.user, account);
    return Done();
}

Json AccountService::LogInSync(const Call& call) const {
    Require(Text(call.body, "pid") == options.syncUser &&
                SameSecret(Text(call.body, "pass"), options.syncPassword),
            Refusals::WrongLogin);
    return Tokens(Login::Sync, options.syncUser);
}

Json AccountService::Hash(const QString& password) const {
    // Sign-up, reset, change and AddResearcher all hash through here, so the minimum length holds
    // for each of them.
    Require(password.size() >= SHORTEST_PASSWORD, Refusals::WeakPassword);
    return HashPassword(password, options.hashRounds);
}

Json AccountService::Tokens(Login login, const QString& user) const {
    const qint64 expires = EpochIn(TOKEN_LIFE);
    const QStringList parts{user.toUtf8().toHex(), QString::number(expires),
                            signer.Sign(Claims(login, user), expires)};
    const Json token{{"jwtToken", parts.join('.')}, {"payload", {{"exp", expires}}}};
    return {{"idToken", token}, {"accessToken", token}, {"refreshToken", {{"token", ""}}}};
}

void AccountService::SendCode(const QString& rid, const QString& purpose) {
    const QString code = RandomText("0123456789", 6);
    const qint64 expires = EpochIn(CODE_LIFE);
    // The id is the address alone, so a new code replaces the last one, whatever its purpose. The
    // purpose is signed too: a "signup" code cannot reset a password.
    database.Put("code", rid,
                 {{"expires", expires}, {"signature", signer.Sign({purpose, rid, code}, expires)}});

    QFile outbox(OutboxPath());
    // Flushing brings a write error to light here, while throwing can still undo the stored code.
    const QByteArray line = QStringList{rid, purpose, code}.join(' ').toUtf8() + '\n';
    if (!outbox.open(QIODevice::Append) || outbox.write(line) != line.size() || !outbox.flush())
        throw Error("Cannot write the outbox: " + outbox.errorString());
}

Json AccountService::RedeemCode(const Call& call, const QString& purpose) {
    const QString rid = RidOf(call);
    // Must list the same claims in the same order as SendCode, or no code would be accepted.
    const QStringList claims{purpose, rid, Text(call.body, "confirmationCode")};
    const auto sent = database.Find("code", rid);
    Require(sent && signer.Accepts(claims, sent->at("expires"), Text(*sent, "signature")),
            Refusals::WrongCode);
    // Makes the code good for one use: a second attempt finds no document and is refused.
    database.Remove("code", rid);

    // A code is sent only once the account exists, so the look-up is expected to succeed; value()
    // throws if it does not.
    Json account = database.Find("researcher", rid).value();
    account["confirmed"] = true;
    return account;
}

} // namespace DevBackend
