// The game state on a small fixture table: the kept object, the table lookups, the preferences and the
// server day, the account mirror and the stage record.
#include "core/GameSystem.h"

#include "core/CONST.h"
#include "engine/core/Engine.h"
#include "engine/net/FakeTransport.h"
#include "engine/prefs/PrefStore.h"
#include "sdk/Tamberlyn2.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/SdkAccount.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <unistd.h>

namespace quiz::test {
namespace {

using namespace std::chrono;
using eng::SystemLanguage;

// The texts, numbers and sheet count expected below are values of the table in this directory, so
// an edit to that table has to be matched in the tests.
const std::string kFixtureDir = std::string(QUIZ_SOURCE_DIR) + "/tests/data/table-fixture";

// Builds a UTC instant from a calendar date, at noon unless an hour is given: utc(saturday,
// hours(23)) is 23:00 on that same date.
eng::Clock::WallTime utc(year_month_day day, hours hour = hours(12)) { return sys_days(day) + hour; }

// gtest builds a new fixture object for each test, so the in-memory store begins empty. Within one
// test the store outlives start(), which replaces the engine and the transport but passes the same
// store on; that is how a test plays a second run of the game.
class GameSystemTest : public ::testing::Test {
protected:
    void SetUp() override { start(); }
    void TearDown() override { engine.reset(); }

    // A new engine over the same preference store, reading the fixture table unless told otherwise.
    void start(std::string assetsDir = kFixtureDir, std::optional<eng::Clock::WallTime> startUtc = {}) {
        // The old engine has to go first. Without this line the assignment at the end would
        // construct the new engine while the old one was still alive, and GameSystem::Sys() takes
        // no argument that could tell the two apart.
        engine.reset();
        eng::EngineConfig config = headlessConfig();
        config.assetsDir = std::move(assetsDir);
        config.prefs = store;
        // Left empty, this leaves the start time to the engine. The server day test sets it,
        // because its "absent" cases depend on what today is.
        config.startUtc = startUtc;
        // The transport is replaced together with the engine, so account() has to run after the
        // start() whose engine is to receive the record.
        transport = std::make_shared<eng::FakeTransport>();
        config.transport = transport;
        engine = std::make_unique<eng::Engine>(config);
    }

    // Gives the SDK an account record, as any answer carrying "user_info" does.
    void account(const std::string& userInfo) { SdkAccount::give(*engine, *transport, userInfo); }

    // Counts log lines equal to the whole text; a line that merely contains it does not count.
    // Tests that know just a part of the line use log().contains() instead.
    size_t logCount(std::string_view line) const {
        const auto lines = engine->log().lines();
        return static_cast<size_t>(std::count(lines.begin(), lines.end(), line));
    }
    // Asks for the object at each call, so it follows a restart. A reference kept from before
    // start() belongs to the destroyed engine and must not be used after it.
    GameSystem& sys() { return *GameSystem::Sys(); }
    eng::PrefStore& prefs() { return *store; }

    std::shared_ptr<eng::PrefStore> store = eng::PrefStore::inMemory();
    std::shared_ptr<eng::FakeTransport> transport;
    // Declared last, so it is destroyed first, while the store and the transport it was given
    // still exist.
    std::unique_ptr<eng::Engine> engine;
};

TEST_F(GameSystemTest, FirstCallMakesOneKeptObjectWithAFullScreenTouchArea) {
    GameSystem* first = GameSystem::Sys();
    EXPECT_EQ(GameSystem::Sys(), first);
    eng::Object* object = engine->find("_GameSystem");
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->getComponent<GameSystem>(), first);
    eng::Object* detector = engine->find("TouchDetector");
    ASSERT_NE(detector, nullptr);
    EXPECT_EQ(detector->transform().parent(), &object->transform());
    GTouch* area = detector->getComponent<GTouch>();
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->touchSize, eng::Vec2(3000, 3000));

