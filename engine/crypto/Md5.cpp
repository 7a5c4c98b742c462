/*
 * Hashes the bytes with one OpenSSL call and spells the digest out as text through a digit table.
 */
#include "engine/crypto/Md5.h"

#include "engine/core/Log.h"

#include <openssl/evp.h>

namespace eng {

std::string Md5::hex(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr) != 1) {
        Log::write("Md5: the crypto library refused to make an MD5 digest");
        return {};
    }
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        // High half first, so byte 0x0a becomes 0a with its leading zero kept.
        out += digits[digest[i] >> 4];
        out += digits[digest[i] & 0x0f];
    }
    return out;
}

} // namespace eng
