// The "hash" field every server request carries: MD5 over the form values in byte order of their keys,
// joined by "|", followed directly by the shared hash key. The client signs with it and the local server
// checks with it, so both sides share this one definition.
#pragma once

#include <map>
#include <string>
#include <string_view>

class RequestSignature {
public:
    using Fields = std::map<std::string, std::string>;

    // The field that carries the digest; it is never part of what is signed.
    static constexpr std::string_view HASH_FIELD = "hash";

    // The text that is digested: every value except "hash" in ascending byte order of its key, with "|"
    // between neighbours (an empty value keeps its place), then the hash key with no separator.
    static std::string signedString(const Fields& fields, std::string_view hashKey);
    // 32 lowercase hex digits of the MD5 of signedString.
    static std::string sign(const Fields& fields, std::string_view hashKey);
    // True when fields["hash"] is present and equals sign(fields, hashKey) exactly.
    static bool verify(const Fields& fields, std::string_view hashKey);
};