    // Equal pointers alone would not prove that the object was kept, since a new one could land on
    // the same address. The 7 has to survive the scene change too; a newly made state would read
    // 1000.
    first->currentLevel = 7;
    engine->loadScene("Empty");
    engine->step(1.0f / 60.0f);
    EXPECT_EQ(GameSystem::Sys(), first);
    EXPECT_EQ(GameSystem::Sys()->currentLevel, 7);
}

TEST_F(GameSystemTest, ANewEngineStartsAFreshStateFromTheDefaults) {
    // These three values are plain state, not preferences: the store is carried over by start(),
    // yet they come back as defaults.
    sys().currentLevel = 3;
    sys().gameScoreStamp = "42";
    sys().mailDatas.emplace();
    start();
    GameSystem& fresh = sys();
    EXPECT_EQ(fresh.currentLevel, 1000);
    EXPECT_EQ(fresh.gameScoreStamp, "1000");
    EXPECT_FALSE(fresh.mailDatas.has_value());
    EXPECT_EQ(fresh.gameDiscountType, "first_purchase");
    EXPECT_EQ(fresh.gameBestTime, 75.0f);
    // The stage count is 1 before any setStageRecord(), not 0.
    EXPECT_EQ(fresh.GetTotalStageCount(), 1);
}

TEST_F(GameSystemTest, MissingOrUndecodableTableIsOneLineAtStartUp) {
    // The process id in the name keeps test processes running at the same time out of each other's
    // directory.
    const auto dir = std::filesystem::temp_directory_path() / ("quiz-core-broken-table-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    struct Case {
        const char* name;
        const char* content; // null: no file
        const char* line;
    } cases[] = {
        {"missing", nullptr, "GameSystem: the configuration table \"Table\" is missing"},
        {"not JSON", "{\"文字表\": ", "GameSystem: the configuration table \"Table\" is no JSON object"},
        {"an array", "[1, 2]", "GameSystem: the configuration table \"Table\" is no JSON object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the case before left behind. Removing a file that is not there is no error,
        // so the first case passes here too.
        std::filesystem::remove(dir / "Table.json");
        // The temporary stream is destroyed at the end of this statement, which closes and flushes
        // the file before start() reads it.
        if (c.content) std::ofstream(dir / "Table.json") << c.content;
        start(dir.string());
        GameSystem& system = sys();
        // Taken after the state exists but before the lookups below, so that lines they may log
        // are not in this list. The match is by prefix, which lets a line go on with details.
        const auto lines = engine->log().lines();
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [&](const std::string& l) { return l.starts_with(c.line); }),
                  1);
        // With no usable table the lookups still work: a sheet reads as null and a text as empty.
        EXPECT_EQ(system.getTableSheet(CONST::SHEET_TEXT), nullptr);
        EXPECT_EQ(system.getText("TEXT_BTN_OK"), "");
    }
    std::filesystem::remove_all(dir);
}

TEST_F(GameSystemTest, TextsFollowTheLanguageAndTurnBackslashNIntoLineBreaks) {
    // Language 0 reads the Chinese text; 1 and the unknown values 2 and -1 all read the English
    // one. Placeholders such as [value] come back unfilled, for the caller to replace.
    struct Case {
        int language;
        const char* key;
        const char* text;
    } cases[] = {
        {0, "TEXT_BTN_OK", "確定"},
        {1, "TEXT_BTN_OK", "OK"},
        {2, "TEXT_BTN_OK", "OK"},
        {-1, "TEXT_BTN_YES", "Yes"},
        {0, "TEXT_EXIT_HINT", "\n按下取消將結束遊戲。"},
        {1, "TEXT_IRREGULAR", "Unexpected error.\n[value]"},
        {1, "TEXT_CHILD_STAGE_ITEM", "Stage [value]-[value02]"},
    };
    for (const Case& c : cases) {
        // Written straight into the store, past the setter. This works because the language is
        // read again for every lookup and not kept in the object, which stays the same through the
        // loop.
        prefs().setInt(GameSystem::REC_KEY_LANGUAGE, c.language);
        EXPECT_EQ(sys().getText(c.key), c.text) << c.key << " in language " << c.language;
    }
    EXPECT_TRUE(engine->log().lines().empty());
}

