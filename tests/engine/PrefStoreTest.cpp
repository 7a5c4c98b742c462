// The preference store: values survive a reopen, kinds stay apart, and neither a bad file nor a failed
// or interrupted save loses what was stored.
#include "engine/prefs/PrefStore.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using eng::PrefStore;

// Gives an empty string for a missing file as well as for an empty one, because inserting from an
// unopened stream adds no characters. Where the difference matters, a test has to ask fs::exists
// too.
std::string readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Replaces whatever the file held. The length comes from the view, so NUL bytes are written like
// any others, and the stream closes on return, which puts the bytes in the file before a store
// opens it. The folder must already exist.
void writeBytes(const fs::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

unsigned modeOf(const fs::path& path) {
    // Zeroed first, so a failed stat records a failure and then gives mode 0 instead of an
    // undefined value.
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    // Drops the file type bits: a regular file's 0100600 becomes 0600.
    return info.st_mode & 0777;
}

// Lists one level, folders included. The folder must exist, as the iterator throws otherwise.
std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // Directory order is unspecified; sorting lets a test compare the result with a fixed list.
    std::sort(names.begin(), names.end());
    return names;
}

// rfind with position 0 can match only at the very start of the name, so this is a plain "starts
// with" test.
std::vector<fs::path> filesStartingWith(const fs::path& folder, const std::string& prefix) {
    std::vector<fs::path> found;
    for (const auto& name : namesIn(folder))
        if (name.rfind(prefix, 0) == 0) found.push_back(folder / name);
    return found;
}

// A fresh folder under the system's temporary folder, removed again after each test.
class PrefStoreFileTest : public ::testing::Test {
protected:
    // The process id and a random number keep test processes that run side by side out of each
    // other's folders. The fixture's own log becomes the current one, so a test can count exactly
    // what its stores logged.
    void SetUp() override {
        std::random_device random;
        dir_ = fs::temp_directory_path() /
               ("prefs-test-" + std::to_string(::getpid()) + "-" + std::to_string(random()));
        fs::create_directories(dir_);
        eng::Log::setCurrent(&log_);
    }

    // The log is detached first, since log_ dies with the fixture. Folders get their owner rights
    // back before removal, or a folder left read-only by a test that stopped early could not be
    // emptied. The iterator enters a folder only when it advances, so the change made in the loop
    // body comes in time. Error codes are used so that a failed cleanup step is not thrown out of
    // the test.
    void TearDown() override {
        eng::Log::setCurrent(nullptr);
        std::error_code ec;
        for (const auto& entry : fs::recursive_directory_iterator(dir_, ec))
            if (entry.is_directory(ec)) fs::permissions(entry.path(), fs::perms::owner_all, ec);
        fs::remove_all(dir_, ec);
    }

    fs::path file() const { return dir_ / "prefs.json"; }
    // Each call loads a separate store from the path, so open()->... shows what is in the file,
    // whatever another live store holds in memory.
    std::shared_ptr<PrefStore> open() const { return PrefStore::openFile(file()); }

    fs::path dir_;
    // Holds the lines logged during one test; the tests check their number as well as their
    // content.
    eng::Log log_;
};

TEST_F(PrefStoreFileTest, ValuesSurviveAReopen) {
    // Covers both ends of int, an empty key, a key outside ASCII and one that needs escaping in
    // JSON.
    const std::vector<std::pair<std::string, int>> ints = {
        {"music", 1}, {"gimmick", 0}, {"mail_read_flag_42", -1},   {"min", INT_MIN}, {"max", INT_MAX},
        {"語言", 7},  {"", 3},        {"key with \"quotes\"\n", 9}};
    // The "nul" value is built with an explicit length of 3, because a plain literal would end at
    // the NUL and leave just "a".
    const std::vector<std::pair<std::string, std::string>> strings = {
        {"Tamberlyn2", R"({"gameToken": "abc"})"},
        {"server_date", "133515648000000000"},
        {"empty", ""},
        {"名前", "繁體中文的值"},
        {"emoji 🎲", "✓ \\ / \t"},
        {"nul", std::string("a\0b", 3)}};
    {
        // The store goes out of scope before the reopen, so the values read below can come only
        // from the file.
        auto store = open();
        for (const auto& [key, value] : ints) store->setInt(key, value);
        for (const auto& [key, value] : strings) store->setString(key, value);
        ASSERT_TRUE(store->save());
    }
    auto reopened = open();
    // 12345 is not among the stored values, so a lost key cannot pass by returning its default. In
    // the same way "default" tells a lost key from the stored empty string.
    for (const auto& [key, value] : ints) EXPECT_EQ(reopened->getInt(key, 12345), value) << key;
    for (const auto& [key, value] : strings) EXPECT_EQ(reopened->getString(key, "default"), value) << key;
    EXPECT_FALSE(reopened->hasKey("never set"));
    EXPECT_TRUE(log_.lines().empty());
}

