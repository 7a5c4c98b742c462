/*
 * Cuts plug-in messages apart by plain text search. There is no escaping, so a separator inside a
 * value splits that value. Records are made by splitting twice, while the sign-in message is cut
 * at its outermost commas.
 */
#include "sdk/PluginText.h"

// The separator must not be empty, or from would never advance. Since empty parts vanish,
// "a<sp><sp>b" gives two parts and later fields move up.
PluginText::Fields PluginText::split(std::string_view text, std::string_view separator) {
    Fields parts;
    size_t from = 0;
    while (from <= text.size()) {
        const size_t at = text.find(separator, from);
        const size_t end = at == std::string_view::npos ? text.size() : at;
        if (end > from) parts.emplace_back(text.substr(from, end - from));
        if (at == std::string_view::npos) break;
        from = at + separator.size();
    }
    return parts;
}

std::vector<PluginText::Fields> PluginText::records(std::string_view text) {
    std::vector<Fields> out;
    for (const std::string& record : split(text, RECORD_SEPARATOR)) {
        Fields fields = split(record, FIELD_SEPARATOR);
        if (!fields.empty()) out.push_back(std::move(fields));
    }
    return out;
}

// For "7,A,B,pic" the id is "7", the name "A,B" and imgUrl "pic".
std::optional<PluginText::SignIn> PluginText::signIn(std::string_view message) {
    SignIn user;
    const size_t first = message.find(',');
    user.id = std::string(message.substr(0, first));
    if (user.id.empty()) return std::nullopt;
    if (first == std::string_view::npos) return user;
    const std::string_view rest = message.substr(first + 1);
    const size_t last = rest.rfind(',');
    if (last == std::string_view::npos) {
        user.name = std::string(rest);
        return user;
    }
    user.name = std::string(rest.substr(0, last));
    user.imgUrl = std::string(rest.substr(last + 1));
    return user;
}

// "x?sz=50" becomes "x?sz=128"; an address without "sz=" is returned unchanged.
std::string PluginText::avatarAddress(std::string_view imgUrl) {
    const size_t at = imgUrl.rfind("sz=");
    if (at == std::string_view::npos) return std::string(imgUrl);
    return std::string(imgUrl.substr(0, at + 3)) + "128";
}
