#include "sdk/RequestSignature.h"

#include "engine/crypto/Md5.h"

#include <openssl/crypto.h>

std::string RequestSignature::signedString(const Fields& fields, std::string_view hashKey) {
    // std::map iterates in byte order of its keys, which is the order the server expects.
    std::string text;
    bool first = true;
    for (const auto& [key, value] : fields) {
        if (key == HASH_FIELD) continue;
        if (!first) text += '|';
        text += value;
        first = false;
    }
    text += hashKey;
    return text;
}

std::string RequestSignature::sign(const Fields& fields, std::string_view hashKey) {
    return eng::Md5::hex(signedString(fields, hashKey));
}

bool RequestSignature::verify(const Fields& fields, std::string_view hashKey) {
    auto it = fields.find(std::string(HASH_FIELD));
    if (it == fields.end()) return false;
    std::string expected = sign(fields, hashKey);
    // An empty digest means MD5 is unavailable; nothing can be verified then. The compare takes the
    // same time wherever the digests differ, so that a forger cannot find the digest byte by byte.
    const std::string& given = it->second;
    return !expected.empty() && given.size() == expected.size() &&
           CRYPTO_memcmp(given.data(), expected.data(), expected.size()) == 0;
}
