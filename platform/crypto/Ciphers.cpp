/*
 * Encrypts and decrypts whole buffers in memory through OpenSSL's EVP interface. Both directions
 * share Run, which checks the lengths, sets up a context, feeds it the input and finishes the last
 * block; a failure at any of these steps throws.
 */
#include "platform/crypto/Ciphers.h"

#include "platform/base/Error.h"

#include <climits>
#include <memory>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace Ciphers {
namespace {

// The values are those that EVP_CipherInit_ex expects as its direction argument.
enum Direction { Decrypting = 0, Encrypting = 1 };

const unsigned char* Bytes(QByteArrayView view) {
    return reinterpret_cast<const unsigned char*>(view.data());
}

QByteArray Run(Direction direction, Algorithm algorithm, QByteArrayView key, QByteArrayView iv,
               QByteArrayView input) {
    const EVP_CIPHER* cipher = algorithm == Algorithm::Aes256 ? EVP_aes_256_cbc() : EVP_des_ede_cbc();
    // OpenSSL gets bare pointers without lengths, so a short key or vector would be read past its
    // end.
    if (key.size() != EVP_CIPHER_get_key_length(cipher) || iv.size() != EVP_CIPHER_get_iv_length(cipher))
        throw Error("The cipher's key or vector has the wrong length.");
    // EVP_CipherUpdate counts in int, and the output needs up to a block more than the input.
    if (input.size() > INT_MAX - EVP_MAX_BLOCK_LENGTH)
        throw Error("The data is too large for the cipher.");

    // The smart pointer frees the context on the throwing paths as well.
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    if (!context || !EVP_CipherInit_ex(context.get(), cipher, nullptr, Bytes(key), Bytes(iv), direction))
        throw Error("The cipher is not available.");

    QByteArray output(input.size() + EVP_MAX_BLOCK_LENGTH, Qt::Uninitialized);
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    int body = 0;
    int tail = 0;
    // Final writes the padded last block when encrypting and checks the padding when decrypting.
    // Encrypting 20 bytes with AES gives a body of 16 and a tail of 16, so 32 bytes remain after
    // the truncation.
    if (!EVP_CipherUpdate(context.get(), out, &body, Bytes(input), static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(context.get(), out + body, &tail))
        throw Error("The data is damaged or was enciphered with another key.");
    output.truncate(body + tail);
    return output;
}

} // namespace

QByteArray Encrypt(Algorithm algorithm, QByteArrayView key, QByteArrayView iv, QByteArrayView plain) {
    return Run(Encrypting, algorithm, key, iv, plain);
}

QByteArray Decrypt(Algorithm algorithm, QByteArrayView key, QByteArrayView iv, QByteArrayView ciphertext) {
    return Run(Decrypting, algorithm, key, iv, ciphertext);
}

QByteArray RandomNonZeroBytes(qsizetype count) {
    QByteArray bytes;
    // Dropping zeros and drawing again keeps the other 255 values equally likely. A count of 0 or
    // less gives an empty array.
    while (bytes.size() < count) {
        unsigned char byte = 0;
        if (RAND_bytes(&byte, 1) != 1)
            throw Error("The secure random source failed.");
        if (byte != 0)
            bytes += static_cast<char>(byte);
    }
    return bytes;
}

} // namespace Ciphers
