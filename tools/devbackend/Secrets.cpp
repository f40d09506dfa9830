/*
 * Draws random text, hashes passwords, and signs claims together with their expiry. A password
 * hash carries its own salt and rounds, while signatures depend on one key that is kept in the
 * database and so outlasts a restart.
 */
#include "tools/devbackend/Secrets.h"

#include "platform/base/Clock.h"
#include "tools/devbackend/Documents.h"

#include <QMessageAuthenticationCode>
#include <QPasswordDigestor>
#include <QRandomGenerator>

namespace DevBackend {
namespace {

constexpr auto HEX = "0123456789abcdef";

// Derives 32 bytes, returned as 64 hex digits. The salt goes in as its text, not decoded from hex.
QString Digest(const QString& password, const QString& salt, int rounds) {
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt.toUtf8(),
                                              rounds, 32)
        .toHex();
}

} // namespace

QString RandomText(const QString& alphabet, int length) {
    QString text;
    while (text.size() < length)
        text += alphabet[QRandomGenerator::system()->bounded(alphabet.size())];
    return text;
}

// Hashing first makes both sides equally long and unrelated to the texts' characters, so a plain
// comparison of the hashes will do.
bool SameSecret(const QString& a, const QString& b) {
    const auto hash = [](const QString& text) {
        return QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256);
    };
    return hash(a) == hash(b);
}

Json HashPassword(const QString& password, int rounds) {
    const QString salt = RandomText(HEX, 32);
    return {{"salt", salt}, {"rounds", rounds}, {"digest", Digest(password, salt, rounds)}};
}

// Uses the rounds stored with the hash, so older hashes still match after the setting changes.
bool PasswordMatches(const QString& password, const Json& hash) {
    return SameSecret(Digest(password, Text(hash, "salt"), hash.at("rounds")), Text(hash, "digest"));
}

qint64 EpochIn(std::chrono::seconds delay) {
    return Clock::Get().Wall().toSecsSinceEpoch() + delay.count();
}

Signer::Signer(Database& database) {
    // Made once and then kept, since a new key would void every signature given out before.
    if (!database.Find("secret", "signing"))
        database.Put("secret", "signing", RandomText(HEX, 64));
    key = database.Find("secret", "signing")->get<QString>().toUtf8();
}

QString Signer::Sign(const QStringList& claims, qint64 expires) const {
    // As JSON the borders between claims are part of the message: "ab", "c" and "a", "bc" get
    // different signatures.
    const auto message = QByteArray::fromStdString(Json{claims, expires}.dump());
    return QMessageAuthenticationCode::hash(message, key, QCryptographicHash::Sha256).toHex();
}

bool Signer::Accepts(const QStringList& claims, qint64 expires, const QString& signature) const {
    // The second of expiry itself still counts as valid.
    return EpochIn({}) <= expires && SameSecret(signature, Sign(claims, expires));
}

} // namespace DevBackend
