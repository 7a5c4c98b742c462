/*
 * Keeps preferences in a map that is filled once at open and reaches the disk again only through
 * save, so a set or delete is lost unless a save follows. Opening clears leftover temporary files,
 * reads and parses the file, and tries to rename it out of the way if that fails. The reason kept
 * in unreadable_ links loading to saving: while it is non-empty, save must first get the old file
 * moved or see that it is gone. A save then writes the whole map to a temporary file and renames
 * it into place.
 */
#include "engine/prefs/PrefStore.h"

#include "engine/core/Log.h"

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace eng {

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Suffix of the temporary file a save writes before renaming it over the real one.
constexpr std::string_view tempMarker = ".tmp-";
// mkostemp requires the name to end in these six characters and overwrites them; isTempOf relies
// on the same length.
constexpr std::string_view tempPattern = "XXXXXX";

std::string errorText(int error) { return std::strerror(error); }

// A bare name such as "prefs.json" has an empty parent path, which cannot be opened as a folder,
// so "." stands in for it.
fs::path folderOf(const fs::path& file) {
    fs::path folder = file.parent_path();
    return folder.empty() ? fs::path(".") : folder;
}

// Missing is kept apart from Failed because a missing file simply means a new store, while a
// failed read means there may be bytes to protect.
enum class ReadResult { Missing, Read, Failed };

// Appends to text, which may hold part of the file when the result is Failed.
ReadResult readWholeFile(const fs::path& path, std::string& text, std::string& error) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return ReadResult::Missing;
        error = errorText(errno);
        return ReadResult::Failed;
    }
    char buffer[8192];
    for (;;) {
        // A read may return fewer bytes than asked for, so only 0 means the end of the file; an
        // interrupted call goes round again.
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0) {
            text.append(buffer, static_cast<size_t>(n));
        } else if (n == 0) {
            break;
        } else if (errno != EINTR) {
            error = errorText(errno);
            ::close(fd);
            return ReadResult::Failed;
        }
    }
    ::close(fd);
    return ReadResult::Read;
}

// A write may take only part of the bytes, so the written prefix is dropped and the rest is tried
// again. On an error, errno is left for the caller to report.
bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// Creates the missing folders of a path, each readable by its owner only.
bool makeFolders(const fs::path& folder, std::string& error) {
    std::error_code ec;
    // Recursion climbs to the nearest existing folder, then creates on the way back: with only /a
    // present, /a/b/c makes /a/b and then /a/b/c. An empty path ends the climb for relative paths.
    if (folder.empty() || fs::is_directory(folder, ec)) return true;
    if (!makeFolders(folder.parent_path(), error)) return false;
    // EEXIST is accepted because another process may create the folder between the check above and
    // this call.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        error = "cannot create folder " + folder.string() + ": " + errorText(errno);
        return false;
    }
    return true;
}

// Makes the rename itself durable, not only the file's bytes.
void syncFolder(const fs::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Best effort: the rename has already succeeded by now, so a failure here does not fail the
    // save.
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Writes a temporary file beside the target and renames it over the target, so a crash or a full disk
// leaves the old file or the new one, never a half-written one.
bool replaceFile(const fs::path& path, std::string_view bytes, std::string& error) {
    if (!makeFolders(path.parent_path(), error)) return false;
    // The temporary file sits in the target's own folder because rename cannot move a file across
    // file systems.
    std::string temp = path.string() + std::string(tempMarker) + std::string(tempPattern);
    // mkostemp fills in the name in place, so from here on temp holds the actual file name.
    int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        error = "cannot create a temporary file: " + errorText(errno);
        return false;
    }
    // The order matters: permissions are set before any content is written, and the content is
    // flushed before the rename can make it the real file.
    bool written = ::fchmod(fd, 0600) == 0 && writeAll(fd, bytes) && ::fsync(fd) == 0;
    // Saved now because the close below may overwrite errno.
    int writeError = errno;
    // Closing happens even after a failed write so that the descriptor is not leaked, and its
    // result counts because close can report a delayed write error.
    bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        error = "cannot write " + temp + ": " + errorText(written ? errno : writeError);
        ::unlink(temp.c_str());
        return false;
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        error = "cannot replace the file: " + errorText(errno);
        ::unlink(temp.c_str());
        return false;
    }
    syncFolder(folderOf(path));
    return true;
}

// Matches on prefix and exact length: for prefs.json, "prefs.json.tmp-a1B2c3" matches, but one
// more character at the end does not.
bool isTempOf(const fs::path& candidate, const fs::path& file) {
    std::string prefix = file.filename().string() + std::string(tempMarker);
    std::string name = candidate.filename().string();
    return name.size() == prefix.size() + tempPattern.size() && name.compare(0, prefix.size(), prefix) == 0;
}

