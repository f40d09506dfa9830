#pragma once

#include <QString>
#include <optional>

/// The reversible cipher for short texts: remembered ids, participants' passwords and built-in codes.
/// Equal texts give equal ciphertexts, which is what logins compare.
namespace CryptoExtensions {

/// Base64 text. A failure is logged and gives nothing.
std::optional<QString> Encrypt(const QString& text);
/// A failure is logged and gives nothing.
std::optional<QString> Decrypt(const QString& base64);

/// HMAC-SHA-256 keyed with the device's unique id, in lower-case hexadecimal.
QString Sha(const QString& text);
/// The bytes of the text's SHA-256 hash, read as UTF-8.
QString Cipher(const QString& text);

} // namespace CryptoExtensions