// A key holds one kind at a time: setting a string over an int removes the int. Asking for the
// other kind gives the caller's default, with no conversion, even for the text "5".
TEST_F(PrefStoreFileTest, EachKeyKeepsItsKindAcrossAReopen) {
    {
        auto store = open();
        store->setInt("number", 5);
        store->setString("text", "5");
        store->setInt("changed", 1);
        store->setString("changed", "now text");
        ASSERT_TRUE(store->save());
    }
    auto store = open();
    EXPECT_EQ(store->getInt("number", -1), 5);
    EXPECT_EQ(store->getString("number", "def"), "def");
    EXPECT_EQ(store->getString("text", "def"), "5");
    EXPECT_EQ(store->getInt("text", -1), -1);
    EXPECT_EQ(store->getString("changed"), "now text");
    EXPECT_EQ(store->getInt("changed", -1), -1);
    EXPECT_TRUE(store->hasKey("text"));
}

TEST_F(PrefStoreFileTest, ChangesReachTheFileOnlyOnSave) {
    auto store = open();
    store->setInt("a", 1);
    store->setInt("b", 2);
    store->setString("c", "three");
    ASSERT_TRUE(store->save());

    // Both changes stay in this store's memory. The separate stores opened next still find "b" and
    // do not know "unsaved".
    store->deleteKey("b");
    store->setInt("unsaved", 1);
    EXPECT_TRUE(open()->hasKey("b"));
    EXPECT_FALSE(open()->hasKey("unsaved"));

    ASSERT_TRUE(store->save());
    auto afterDelete = open();
    EXPECT_FALSE(afterDelete->hasKey("b"));
    EXPECT_EQ(afterDelete->getInt("a"), 1);
    EXPECT_EQ(afterDelete->getString("c"), "three");

    // Clearing is an in-memory change as well and needs its own save. The loop also looks for
    // "unsaved", which the save before this one did write.
    store->deleteAll();
    EXPECT_FALSE(store->hasKey("a"));
    ASSERT_TRUE(store->save());
    auto afterClear = open();
    for (const char* key : {"a", "b", "c", "unsaved"}) EXPECT_FALSE(afterClear->hasKey(key)) << key;
}

// A memory store has an empty path, and its save reports success, so callers need no special case
// for it. Two such stores share nothing.
TEST(PrefStoreMemoryTest, StoresAreSeparateAndSaveWritesNothing) {
    auto first = PrefStore::inMemory();
    auto second = PrefStore::inMemory();
    first->setInt("music", 0);
    first->setString("languege", "not an int");
    EXPECT_TRUE(first->save());
    EXPECT_TRUE(first->path().empty());
    EXPECT_EQ(first->getInt("music", 1), 0);
    EXPECT_EQ(first->getInt("languege", 1), 1);
    EXPECT_FALSE(second->hasKey("music"));
    EXPECT_EQ(second->getString("missing", "fallback"), "fallback");
    first->deleteKey("music");
    // Deleting an unknown key is allowed and leaves the other keys alone.
    first->deleteKey("never there");
    EXPECT_FALSE(first->hasKey("music"));
    EXPECT_TRUE(first->hasKey("languege"));
}

struct BadFile {
    const char* name;
    // A std::string and not a C string, since the garbage case begins with a NUL byte.
    std::string bytes;
};
// googletest finds this by argument-dependent lookup, so a failure shows the case's name and not
// its raw bytes.
void PrintTo(const BadFile& bad, std::ostream* out) { *out << bad.name; }

// Takes the temporary folder and log from the fixture and the bad content from GetParam().
class PrefStoreBadFileTest : public PrefStoreFileTest, public ::testing::WithParamInterface<BadFile> {};

