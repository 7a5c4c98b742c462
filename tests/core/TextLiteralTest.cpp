// Every text key the game's code names as a literal is one the table declares: a misspelt key shows
// nothing on screen.
#include "core/CONST.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace quiz::test {
namespace {

// The "TEXT_..." literals of a source text that are no declared key. Achievement keys are built from
// their prefixes, so a literal that starts with one is no key of its own.
std::vector<std::string> undeclaredTextLiterals(const std::string& source) {
    static const std::set<std::string_view> declared(CONST::TEXT_KEYS.begin(), CONST::TEXT_KEYS.end());
    std::vector<std::string> out;
    for (size_t at = source.find("\"TEXT_"); at != std::string::npos; at = source.find("\"TEXT_", at + 1)) {
        const size_t begin = at + 1;
        size_t end = begin;
        while (end < source.size() &&
               (std::isalnum(static_cast<unsigned char>(source[end])) || source[end] == '_'))
            ++end;
        if (end == source.size() || source[end] != '"') continue; // not a whole literal
        const std::string key = source.substr(begin, end - begin);
        if (key.starts_with("TEXT_ACH_NAME_") || key.starts_with("TEXT_ACH_INFO_")) continue;
        if (!declared.count(key)) out.push_back(key);
    }
    return out;
}

TEST(TextLiterals, ScannerFindsOnlyUndeclaredKeys) {
    const std::string sample = R"src(
        label->text = sys->getText("TEXT_BTN_OK");
        popup("TEXT_NO_HEART", "TEXT_NO_HAERT");
        name = sys->getText("TEXT_ACH_NAME_" + id);
        const char* other = "TEXT_MODE_CHALLENGE";
    )src";
    EXPECT_EQ(undeclaredTextLiterals(sample),
              (std::vector<std::string>{"TEXT_NO_HAERT", "TEXT_MODE_CHALLENGE"}));
}

TEST(TextLiterals, GameSourcesNameOnlyDeclaredTextKeys) {
    const std::filesystem::path root = QUIZ_SOURCE_DIR;
    int scanned = 0;
    for (const char* folder : {"core", "gameplay", "menus"}) {
        if (!std::filesystem::is_directory(root / folder)) continue; // not every folder exists yet
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
            const auto extension = entry.path().extension();
            if (extension != ".cpp" && extension != ".h") continue;
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            ++scanned;
            for (const std::string& key : undeclaredTextLiterals(text.str()))
                ADD_FAILURE() << entry.path().lexically_relative(root).string() << ": " << key;
        }
    }
    EXPECT_GT(scanned, 0) << "no game sources found under " << root;
}

} // namespace
} // namespace quiz::test