// A temporary file left beside the store is the debris of a save that never reached its rename.
void removeUnfinishedSaves(const fs::path& file) {
    std::error_code ec;
    // The error_code overloads keep file system errors from throwing; if the folder does not exist
    // yet, ec is set and the loop never runs.
    for (fs::directory_iterator it(folderOf(file), ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code ignored;
        if (it->is_regular_file(ignored) && isTempOf(it->path(), file)) fs::remove(it->path(), ignored);
    }
}

// Fixed-width fields from year down to second make the names sort by time.
std::string utcStamp() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm parts{};
    ::gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &parts);
    return text;
}

// Any doubt counts as existing, since the answer guards a file against being replaced. lstat does
// not follow links, so a dangling link exists too.
bool pathExists(const fs::path& path) {
    struct stat info;
    return ::lstat(path.c_str(), &info) == 0 || errno != ENOENT;
}

// Renames the file to <name>.corrupt-<UTC time>[-n] without replacing anything already there.
std::optional<fs::path> moveAside(const fs::path& path, std::string& error) {
    std::string base = path.string() + ".corrupt-" + utcStamp();
    // The plain name is tried first, then suffixes -1 to -99, which are needed when several files
    // are set aside within the same second.
    for (int n = 0; n < 100; ++n) {
        fs::path aside = n == 0 ? fs::path(base) : fs::path(base + "-" + std::to_string(n));
        struct stat info;
        if (::lstat(aside.c_str(), &info) == 0) continue;
        // rename silently replaces an existing target, so a name is used only once lstat has
        // reported it absent. Any other error ends the search, including a source file that has
        // vanished.
        if (errno == ENOENT && ::rename(path.c_str(), aside.c_str()) == 0) return aside;
        error = errorText(errno);
        return std::nullopt;
    }
    error = "too many files already set aside";
    return std::nullopt;
}

// The parser stores non-negative integers as unsigned and negative ones as signed, so each is
// compared in its own 64-bit type before get<int> could narrow it. 2147483647 passes, 2147483648
// does not, and 5.0 fails as a floating-point number.
bool fitsInt(const json& value) {
    if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT_MAX);
    if (!value.is_number_integer()) return false;
    auto number = value.get<std::int64_t>();
    return number >= INT_MIN && number <= INT_MAX;
}

// An empty HOME counts as unset, and the user database is asked next.
std::optional<std::string> homeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home);
    if (const passwd* user = ::getpwuid(::getuid()); user && user->pw_dir && *user->pw_dir)
        return std::string(user->pw_dir);
    return std::nullopt;
}

} // namespace

// The empty path marks a store without a file, for which save succeeds at once. The constructor is
// private, so make_shared could not call it.
std::shared_ptr<PrefStore> PrefStore::inMemory() { return std::shared_ptr<PrefStore>(new PrefStore({})); }

std::shared_ptr<PrefStore> PrefStore::openFile(std::filesystem::path path) {
    std::shared_ptr<PrefStore> store(new PrefStore(std::move(path)));
    store->load();
    return store;
}

std::filesystem::path PrefStore::defaultPath(std::string_view appName) {
    fs::path data;
    // Relative values of XDG_DATA_HOME are invalid and ignored, as the XDG base directory rules say.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') {
        data = xdg;
    } else if (auto home = homeFolder()) {
        data = fs::path(*home) / ".local" / "share";
    } else {
        // With no home folder known, the path is relative to the working directory.
        data = fs::path(".local") / "share";
    }
    return data / std::string(appName) / "prefs.json";
}

int PrefStore::getInt(std::string_view key, int def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    // get_if yields null when the key holds a string, which turns a kind mismatch into the
    // default.
    const int* value = std::get_if<int>(&it->second);
    return value ? *value : def;
}

void PrefStore::setInt(std::string_view key, int value) { put(key, value); }

std::string PrefStore::getString(std::string_view key, std::string_view def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::string(def);
    const std::string* value = std::get_if<std::string>(&it->second);
    return value ? *value : std::string(def);
}

void PrefStore::setString(std::string_view key, std::string_view value) { put(key, std::string(value)); }

bool PrefStore::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void PrefStore::deleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
}

// Clears only the values; unreadable_ stays, so a file that could not be loaded remains protected
// from the next save.
void PrefStore::deleteAll() { values_.clear(); }

// Assigning the whole variant lets a key change kind: a string set over an int replaces it, so a
// key is never held as both.
void PrefStore::put(std::string_view key, Value value) {
    auto it = values_.find(key);
    if (it == values_.end())
        values_.emplace(std::string(key), std::move(value));
    else
        it->second = std::move(value);
}