// Opening moves the bad file to a name with a ".corrupt-" suffix and goes on with an empty store.
// The moved copy must match byte for byte, both right away and after the next save, so that the
// player's data can still be recovered by hand.
TEST_P(PrefStoreBadFileTest, IsKeptAsideAndTheStoreStartsEmpty) {
    const std::string& bytes = GetParam().bytes;
    writeBytes(file(), bytes);

    auto store = open();
    EXPECT_FALSE(store->hasKey("music"));
    EXPECT_FALSE(store->hasKey("Tamberlyn2"));
    // Exactly one line: the loss is reported, but not repeated.
    ASSERT_EQ(log_.lines().size(), 1u);
    EXPECT_EQ(log_.lines()[0].find("s3cr3t"), std::string::npos) << "the log must not quote the file";
    EXPECT_FALSE(fs::exists(file()));
    auto kept = filesStartingWith(dir_, "prefs.json.corrupt-");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(readBytes(kept[0]), bytes);

    store->setInt("music", 1);
    ASSERT_TRUE(store->save());
    EXPECT_EQ(open()->getInt("music"), 1);
    EXPECT_EQ(readBytes(kept[0]), bytes);
}

// Some cases are not valid JSON; others parse but break the store's own layout. 2147483648 is
// INT_MAX + 1 and must not wrap, and 1.5 must not be cut to 1. One wrong member condemns the whole
// file, even beside good ones. The names become part of the test names, so they must be unique and
// made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Files, PrefStoreBadFileTest,
    ::testing::Values(
        BadFile{"Garbage", std::string("\x00\xff garbage s3cr3t", 17)}, BadFile{"Empty", ""},
        BadFile{"Truncated", R"({"ints": {"music": 1}, "strings": {"Tamberlyn2": "{\"gameToken\": \"s3cr3t)"},
        BadFile{"Array", R"([{"ints": {"music": 1}}])"},
        BadFile{"InvalidUtf8", "{\"strings\": {\"k\": \"\xc3\x28\"}}"},
        BadFile{"UnknownMember", R"({"ints": {}, "floats": {"music": 0.5}})"},
        BadFile{"StringAmongInts", R"({"ints": {"music": "s3cr3t"}})"},
        BadFile{"FractionAmongInts", R"({"ints": {"music": 1.5}})"},
        BadFile{"IntOutOfRange", R"({"ints": {"music": 2147483648}})"},
        BadFile{"KeyOfBothKinds", R"({"ints": {"music": 1}, "strings": {"music": "1"}})"}),
    [](const auto& info) { return std::string(info.param.name); });

