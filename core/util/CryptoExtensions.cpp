/*
 * Encrypts short texts to base64 and back, and makes two kinds of one-way hash. Encrypt and
 * Decrypt mirror each other and read the key and the initialisation vector from the build settings
 * on each call, so a stored text can be read back only under the settings that wrote it. Sha
 * depends on the device, Cipher on the text alone.
 */
#include "core/util/CryptoExtensions.h"

#include "platform/base/BuildSettings.h"
#include "platform/base/Error.h"
#include "platform/base/Log.h"
#include "platform/crypto/Ciphers.h"
#include "platform/device/Device.h"

#include <QMessageAuthenticationCode>

namespace CryptoExtensions {
namespace {

constexpr auto algorithm = Ciphers::Algorithm::TwoKeyTripleDes;

QByteArray Key() {
    return BuildSettings::Get().Text("stringCipherKey").toUtf8();
}

QByteArray Iv() {
    return BuildSettings::Get().Text("stringCipherIv").toUtf8();
}

// Works on UTF-16 units: "é" becomes one "?", and a character stored as a surrogate pair becomes
// two.
QByteArray Ascii(const QString& text) {
    QByteArray bytes;
    for (const QChar character : text)
        bytes += character.unicode() < 128 ? character.toLatin1() : '?';
    return bytes;
}

} // namespace

std::optional<QString> Encrypt(const QString& text) {
    try {
        return QString::fromLatin1(Ciphers::Encrypt(algorithm, Key(), Iv(), text.toUtf8()).toBase64());
    } catch (const Error& error) {
        Log::Warning("{0}\n\nat CryptoExtensions::Encrypt", error.what());
        return std::nullopt;
    }
}

std::optional<QString> Decrypt(const QString& base64) {
    try {
        // Strict decoding makes damaged input fail here. By default Qt skips invalid characters
        // and would pass the remaining bytes on to the cipher.
        const auto bytes =
            QByteArray::fromBase64Encoding(base64.toUtf8(), QByteArray::AbortOnBase64DecodingErrors);
        if (!bytes)
            throw Error("The text is not base64.");
        return QString::fromUtf8(Ciphers::Decrypt(algorithm, Key(), Iv(), *bytes));
    } catch (const Error& error) {
        Log::Warning("{0}\n\nat CryptoExtensions::Decrypt", error.what());
        return std::nullopt;
    }
}

QString Sha(const QString& text) {
    const QByteArray key = Ascii(Device::Get().UniqueId());
    return QMessageAuthenticationCode::hash(Ascii(text), key, QCryptographicHash::Sha256).toHex();
}

QString Cipher(const QString& text) {
    return QString::fromUtf8(
        QByteArrayView(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256)));
}

} // namespace CryptoExtensions
