// The key-value store the game's preferences live in: ints and strings. Tests keep it in memory; the
// desktop keeps it in a JSON file that is replaced atomically on save and readable by its owner only.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace eng {

class PrefStore {
public:
    static std::shared_ptr<PrefStore> inMemory();
    // Loads the file now. A missing file is an empty store; an unreadable one is logged, moved aside
    // and never overwritten, and the store starts empty.
    static std::shared_ptr<PrefStore> openFile(std::filesystem::path path);
    // $XDG_DATA_HOME/<app>/prefs.json, else ~/.local/share/<app>/prefs.json.
    static std::filesystem::path defaultPath(std::string_view appName);

    PrefStore(const PrefStore&) = delete;
    PrefStore& operator=(const PrefStore&) = delete;

    // A key holds one kind; reading it as the other kind gives the default.
    int getInt(std::string_view key, int def = 0) const;
    void setInt(std::string_view key, int value);
    std::string getString(std::string_view key, std::string_view def = "") const;
    void setString(std::string_view key, std::string_view value);
    bool hasKey(std::string_view key) const;
    void deleteKey(std::string_view key);
    void deleteAll();

    // Writes the store to its file. A failure is logged and returns false; memory is left as it was.
    bool save();
    // Empty for the in-memory store.
    const std::filesystem::path& path() const { return path_; }

private:
    using Value = std::variant<int, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    explicit PrefStore(std::filesystem::path path) : path_(std::move(path)) {}

    void load();
    void setAsideAtLoad();
    bool setAsideUnreadableFile(std::string& error);
    void put(std::string_view key, Value value);

    static std::string toText(const Values& values);
    static std::optional<Values> fromText(const std::string& text, std::string& why);

    Values values_;
    std::filesystem::path path_;
    // Why the file at path_ could not be loaded, while it still sits there: saving must not replace it.
    std::string unreadable_;
};

} // namespace eng