TEST_F(GameSystemTest, EmptyAndMissingTextKeysReadEmpty) {
    // Building a std::string_view from a null char pointer is undefined behaviour, so getText()
    // has to deal with the pointer before any such conversion.
    EXPECT_EQ(sys().getText(static_cast<const char*>(nullptr)), "");
    EXPECT_EQ(sys().getText(std::string_view()), "");
    EXPECT_EQ(sys().getText(""), "");
    EXPECT_TRUE(engine->log().lines().empty()) << "an empty key is no missing key";

    EXPECT_EQ(sys().getText("TEXT_NOT_THERE"), "");
    EXPECT_EQ(logCount("No Text with key [TEXT_NOT_THERE]"), 1u);
    EXPECT_EQ(sys().getText("TEXT_NOT_THERE"), "");
    // A missing key is logged on every lookup, not once per key, so the second call brings the
    // count to 2.
    EXPECT_EQ(logCount("No Text with key [TEXT_NOT_THERE]"), 2u);

    sys().language(1);
    // A key can have a text in one language and none in another. The result is then empty, without
    // falling back to the other language, and the log names the key.
    EXPECT_EQ(sys().getText("TEXT_ONLY_CHINESE"), "");
    EXPECT_TRUE(engine->log().contains("TEXT_ONLY_CHINESE"));
}

TEST_F(GameSystemTest, CellsReadAsTextOrAsDecimalIntegers) {
    GameSystem& s = sys();
    EXPECT_EQ(s.getSettingInt(CONST::KEY_HEART_MAX), 5);
    EXPECT_EQ(s.getTableInt(CONST::SHEET_ITEM_PRICE, CONST::ITEM_KEYS[CONST::ITEM_DIFF_HALF]), 800);
    EXPECT_EQ(s.getTableStr(CONST::SHEET_MODE_CHALLENGE, "總時間"), "60000");
    // Sheets come in two shapes: some are addressed by key, others are lists of rows addressed by
    // a zero-based index and a column. Row 2 is the last one here, as the sheet has 3 rows.
    EXPECT_EQ(s.getTableStr(CONST::SHEET_MODE_STAGE, 2, "運算"), "+-");
    EXPECT_EQ(s.getTableInt(CONST::SHEET_MODE_STAGE, 1, "關卡"), 20);
    ASSERT_NE(s.getTableSheet(CONST::SHEET_MODE_STAGE), nullptr);
    EXPECT_EQ(s.getTableSheet(CONST::SHEET_MODE_STAGE)->size(), 3u);
    EXPECT_EQ(s.getTableSheet("沒有的表"), nullptr);
    EXPECT_EQ(s.jsonTable().size(), 7u) << "the quiz reads the decoded sheets directly";
    EXPECT_TRUE(engine->log().lines().empty());
}

