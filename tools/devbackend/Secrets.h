#pragma once

#include "tools/devbackend/Database.h"

#include <QStringList>
#include <chrono>

namespace DevBackend {

/// Drawn from the system's secure generator.
QString RandomText(const QString& alphabet, int length);
/// Compares in a time that does not depend on where the two differ.
bool SameSecret(const QString& a, const QString& b);

/// A salted PBKDF2 hash, with all that is needed to check a password against it.
Json HashPassword(const QString& password, int rounds);
bool PasswordMatches(const QString& password, const Json& hash);

/// Seconds since 1970 at `delay` from now.
qint64 EpochIn(std::chrono::seconds delay);

/// Signs tokens and storage URLs, with a key that is made on first start.
class Signer {
public:
    explicit Signer(Database& database);

    QString Sign(const QStringList& claims, qint64 expires) const;
    /// The signature is this backend's for these claims, and has not expired.
    bool Accepts(const QStringList& claims, qint64 expires, const QString& signature) const;

private:
    QByteArray key;
};

} // namespace DevBackend
