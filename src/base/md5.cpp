/*
 * Hashes the bytes with OpenSSL and writes the 16-byte digest as hexadecimal; a failed hash stops
 * the program.
 */
#include "base/md5.h"

#include <openssl/evp.h>

#include "base/crypto.h"
#include "base/error.h"

namespace vq {

std::string Md5Hex(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    VQ_ASSERT(EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_md5(), nullptr));
    return ToHex(std::string(digest, digest + size));
}

}  // namespace vq
