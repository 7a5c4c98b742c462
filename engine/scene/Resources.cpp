/*
 * Turns a path into a file below the assets folder and keeps the text read from it in a shared
 * cache. Failures are not cached, so a later call looks on disk again.
 */
#include "engine/scene/Resources.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace eng {

namespace fs = std::filesystem;

std::string Resources::resolve(std::string_view path) const {
    // Paths are relative and stay inside the assets folder.
    const fs::path rel(path);
    if (path.empty() || rel.is_absolute()) return {};
    // Whole parts are compared: "a/../b" is refused, while "a..b" is an ordinary name.
    for (const auto& part : rel)
        if (part == "..") return {};
    static const char* const kExtensions[] = {"", ".json", ".txt", ".xml", ".tsv", ".csv", ".bytes"};
    // The order decides between files: the exact name wins, then .json before .txt.
    for (const char* ext : kExtensions) {
        fs::path p = fs::path(dir_) / (std::string(path) + ext);
        std::error_code ec;
        if (fs::is_regular_file(p, ec)) return p.string();
    }
    return {};
}

std::shared_ptr<const std::string> Resources::loadText(std::string_view path) {
    // The key is the path as asked for, so "Table" and "Table.json" are cached separately.
    auto it = texts_.find(path);
    if (it != texts_.end()) return it->second;
    const std::string file = resolve(path);
    if (file.empty()) return nullptr;
    std::ifstream in(file, std::ios::binary);
    if (!in) return nullptr;
    std::ostringstream ss;
    ss << in.rdbuf();
    auto text = std::make_shared<const std::string>(ss.str());
    texts_.emplace(std::string(path), text);
    return text;
}

void Resources::unload(std::string_view path) {
    auto it = texts_.find(path);
    if (it != texts_.end()) texts_.erase(it);
}

void Resources::unloadUnused() {
    // A count of 1 means the cache holds the only pointer.
    std::erase_if(texts_, [](const auto& kv) { return kv.second.use_count() == 1; });
}

} // namespace eng