bool PrefStore::save() {
    if (path_.empty()) return true;
    std::string error;
    // A file that failed to load must be out of the way before anything is written to its path.
    if (!unreadable_.empty() && !setAsideUnreadableFile(error)) {
        Log::write("prefs: not saving " + path_.string() +
                   ": the unreadable file there cannot be moved aside (" + error + ")");
        return false;
    }
    if (replaceFile(path_, toText(values_), error)) return true;
    Log::write("prefs: cannot save " + path_.string() + ": " + error);
    return false;
}

void PrefStore::load() {
    removeUnfinishedSaves(path_);
    std::string text, error;
    switch (readWholeFile(path_, text, error)) {
    case ReadResult::Missing:
        return;
    case ReadResult::Failed:
        // Being non-empty is what makes save hold back, so every failing path has to set this
        // text.
        unreadable_ = "cannot be read (" + error + ")";
        break;
    case ReadResult::Read:
        // fromText writes the reason only when it fails, so a good load leaves unreadable_ empty.
        if (auto values = fromText(text, unreadable_)) {
            values_ = std::move(*values);
            return;
        }
        break;
    }
    // Reached only with unreadable_ set and values_ still empty.
    setAsideAtLoad();
}

// Keeps the bytes of a file that could not be loaded under another name; one log line either way.
void PrefStore::setAsideAtLoad() {
    std::string error;
    std::string what = "prefs: " + path_.string() + " " + unreadable_;
    if (auto aside = moveAside(path_, error)) {
        Log::write(what + "; kept as " + aside->string() + ", starting empty");
        // Cleared only after a successful move; otherwise the reason stays and each save tries the
        // move again.
        unreadable_.clear();
    } else {
        Log::write(what + " and cannot be moved aside (" + error +
                   "); starting empty, it will not be overwritten");
    }
}

// Retried before each save, since a save must never replace a file that could not be read.
bool PrefStore::setAsideUnreadableFile(std::string& error) {
    auto aside = moveAside(path_, error);
    // A failed move is no obstacle when the file has disappeared in the meantime, because nothing
    // is left to protect.
    if (!aside && pathExists(path_)) return false;
    if (aside) Log::write("prefs: moved the unreadable " + path_.string() + " aside to " + aside->string());
    unreadable_.clear();
    return true;
}

// Splits the map by kind: a = 1 and b = "x" become {"ints": {"a": 1}, "strings": {"b": "x"}}, the
// layout fromText accepts.
std::string PrefStore::toText(const Values& values) {
    json ints = json::object();
    json strings = json::object();
    for (const auto& [key, value] : values) {
        if (const int* number = std::get_if<int>(&value))
            ints[key] = *number;
        else
            strings[key] = std::get<std::string>(value);
    }
    json doc = {{"ints", std::move(ints)}, {"strings", std::move(strings)}};
    try {
        return doc.dump(2) + "\n";
    } catch (const json::type_error&) {
        // Keys and values should be UTF-8; a stray byte must not make every later save fail.
        Log::write("prefs: a key or value is not valid UTF-8; its bad bytes are saved as U+FFFD");
        return doc.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
    }
}

// The file is {"ints": {key: int}, "strings": {key: string}}; anything else is unreadable as a whole,
// so that nothing in it is dropped silently. The reasons never quote the file: it holds the login token.
std::optional<PrefStore::Values> PrefStore::fromText(const std::string& text, std::string& why) {
    json doc;
    try {
        doc = json::parse(text);
    } catch (const json::parse_error& e) {
        why = "is not valid JSON (at byte " + std::to_string(e.byte) + ")";
        return std::nullopt;
    }
    if (!doc.is_object()) {
        why = "is not a JSON object";
        return std::nullopt;
    }
    // Collected in a local map and returned only when every entry has passed, so a bad file never
    // yields a partial store.
    Values values;
    // Neither member is required: "{}" loads as an empty store, whereas a zero-byte file already
    // failed to parse.
    for (const auto& [member, entries] : doc.items()) {
        bool isInts = member == "ints";
        if ((!isInts && member != "strings") || !entries.is_object()) {
            why = "is not in the layout {\"ints\": {...}, \"strings\": {...}}";
            return std::nullopt;
        }
        for (const auto& [key, value] : entries.items()) {
            if (values.count(key) != 0) {
                why = "holds a key as both an int and a string";
                return std::nullopt;
            }
            // Kinds are checked before get, which would throw a type_error that the catch above
            // does not cover.
            if (isInts ? !fitsInt(value) : !value.is_string()) {
                why = isInts ? "has an int entry that is not a whole number in range"
                             : "has a string entry that is not a string";
                return std::nullopt;
            }
            if (isInts)
                values.emplace(key, value.get<int>());
            else
                values.emplace(key, value.get<std::string>());
        }
    }
    return values;
}

} // namespace eng