TEST_F(GameSystemTest, BadOrAbsentCellsReadZeroWithOneLineNamingSheetAndKey) {
    // Each case is one failing read. A cell holding a JSON number fails like a malformed one,
    // because cells are expected to be text, and asking a keyed sheet for row 0 fails like a row
    // past the end.
    struct Case {
        const char* name;
        std::function<int(GameSystem&)> read;
        const char* sheet;
        const char* key;
    } cases[] = {
        {"not an integer", [](GameSystem& s) { return s.getSettingInt("壞值"); }, "參數設定", "壞值"},
        {"a number, not a text", [](GameSystem& s) { return s.getSettingInt("數字值"); }, "參數設定",
         "數字值"},
        {"absent row", [](GameSystem& s) { return s.getTableInt("道具價格", "沒有"); }, "道具價格", "沒有"},
        {"absent sheet", [](GameSystem& s) { return s.getTableInt("沒有的表", "x"); }, "沒有的表", "x"},
        {"row past the end", [](GameSystem& s) { return s.getTableInt("闖關模式", 3, "關卡"); }, "闖關模式",
         "關卡"},
        {"negative row", [](GameSystem& s) { return s.getTableInt("闖關模式", -1, "關卡"); }, "闖關模式",
         "關卡"},
        {"absent cell", [](GameSystem& s) { return s.getTableInt("闖關模式", 0, "沒有"); }, "闖關模式",
         "沒有"},
        {"text sheet as list", [](GameSystem& s) { return s.getTableInt("文字表", 0, "ZH_TW"); }, "文字表",
         "ZH_TW"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so that the count of one below belongs to this read alone.
        engine->log().clear();
        EXPECT_EQ(c.read(sys()), 0);
        const auto lines = engine->log().lines();
        // Has to be an ASSERT: the next lines index lines[0], which does not exist if nothing was
        // logged.
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find(c.sheet), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find(c.key), std::string::npos) << lines[0];
    }
    engine->log().clear();
    EXPECT_EQ(sys().getTableStr("道具價格", "沒有"), "");
    EXPECT_EQ(sys().getTableStr("闖關模式", 9, "運算"), "");
    // The text readers follow the same rule as the integer ones: an empty result and one line for
    // each failed read, so two here.
    EXPECT_EQ(engine->log().lines().size(), 2u);
}

TEST_F(GameSystemTest, PreferenceDefaultsOnAnEmptyStore) {
    GameSystem& s = sys();
    EXPECT_TRUE(s.hasNewStage());
    EXPECT_TRUE(s.music());
    EXPECT_TRUE(s.sound());
    EXPECT_EQ(s.gimmick(), CONST::GIMMICK_STANDARD);
    EXPECT_EQ(s.useingHeadIcon(), CONST::HEAD_NETWORK);
    EXPECT_FALSE(s.notifyHeart());
    EXPECT_TRUE(s.notifyPresent());
    EXPECT_TRUE(s.notifySyla());
    EXPECT_EQ(s.currentDiscount(), "");
    EXPECT_FALSE(s.hasNewDiscount());
    EXPECT_TRUE(s.hasNewMission());
    EXPECT_FALSE(s.isReadMail("m1"));
    // With no stored date the getter gives the engine clock's full current time, not midnight of
    // that day.
    EXPECT_EQ(s.serverDate(), engine->clock().utcNow);
}

TEST_F(GameSystemTest, DefaultLanguageFollowsTheSystemLanguage) {
    const std::pair<SystemLanguage, int> cases[] = {
        {SystemLanguage::Chinese, 0},
        {SystemLanguage::ChineseTraditional, 0},
        {SystemLanguage::ChineseSimplified, 0},
        {SystemLanguage::English, 1},
        {SystemLanguage::Other, 1},
    };
    for (auto [system, language] : cases) {
        // No language is stored in this test, so each read works out the default anew. Reading
        // must not save that default, or the first case would fix the answer for the later ones.
        engine->platform().systemLanguage = system;
        EXPECT_EQ(sys().language(), language) << static_cast<int>(system);
    }
}

