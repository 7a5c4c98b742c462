#include "sdk/LogRedaction.h"

#include <algorithm>

namespace {

constexpr size_t kShown = 4;
constexpr std::string_view kEllipsis = "\xE2\x80\xA6";

constexpr std::string_view kSecretKeys[] = {"token", "access_token", "gameToken", "device_id", "hash"};

// Steps over a quote, also an escaped one (inside an encoded payload); false when there is none at i.
bool skipQuote(std::string_view text, size_t& i) {
    size_t at = i < text.size() && text[i] == '\\' ? i + 1 : i;
    if (at >= text.size() || text[at] != '"') return false;
    i = at + 1;
    return true;
}

size_t skipSpace(std::string_view text, size_t i) {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\r' || text[i] == '\n')) ++i;
    return i;
}

// Where the quoted value starts when text[i..] reads `key": "`; npos otherwise.
size_t secretValueAt(std::string_view text, size_t i) {
    for (std::string_view key : kSecretKeys) {
        if (text.compare(i, key.size(), key) != 0) continue;
        size_t at = i + key.size();
        if (!skipQuote(text, at)) continue;
        at = skipSpace(text, at);
        if (at >= text.size() || text[at] != ':') continue;
        at = skipSpace(text, at + 1);
        if (skipQuote(text, at)) return at;
    }
    return std::string_view::npos;
}

// Text that is no JSON (a record or an answer cut short) may still hold "key":"value" pairs, quoted
// plainly or escaped inside an encoded payload: their secret values are masked where they stand.
std::string maskLoosePairs(std::string_view text) {
    std::string out;
    size_t copied = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '"') continue;
        const size_t value = secretValueAt(text, i + 1);
        if (value == std::string_view::npos) continue;
        const size_t end = std::min(text.find_first_of("\"\\", value), text.size());
        out.append(text.substr(copied, value - copied));
        out += LogRedaction::mask(text.substr(value, end - value));
        copied = end;
        i = end == text.size() ? end : end - 1;
    }
    out.append(text.substr(copied));
    return out;
}

eng::Json redactString(const std::string& text) {
    // A string may itself hold JSON (an answer's payload is encoded twice).
    eng::Json::Parsed inner = eng::Json::parse(text);
    if (inner.outcome == eng::Json::Parsed::Outcome::NoValue) return eng::Json(maskLoosePairs(text));
    if (!(inner.value.isObject() || inner.value.isArray())) return eng::Json(text);
    return eng::Json(LogRedaction::redact(inner.value).dump());
}

} // namespace

bool LogRedaction::isSecretKey(std::string_view key) {
    return std::find(std::begin(kSecretKeys), std::end(kSecretKeys), key) != std::end(kSecretKeys);
}

std::string LogRedaction::mask(std::string_view secret) {
    if (secret.size() <= 2 * kShown) return std::string(kEllipsis);
    return std::string(secret.substr(0, kShown)) + std::string(kEllipsis);
}

eng::Json LogRedaction::redact(const eng::Json& value) {
    if (value.isString()) return redactString(value.asString());
    if (value.isArray()) {
        eng::Json out = eng::Json::array();
        for (const eng::Json& item : value.items()) out.push_back(redact(item));
        return out;
    }
    if (!value.isObject()) return value;
    eng::Json out = eng::Json::object();
    for (const auto& [key, member] : value.members()) {
        if (isSecretKey(key) && member.isString())
            out.set(key, mask(member.asString()));
        else
            out.set(key, redact(member));
    }
    return out;
}

std::string LogRedaction::redactText(std::string_view text) {
    eng::Json::Parsed parsed = eng::Json::parse(text);
    if (parsed.outcome == eng::Json::Parsed::Outcome::NoValue) return maskLoosePairs(text);
    return redact(parsed.value).dump();
}
