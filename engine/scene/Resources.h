// Resources by path, read from the assets folder: text resources ("Table" is assets/Table.json).
// A missing resource is null. Loaded texts are cached until unloaded.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace eng {

class Resources {
public:
    explicit Resources(std::string assetsDir) : dir_(std::move(assetsDir)) {}

    const std::string& directory() const { return dir_; }
    // The UTF-8 text at a path (extension optional); null when missing or outside the folder.
    std::shared_ptr<const std::string> loadText(std::string_view path);
    // The file a path names, with its extension found; empty when missing.
    std::string resolve(std::string_view path) const;
    void unload(std::string_view path);
    // Drops every cached resource that nothing else holds.
    void unloadUnused();
    size_t cachedCount() const { return texts_.size(); }

private:
    std::string dir_;
    std::map<std::string, std::shared_ptr<const std::string>, std::less<>> texts_;
};

} // namespace eng