TEST_F(GameSystemTest, PreferencesSetInOneRunAreReadByTheNext) {
    GameSystem& s = sys();
    s.hasNewStage(false);
    s.music(false);
    s.sound(false);
    s.gimmick(CONST::GIMMICK_BIKINI_GREEN);
    s.useingHeadIcon(CONST::HEAD_CUSTOM);
    s.notifyHeart(true);
    s.notifyPresent(false);
    s.notifySyla(false);
    s.language(0);
    s.currentDiscount("weekend_discount");
    s.hasNewMission(false);
    s.setReadMail("m1", true);
    s.setReadMail("m2", true);
    // Deleting removes the key itself instead of storing 0, which the hasKey() check after the
    // restart shows.
    s.deleteReadMail("m2");

    start();
    GameSystem& next = sys();
    EXPECT_FALSE(next.hasNewStage());
    EXPECT_FALSE(next.music());
    EXPECT_FALSE(next.sound());
    EXPECT_EQ(next.gimmick(), CONST::GIMMICK_BIKINI_GREEN);
    EXPECT_EQ(next.useingHeadIcon(), CONST::HEAD_CUSTOM);
    EXPECT_TRUE(next.notifyHeart());
    EXPECT_FALSE(next.notifyPresent());
    EXPECT_FALSE(next.notifySyla());
    EXPECT_EQ(next.language(), 0);
    EXPECT_EQ(next.currentDiscount(), "weekend_discount");
    // Nobody set this flag directly; it was raised by storing a new discount kind and kept in the
    // store along with it.
    EXPECT_TRUE(next.hasNewDiscount());
    EXPECT_FALSE(next.hasNewMission());
    EXPECT_TRUE(next.isReadMail("m1"));
    EXPECT_FALSE(next.isReadMail("m2"));
    EXPECT_FALSE(prefs().hasKey("mail_read_flag_m2"));
    EXPECT_EQ(prefs().getInt("mail_read_flag_m1"), 1);
}

TEST_F(GameSystemTest, OutfitOutsideTheKnownOnesReadsAsStandard) {
    for (int stored : {-1, 4, 99}) {
        // The numbers go in past the setter, as a damaged or foreign store could hold them. The
        // check therefore has to sit in the getter.
        prefs().setInt(GameSystem::REC_KEY_GIMMICK, stored);
        EXPECT_EQ(sys().gimmick(), CONST::GIMMICK_STANDARD) << stored;
    }
}

TEST_F(GameSystemTest, LanguageSetterAlsoSetsTheSdkLanguage) {
    // The order 1, 0, 2 makes every step change the SDK language from the one before. The value 2
    // is stored unchanged although the SDK is set to English for it.
    const std::pair<int, Tamberlyn2::Language> cases[] = {
        {1, Tamberlyn2::Language::EN_US}, {0, Tamberlyn2::Language::ZH_TW}, {2, Tamberlyn2::Language::EN_US}};
    for (auto [value, sdk] : cases) {
        sys().language(value);
        // The fallback -9 is none of the values written, so a key that was not stored cannot pass
        // for one that was.
        EXPECT_EQ(prefs().getInt(GameSystem::REC_KEY_LANGUAGE, -9), value);
        EXPECT_EQ(Tamberlyn2::LanguageSetting(), sdk) << value;
    }
}

TEST_F(GameSystemTest, DiscountBadgeRisesOnlyOnANewNonEmptyKind) {
    GameSystem& s = sys();
    s.currentDiscount("first_purchase");
    EXPECT_TRUE(s.hasNewDiscount());
    // The badge is lowered by hand, as a visit to the shop screen might, so that the next lines
    // can show whether a setter raises it again.
    s.hasNewDiscount(false);
    s.currentDiscount("first_purchase");
    EXPECT_FALSE(s.hasNewDiscount()) << "the same kind again is no news";
    // An empty kind does replace the stored one but is no news, so it neither raises the badge
    // here nor lowers it further down.
    s.currentDiscount("");
    EXPECT_EQ(s.currentDiscount(), "");
    EXPECT_FALSE(s.hasNewDiscount());
    s.hasNewDiscount(true);
    s.currentDiscount("");
    EXPECT_TRUE(s.hasNewDiscount()) << "an empty kind leaves the badge alone";
    s.currentDiscount("day_first_purchase");
    EXPECT_EQ(s.currentDiscount(), "day_first_purchase");
}

