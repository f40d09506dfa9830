#pragma once

#include "tools/devbackend/Options.h"
#include "tools/devbackend/Router.h"
#include "tools/devbackend/Secrets.h"

namespace DevBackend {

/// Researchers' accounts, the sync account, and the tokens of both.
class AccountService {
public:
    AccountService(const Options& options, Database& database, const Signer& signer)
        : options(options), database(database), signer(signer) {}

    void AddRoutes(Router& router);

    /// The user whose token this is. Refuses any token that is not of the given kind of login.
    QString Authenticate(Login login, const QString& token) const;
    bool HasResearcher(const QString& rid) const;
    /// An account that needs no confirmation.
    void AddResearcher(const QString& rid, const QString& password);
    /// Stands in for e-mail: one line "address purpose code" for each code sent.
    QString OutboxPath() const { return options.folder + "/outbox.txt"; }

private:
    Json SignUp(const Call& call);
    Json Confirm(const Call& call);
    Json LogIn(const Call& call) const;
    Json ForgotPassword(const Call& call);
    Json NewPassword(const Call& call);
    Json ChangePassword(const Call& call);
    Json LogInSync(const Call& call) const;

    Json Hash(const QString& password) const;
    Json Tokens(Login login, const QString& user) const;
    void SendCode(const QString& rid, const QString& purpose);
    /// Uses the code up and returns the account, now confirmed.
    Json RedeemCode(const Call& call, const QString& purpose);

    const Options& options;
    Database& database;
    const Signer& signer;
};

} // namespace DevBackend
