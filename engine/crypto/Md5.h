// MD5 digests, for signing server requests (OpenSSL EVP).
#pragma once

#include <string>
#include <string_view>

namespace eng {

class Md5 {
public:
    // The digest of the bytes as 32 lowercase hex digits, two per byte in byte order. Empty (and
    // logged) only when the system's crypto library cannot make MD5 digests.
    static std::string hex(std::string_view bytes);
};

} // namespace eng
