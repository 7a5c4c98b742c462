/*
 * Tries the candidates in order of preference and returns the first file that opens. The command
 * runner is passed in, so the fontconfig step works with any source of its answer, and an empty
 * runner skips it.
 */
#include "engine/desktop/FontLocator.h"

#include "engine/core/Log.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>

namespace eng {

FontLocator::FontLocator(std::string setting, CommandRunner run, std::string knownPath)
    : setting_(std::move(setting)), run_(std::move(run)), knownPath_(std::move(knownPath)) {}

FontLocator FontLocator::fromEnvironment() {
    const char* setting = std::getenv(kSettingVariable);
    // An unset variable becomes "", which locate() takes as no setting.
    return FontLocator(setting ? setting : "", &FontLocator::runShell);
}

std::string FontLocator::locate() const {
    if (!setting_.empty()) {
        if (readable(setting_)) return setting_;
        Log::write(std::string("font: cannot read ") + kSettingVariable + "=" + setting_ +
                   ", looking further");
    }
    if (run_) {
        // fc-match answers with a substitute when the family is missing, so its languages are
        // checked too. If the command is absent, the output is empty and the search goes on.
        const std::string matched = parseMatch(
            run_(std::string("fc-match -f '%{file}\\t%{lang}' '") + kFamily + ":lang=zh-tw' 2>/dev/null"));
        if (!matched.empty() && readable(matched)) return matched;
    }
    if (readable(knownPath_)) return knownPath_;
    Log::write(
        std::string("font: no font with traditional Chinese found (install fonts-wqy-microhei or set ") +
        kSettingVariable + ")");
    return {};
}

std::string FontLocator::parseMatch(const std::string& output) {
    const size_t tab = output.find('\t');
    if (tab == std::string::npos || tab == 0) return {};
    // Bars at both ends let the first and last languages match as whole entries: "en|zh-tw"
    // becomes "|en|zh-tw|".
    const std::string langs = "|" + output.substr(tab + 1) + "|";
    if (langs.find("|zh-tw|") == std::string::npos) return {};
    return output.substr(0, tab);
}

bool FontLocator::readable(const std::string& path) { return std::ifstream(path, std::ios::binary).good(); }

std::string FontLocator::runShell(const std::string& command) {
    // pclose runs on each way out once the pipe is open, and waits for the command to end.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return {};
    std::string out;
    char buffer[4096];
    while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe.get())) out.append(buffer, n);
    return out;
}

} // namespace eng