// When the bad file cannot be renamed, it is still the only copy of the data. The store then works
// from memory and refuses to save over it.
TEST_F(PrefStoreFileTest, BadFileThatCannotBeMovedAsideIsNeverOverwritten) {
    // The name leaves room for a temporary file's suffix but not for the set-aside one.
    fs::path longName = dir_ / (std::string(236, 'p') + ".cfg");
    const std::string bytes = R"({"ints": {"music": 1}, "strings": {"Tamberlyn2": "{\"gameT)";
    writeBytes(longName, bytes);

    auto store = PrefStore::openFile(longName);
    EXPECT_FALSE(store->hasKey("music"));
    EXPECT_EQ(log_.lines().size(), 1u);
    store->setInt("music", 0);
    // The save reports failure, yet the value set before it stays readable from memory, as the
    // last check shows.
    EXPECT_FALSE(store->save());
    EXPECT_EQ(readBytes(longName), bytes);
    EXPECT_EQ(namesIn(dir_).size(), 1u) << "no temporary file is left behind";
    EXPECT_EQ(store->getInt("music", -1), 0);
}

// Imitates a process that died halfway through writing its temporary file. The real file was not
// yet replaced, so opening must use it and ignore the leftover without logging.
TEST_F(PrefStoreFileTest, LeftoverOfACrashedSaveDoesNotReplaceTheOldValues) {
    {
        auto store = open();
        store->setInt("music", 1);
        ASSERT_TRUE(store->save());
    }
    const std::string oldBytes = readBytes(file());
    writeBytes(dir_ / "prefs.json.tmp-Ab12Cd", R"({"ints": {"music": 0, "sou)");

    auto store = open();
    EXPECT_EQ(store->getInt("music", -1), 1);
    EXPECT_TRUE(log_.lines().empty());
    EXPECT_EQ(readBytes(file()), oldBytes);

    store->setInt("music", 0);
    ASSERT_TRUE(store->save());
    EXPECT_EQ(open()->getInt("music", -1), 0);
    // The stale temporary file has to be gone by now too, or leftovers would pile up with each
    // crash.
    EXPECT_EQ(namesIn(dir_), std::vector<std::string>{"prefs.json"});
}

// Each case breaks the folder after the first save, so the second save fails; mend() undoes it.
struct SaveFailure {
    const char* name;
    // Runs between a successful save and the one expected to fail.
    std::function<void(const fs::path& folder, const fs::path& file)> breakIt;
    // Must leave the folder in a state where saving works again, since the test ends with a save
    // that has to succeed.
    std::function<void(const fs::path& folder, const fs::path& file)> mend;
    // Set for cases that depend on permission bits, which do not hold root back.
    bool needsNonRoot = false;
};
void PrintTo(const SaveFailure& failure, std::ostream* out) { *out << failure.name; }

class PrefStoreSaveFailureTest : public PrefStoreFileTest, public ::testing::WithParamInterface<SaveFailure> {
protected:
    // A subfolder, so a case can remove or replace it without touching the fixture's own folder.
    // The first save creates it.
    fs::path folder() const { return dir_ / "data"; }
    fs::path target() const { return folder() / "prefs.json"; }
};

TEST_P(PrefStoreSaveFailureTest, LeavesTheOldFileAndKeepsTheNewValuesInMemory) {
    if (GetParam().needsNonRoot && ::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    auto store = PrefStore::openFile(target());
    store->setInt("music", 1);
    ASSERT_TRUE(store->save());
    // Filled only if breakIt leaves a regular file at the target. In the cases that remove it
    // there are no old bytes to compare.
    std::optional<std::string> before;

    store->setInt("music", 0);
    // Makes the new content far larger than the 64 bytes that the disk-full case lets through, so
    // that save cannot succeed by being small.
    store->setString("Tamberlyn2", std::string(4096, 't'));
    GetParam().breakIt(folder(), target());
    if (fs::is_regular_file(target())) before = readBytes(target());
    // The result is kept and checked after mend, because the disk-full limit holds for the whole
    // process and would also hit a report that googletest writes to a file.
    bool saved = store->save();
    GetParam().mend(folder(), target());

    EXPECT_FALSE(saved);
    EXPECT_EQ(log_.lines().size(), 1u);
    if (before) {
        EXPECT_EQ(readBytes(target()), *before);
    }
    // After the case that puts a file in the folder's place, mend leaves nothing there, and
    // listing a missing folder would throw.
    if (fs::is_directory(folder())) {
        EXPECT_TRUE(filesStartingWith(folder(), "prefs.json.tmp-").empty());
    }
    EXPECT_EQ(store->getInt("music", -1), 0);

    // The same store saves again once the obstacle is gone: a failed save neither drops the new
    // values nor blocks later saves. In one case this also has to create the folder anew.
    ASSERT_TRUE(store->save());
    auto reopened = PrefStore::openFile(target());
    EXPECT_EQ(reopened->getInt("music", -1), 0);
    EXPECT_EQ(reopened->getString("Tamberlyn2").size(), 4096u);
}

// Simulates a full disk: writes past a few bytes fail, as they would with no space left.
SaveFailure diskFull() {
    // Shared by both lambdas, which run long after this function has returned: limit stores the
    // old values here and restore reads them.
    auto saved = std::make_shared<struct rlimit>();
    auto limit = [saved](const fs::path&, const fs::path&) {
        // By default SIGXFSZ ends the process. With the signal ignored, a write past the limit
        // fails with an error that the store can handle.
        std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, saved.get());
        struct rlimit tiny = *saved;
        // Only the soft limit is lowered; the hard limit stays as it was, so an ordinary user may
        // raise the soft one again.
        tiny.rlim_cur = 64;
        ::setrlimit(RLIMIT_FSIZE, &tiny);
    };
    auto restore = [saved](const fs::path&, const fs::path&) {
        ::setrlimit(RLIMIT_FSIZE, saved.get());
        std::signal(SIGXFSZ, SIG_DFL);
    };
    return {"DiskFull", limit, restore};
}

// The cases stop a save at different points: while writing the content, while reaching the folder,
// while replacing the target and while creating a file in the folder.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrefStoreSaveFailureTest,
    ::testing::Values(diskFull(),
                      SaveFailure{"FolderReplacedByAFile",
                                  [](const fs::path& folder, const fs::path&) {
                                      fs::remove_all(folder);
                                      // With a plain file at the folder's path, the folder can be
                                      // neither used nor created.
                                      writeBytes(folder, "in the way");
                                  },
                                  [](const fs::path& folder, const fs::path&) { fs::remove(folder); }},
                      SaveFailure{"TargetIsAFolder",
                                  [](const fs::path&, const fs::path& file) {
                                      // The file has to go first, as create_directory cannot turn
                                      // it into a folder.
                                      fs::remove(file);
                                      fs::create_directory(file);
                                      // A folder with something in it cannot be removed as an
                                      // empty one could, so the target stays blocked.
                                      writeBytes(file / "inside", "x");
                                  },
                                  [](const fs::path&, const fs::path& file) { fs::remove_all(file); }},
                      SaveFailure{"ReadOnlyFolder",
                                  [](const fs::path& folder, const fs::path&) {
                                      // Without the write right no entry can be added or replaced,
                                      // while read and exec still let the test read the old file
                                      // for comparison.
                                      fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
                                  },
                                  [](const fs::path& folder, const fs::path&) {
                                      fs::permissions(folder, fs::perms::owner_all);
                                  },
                                  true}),
    [](const auto& info) { return std::string(info.param.name); });