TEST_F(GameSystemTest, ServerDateIsStoredAsUtcFileTime) {
    const eng::Clock::WallTime newYear = sys_days(2024y / January / 1);
    sys().serverDate(newYear);
    // A file time counts steps of 100 ns from 1601-01-01 UTC. The start of 2024 is 1704067200 s
    // after 1970, plus 11644473600 s between the two epochs makes 13348540800 s, and times
    // 10000000 gives this number.
    EXPECT_EQ(prefs().getString(GameSystem::REC_KEY_SERVER_DATE), "133485408000000000");
    EXPECT_EQ(sys().serverDate(), newYear);
    // Milliseconds must survive the round trip: 1234 ms are 12340000 steps of 100 ns, so nothing
    // is rounded.
    const eng::Clock::WallTime later = newYear + hours(5) + milliseconds(1234);
    sys().serverDate(later);
    EXPECT_EQ(sys().serverDate(), later);
}

TEST_F(GameSystemTest, ServerDayChangeRaisesTheMissionBadgeExceptSaturdayToSunday) {
    const auto saturday = 2026y / December / 26;
    // The rule compares calendar dates, not elapsed time: 22 hours within one Saturday raise
    // nothing, while the single hour from Sunday 23:00 to Monday 00:00 does. It is not the weekday
    // alone either, since Monday to the next Monday raises the badge. The exception needs exactly
    // Saturday followed by Sunday; Friday to Sunday counts as a change.
    struct Case {
        const char* name;
        std::optional<eng::Clock::WallTime> stored; // none: the key is absent
        eng::Clock::WallTime next;
        bool raised;
    } cases[] = {
        {"same date, other hour", utc(saturday, hours(1)), utc(saturday, hours(23)), false},
        {"Saturday to Sunday", utc(saturday), utc(2026y / December / 27), false},
        {"Sunday to Monday", utc(2026y / December / 27, hours(23)), utc(2026y / December / 28, hours(0)),
         true},
        {"Friday to Sunday", utc(2026y / December / 25), utc(2026y / December / 27), true},
        {"Monday to Monday a week on", utc(2026y / December / 28), utc(2027y / January / 4), true},
        {"absent, today", std::nullopt, utc(2026y / December / 28, hours(20)), false},
        {"absent, tomorrow", std::nullopt, utc(2026y / December / 29), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prefs().deleteAll();
        // The clock starts at 09:00 on the 28th. In the "absent" cases that instant stands in for
        // the stored date, so 20:00 the same day is no change and the 29th is one.
        start(kFixtureDir, utc(2026y / December / 28, hours(9)));
        if (c.stored) sys().serverDate(*c.stored);
        // Must come after the stored date is set, because going from the clock's 28th to, say, the
        // 26th can itself raise the badge.
        sys().hasNewMission(false);
        sys().serverDate(c.next);
        EXPECT_EQ(sys().hasNewMission(), c.raised);
        EXPECT_EQ(sys().serverDate(), c.next);
    }
}

TEST_F(GameSystemTest, UnreadableStoredServerDateStandsForToday) {
    prefs().setString(GameSystem::REC_KEY_SERVER_DATE, "yesterday");
    EXPECT_EQ(sys().serverDate(), engine->clock().utcNow);
    // The unreadable text is quoted in the log, while the caller gets the current time as if the
    // key were absent.
    EXPECT_TRUE(engine->log().contains("yesterday"));
}

TEST_F(GameSystemTest, AccountMirrorWithoutARecordReadsZeroAndWritesNothing) {
    GameSystem& s = sys();
    s.heart(3);
    s.diamond(3);
    s.coin(3);
    s.level(3);
    s.exp(3);
    // The setters must not create a record: without one they drop the value.
    EXPECT_EQ(Tamberlyn2::GetGameData(), nullptr);
    EXPECT_EQ(s.heart() + s.diamond() + s.coin() + s.level() + s.exp(), 0);
    EXPECT_EQ(s.heartRecovery(), 0.0f);
    EXPECT_EQ(s.nextExp(), 0);
    EXPECT_EQ(s.GetSylaGageMax(), 10000);
    EXPECT_EQ(s.maxHeart(), 5);
}

TEST_F(GameSystemTest, AccountMirrorReadsAndWritesTheSdkRecord) {
    account(R"({"level":128,"exp":40,"diamond":9,"coin":120,"heart":2,"next_heart":90})");
    GameSystem& s = sys();
    EXPECT_EQ(s.level(), 128);
    EXPECT_EQ(s.exp(), 40);
    EXPECT_EQ(s.diamond(), 9);
    EXPECT_EQ(s.coin(), 120);
    EXPECT_EQ(s.heart(), 2);
    EXPECT_FLOAT_EQ(s.heartRecovery(), 90.0f);
    // More than 2147483647, the largest 32-bit signed integer, so nextExp() has to return a wider
    // type.
    EXPECT_EQ(s.nextExp(), 2'185'893'771);
    // The gauge grows by 15000 for every ten full levels: 128 / 10 is 12, so 180000 + 10000 =
    // 190000. Without a record the level is 0 and just the 10000 remain.
    EXPECT_EQ(s.GetSylaGageMax(), 12 * 15000 + 10000);

    s.heart(5);
    s.coin(7);
    s.diamond(1);
    s.exp(11);
    s.level(4);
    // Reads the SDK's own record, past the mirror, to show that the setters wrote there and not
    // into a copy.
    const auto data = Tamberlyn2::GetGameData();
    EXPECT_EQ(data->heart, 5);
    EXPECT_EQ(data->coin, 7);
    EXPECT_EQ(data->diamond, 1);
    EXPECT_EQ(data->exp, 11);
    EXPECT_EQ(data->level, 4);
}

TEST_F(GameSystemTest, InitRaisesARecordLevelOfZeroOrLessToOne) {
    const std::pair<int, int> cases[] = {{0, 1}, {-4, 1}, {1, 1}, {6, 6}};
    for (auto [recorded, after] : cases) {
        start();
        // Given before sys() is asked for, so the record's level is there when the state is set
        // up.
        account(R"({"level":)" + std::to_string(recorded) + "}");
        EXPECT_EQ(sys().level(), after) << recorded;
    }
}

TEST_F(GameSystemTest, StageRecordReplacesBothListsAndReadsZeroPastTheEnd) {
    GameSystem& s = sys();
    // The longer lists go in first. If the next call overwrote entries without shortening the
    // lists, index 4 would still read 3 stars and 900 points instead of 0.
    s.setStageRecord(std::vector<int>(15, 3), std::vector<int>(15, 900));
    s.setStageRecord({3, 2, 1, 0}, {100, 200, 300, 400});
    EXPECT_EQ(s.GetTotalStageCount(), 4);
    EXPECT_EQ(s.GetParentStageCount(), 1);
    EXPECT_EQ(s.GetChildStageCount(0), 4);
    // Stars are addressed by parent and child, scores by one running index over the whole record.
    EXPECT_EQ(s.GetStageStar(0, 1), 2);
    EXPECT_EQ(s.GetStageStar(0, 4), 0);
    EXPECT_EQ(s.GetStageStar(1, 0), 0);
    EXPECT_EQ(s.GetStageScore(3), 400);
    EXPECT_EQ(s.GetStageScore(4), 0);
    s.setStageRecord(std::vector<int>(16, 1), std::vector<int>(16, 10));
    EXPECT_EQ(s.GetParentStageCount(), 2);
    EXPECT_EQ(s.GetChildStageCount(1), 2);
    // With 16 entries a second parent exists and its first child reads a real star; with four
    // entries the same call gave 0.
    EXPECT_EQ(s.GetStageStar(1, 0), 1);
}

} // namespace
} // namespace quiz::test
