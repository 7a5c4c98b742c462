// Finds the font the desktop draws text with: one with traditional Chinese. A path given as a
// setting comes first, then what fontconfig matches for the Debian font, then that font's known
// path. Each rejected choice is logged, so a blank-text window can be explained.
#pragma once

#include <functional>
#include <string>

namespace eng {

class FontLocator {
public:
    // Runs a command and gives its standard output ("" when it cannot run).
    using CommandRunner = std::function<std::string(const std::string& command)>;

    static constexpr const char* kSettingVariable = "QUIZ_FONT";
    static constexpr const char* kKnownPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
    static constexpr const char* kFamily = "WenQuanYi Micro Hei";

    FontLocator(std::string setting, CommandRunner run, std::string knownPath = kKnownPath);
    // Reads the setting from the environment and runs commands through the shell.
    static FontLocator fromEnvironment();

    // The font file to use; "" when there is none.
    std::string locate() const;

    // The file of fontconfig's answer "file<TAB>lang|lang|...", kept only when the font covers
    // traditional Chinese.
    static std::string parseMatch(const std::string& output);

private:
    static bool readable(const std::string& path);
    static std::string runShell(const std::string& command);

    std::string setting_;
    CommandRunner run_;
    std::string knownPath_;
};

} // namespace eng
