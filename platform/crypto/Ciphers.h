#pragma once

#include <QByteArray>

/// Block ciphers, all with cipher-block chaining and PKCS #7 padding. Failures throw `Error`.
namespace Ciphers {

enum class Algorithm {
    Aes256,          ///< a key of 32 bytes and a vector of 16
    TwoKeyTripleDes, ///< a key of 16 bytes and a vector of 8
};

QByteArray Encrypt(Algorithm algorithm, QByteArrayView key, QByteArrayView iv, QByteArrayView plain);
QByteArray Decrypt(Algorithm algorithm, QByteArrayView key, QByteArrayView iv, QByteArrayView ciphertext);

/// From the system's secure source.
QByteArray RandomNonZeroBytes(qsizetype count);

} // namespace Ciphers
