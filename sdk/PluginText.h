// Decodes the strings the native plug-in sends back: fields joined by "<sp>", records joined by "<end>",
// and the game-service sign-in message "id,name,avatar address".
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class PluginText {
public:
    using Fields = std::vector<std::string>;

    static constexpr std::string_view FIELD_SEPARATOR = "<sp>";
    static constexpr std::string_view RECORD_SEPARATOR = "<end>";

    struct SignIn {
        std::string id;
        std::string name;
        std::string imgUrl;
    };

    // The parts between separators, empty parts dropped.
    static Fields split(std::string_view text, std::string_view separator);
    // Records split at "<end>", each split at "<sp>"; empty parts dropped at both levels.
    static std::vector<Fields> records(std::string_view text);
    // The id is the text before the first ","; the avatar address the text after the last "," when there
    // are three parts or more, and the name everything between, so a name may hold commas. With two
    // parts there is no avatar; with one the name is "". Nothing when the id is empty.
    static std::optional<SignIn> signIn(std::string_view message);
    // The avatar asked at 128 pixels: everything after the last "sz=" becomes "128".
    static std::string avatarAddress(std::string_view imgUrl);
};