// The file may hold login tokens, so it gets mode 0600, and the folders that a save creates on the
// way get 0700.
TEST_F(PrefStoreFileTest, FileIsPrivateToItsOwner) {
    fs::path nested = dir_ / "new" / "deeper" / "prefs.json";
    auto store = PrefStore::openFile(nested);
    EXPECT_FALSE(fs::exists(dir_ / "new")) << "opening alone creates nothing";
    store->setString("Tamberlyn2", R"({"gameToken": "t"})");
    ASSERT_TRUE(store->save());
    EXPECT_EQ(modeOf(nested), 0600u);
    EXPECT_EQ(modeOf(dir_ / "new"), 0700u);
    EXPECT_EQ(modeOf(dir_ / "new" / "deeper"), 0700u);

    writeBytes(file(), R"({"ints": {"music": 1}})");
    // Sets 0644 explicitly, so that the starting mode does not depend on the umask of whoever runs
    // the tests.
    fs::permissions(file(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                fs::perms::others_read);
    auto older = open();
    // Nothing was changed since opening, yet the save must still bring the mode down from 0644 to
    // 0600 and keep the value.
    ASSERT_TRUE(older->save());
    EXPECT_EQ(modeOf(file()), 0600u);
    EXPECT_EQ(open()->getInt("music"), 1);
}

// The byte 0xFF occurs nowhere in valid UTF-8. The save replaces it with U+FFFD, whose UTF-8 form
// is EF BF BD, logs one line and succeeds, so one bad string does not keep the other values from
// being stored.
TEST_F(PrefStoreFileTest, InvalidUtf8IsSavedReplacedRatherThanFailingEverySave) {
    auto store = open();
    store->setString("name", "ab\xff");
    store->setInt("music", 1);
    ASSERT_TRUE(store->save());
    EXPECT_EQ(log_.lines().size(), 1u);
    auto reopened = open();
    EXPECT_EQ(reopened->getString("name"), "ab\xEF\xBF\xBD");
    EXPECT_EQ(reopened->getInt("music"), 1);
}

// Sets or clears an environment variable for one scope.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        // The old value is copied before the change, because setenv may overwrite the memory that
        // getenv points to.
        if (const char* old = std::getenv(name)) old_ = old;
        set(value);
    }
    // If the variable was unset before, old_ is empty and the variable is removed again, not set
    // to "".
    ~ScopedEnv() { set(old_); }
    // A copy would restore the old value a second time, at the end of its own scope.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    void set(const std::optional<std::string>& value) {
        if (value)
            ::setenv(name_, value->c_str(), 1);
        else
            ::unsetenv(name_);
    }
    // The pointer is kept, not the text, so the name must outlive the object; string literals do.
    const char* name_;
    std::optional<std::string> old_;
};

// An unset, an empty and a relative XDG_DATA_HOME all fall back to .local/share under HOME; only
// an absolute one is used.
TEST(PrefStorePathTest, DefaultPathFollowsTheXdgDataFolder) {
    struct Case {
        std::optional<std::string> xdg;
        std::string expected;
    };
    const Case cases[] = {
        {"/xdg/data", "/xdg/data/quiz-game/prefs.json"},
        {std::nullopt, "/home/player/.local/share/quiz-game/prefs.json"},
        {"", "/home/player/.local/share/quiz-game/prefs.json"},
        {"relative/data", "/home/player/.local/share/quiz-game/prefs.json"},
    };
    // HOME is set as well, so the expected paths do not depend on the user who runs the tests.
    ScopedEnv home("HOME", "/home/player");
    for (const auto& c : cases) {
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        EXPECT_EQ(PrefStore::defaultPath("quiz-game"), fs::path(c.expected)) << c.xdg.value_or("(unset)");
    }
}

} // namespace
