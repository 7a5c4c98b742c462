/*
 * Keeps form fields in a plain list and writes them out as a request body. Lookups scan from the
 * front, so with duplicate names the first one counts, while encode() sends them all.
 */
#include "engine/net/WebForm.h"

namespace eng {

namespace {

// Spelled-out ASCII ranges, so the result doesn't depend on the locale.
bool isUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

// Percent-encodes every other byte, so multi-byte UTF-8 goes out byte by byte as the server expects.
void appendEscaped(std::string& out, std::string_view text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    for (char ch : text) {
        // A signed char above 0x7F would be negative and index outside `hex`. For "é" the bytes C3
        // A9 become "%C3%A9"; a space becomes "%20", not "+".
        auto c = static_cast<unsigned char>(ch);
        if (isUnreserved(c)) {
            out += ch;
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0x0F];
        }
    }
}

} // namespace

void WebForm::add(std::string name, std::string value) {
    fields_.push_back({std::move(name), std::move(value)});
}

bool WebForm::contains(std::string_view name) const {
    for (const auto& f : fields_)
        if (f.name == name) return true;
    return false;
}

std::string WebForm::value(std::string_view name) const {
    for (const auto& f : fields_)
        if (f.name == name) return f.value;
    return {};
}

std::string WebForm::encode() const {
    std::string out;
    for (const auto& f : fields_) {
        // Each field writes at least "=", so `out` is empty only before the first.
        if (!out.empty()) out += '&';
        appendEscaped(out, f.name);
        out += '=';
        appendEscaped(out, f.value);
    }
    return out;
}

} // namespace eng
