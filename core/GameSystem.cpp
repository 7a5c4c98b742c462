/*
 * Serves the rest of the game as one shared store: it loads a JSON table once and answers lookups
 * in it, reads and writes the SDK's live account record, and keeps settings in the engine's
 * preference store. Account values are not copied here, so each access asks the SDK for its record
 * again. Table lookups end in a logged fallback of "" or 0 rather than an error, which lets
 * screens use the results directly. Preference setters mostly pass through storeInt, while those
 * that change two keys write both before a single save. The times set up in init and stageQueried
 * are consumed by the frame step in update.
 */
#include "core/GameSystem.h"

#include "core/CONST.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/Resources.h"
#include "sdk/Tamberlyn2.h"

#include <charconv>
#include <chrono>

namespace {

// File time: ticks of 100 ns since 1601-01-01 UTC.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
// The Unix epoch counted in file-time ticks: 134,774 days lie between 1601 and 1970, times 86,400
// seconds, times 10,000,000 ticks.
constexpr std::int64_t kUnixEpochTicks = 116'444'736'000'000'000;

// Shifts from the 1970 epoch to the 1601 one and drops anything finer than 100 ns. One second past
// the Unix epoch gives "116444736010000000". The result is text because the count does not fit the
// store's int values.
std::string toFileTime(eng::Clock::WallTime time) {
    return std::to_string(std::chrono::duration_cast<Ticks>(time.time_since_epoch()).count() +
                          kUnixEpochTicks);
}

std::optional<eng::Clock::WallTime> fromFileTime(const std::string& text) {
    std::int64_t ticks = 0;
    const char* end = text.data() + text.size();
    auto [at, ec] = std::from_chars(text.data(), end, ticks);
    // The number must fill the whole text: "123x" stops before the end and is refused, just like a
    // value too large for 64 bits.
    if (ec != std::errc() || at != end || text.empty()) return std::nullopt;
    return eng::Clock::WallTime(
        std::chrono::duration_cast<eng::Clock::WallTime::duration>(Ticks(ticks - kUnixEpochTicks)));
}

// Rounds down to midnight UTC, so 23:59 and 00:01 two minutes later fall on different days.
std::chrono::sys_days utcDay(eng::Clock::WallTime time) {
    return std::chrono::floor<std::chrono::days>(time);
}

std::string withLineBreaks(std::string text) {
    // Looks for the two characters backslash and n, not for a real line break. The pair shrinks to
    // one character, so the search goes on at the next position: in a\nb the match is at 1, and
    // the search resumes at 2, on the b.
    for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
        text.replace(at, 2, "\n");
    return text;
}

// Appends the parts in order into one string so that they reach the log as a single entry. Parts
// must be text; numbers have to go through std::to_string first, as the row index does in cell.
template <class... Parts>
void logLine(const Parts&... parts) {
    std::string line;
    (line.append(parts), ...);
    eng::Log::write(line);
}

} // namespace

// The callback can reach the private init because the initializer of a static member has the
// access rights of its class.
eng::Singleton<GameSystem> GameSystem::_system{"_GameSystem", eng::Singleton<GameSystem>::Kept,
                                               [](GameSystem& system) { system.init(); }};

GameSystem* GameSystem::Sys() { return &_system.get(); }

void GameSystem::init() {
    loadTable();
    eng::Object* detector = engine().createObject("TouchDetector", &object());
    auto* area = detector->addComponent<GTouch>();
    area->touchSize = {3000, 3000}; // covers any screen
    // touch() hands out this reference later and gives the area its camera then, since none is
    // assigned here.
    touchDetector = area;
    stageStarList.clear();
    stageScoreList.clear();
    gamePlayedToResultFlag = false;
    // Sets the starting point for the first update(). With the stamp left at 0, an init 12 seconds
    // after startup would make the first delta about 12 seconds, and that would be taken off the
    // heart and cool-down timers.
    realTimeStamp = eng::Time::realtimeSinceStartup();
    if (auto data = Tamberlyn2::GetGameData(); data && data->level <= 0) data->level = 1;
}

// Both failure paths return before the assignment, so table keeps the value it had and the reason
// is in the log.
void GameSystem::loadTable() {
    auto text = engine().resources().loadText(CONST::TABLE);
    if (!text) return logLine("GameSystem: the configuration table \"", CONST::TABLE, "\" is missing");
    eng::Json::Parsed parsed = eng::Json::parse(*text);
    if (parsed.outcome != eng::Json::Parsed::Outcome::Object)
        return logLine("GameSystem: the configuration table \"", CONST::TABLE,
                       "\" is no JSON object: ", parsed.error);
    table = std::move(parsed.value);
}

// ---- account mirror ----

namespace {

// The pointer to member selects the field, so one template serves both the int fields and the
// float heartTime. Without a record the result is T{}, which is zero.
template <class T>
T accountValue(T Tamberlyn2::GameData::*field) {
    auto data = Tamberlyn2::GetGameData();
    return data ? (*data).*field : T{};
}

// Changes the SDK's record in memory and does nothing more; no save or server call happens here.
void setAccountValue(int Tamberlyn2::GameData::*field, int value) {
    if (auto data = Tamberlyn2::GetGameData()) (*data).*field = value;
}

} // namespace

int GameSystem::heart() const { return accountValue(&Tamberlyn2::GameData::heart); }
// The value is not capped at maxHeart(). recoverHearts stops adding at that limit but does not
// lower a count already above it.
void GameSystem::heart(int value) { setAccountValue(&Tamberlyn2::GameData::heart, value); }
int GameSystem::diamond() const { return accountValue(&Tamberlyn2::GameData::diamond); }
void GameSystem::diamond(int value) { setAccountValue(&Tamberlyn2::GameData::diamond, value); }
int GameSystem::coin() const { return accountValue(&Tamberlyn2::GameData::coin); }
void GameSystem::coin(int value) { setAccountValue(&Tamberlyn2::GameData::coin, value); }
int GameSystem::level() const { return accountValue(&Tamberlyn2::GameData::level); }
void GameSystem::level(int value) { setAccountValue(&Tamberlyn2::GameData::level, value); }
int GameSystem::exp() const { return accountValue(&Tamberlyn2::GameData::exp); }
void GameSystem::exp(int value) { setAccountValue(&Tamberlyn2::GameData::exp, value); }
float GameSystem::heartRecovery() const { return accountValue(&Tamberlyn2::GameData::heartTime); }
// Comes from the settings sheet rather than the account, so it is available even while heart()
// reads 0 for want of a record.
int GameSystem::maxHeart() const { return getSettingInt(CONST::KEY_HEART_MAX); }
std::int64_t GameSystem::nextExp() const { return GetMaxExp(level()); }

void GameSystem::stageQueried(bool queried) {
    isStageQueried = queried;
    // Without this reset, a flag set when the count stood at 119 seconds would be cleared by
    // update() about one second later.
    if (queried) stageQueryTimeCount = 0;
}

// ---- configuration table ----

std::string GameSystem::getText(std::string_view key) const {
    // An empty key is a normal case and stays out of the log, unlike a key that is not found.
    if (key.empty()) return "";
    const eng::Json* sheet = table.find(CONST::SHEET_TEXT);
    const eng::Json* row = sheet ? sheet->find(key) : nullptr;
    if (!row) {
        logLine("No Text with key [", key, "]");
        return "";
    }
    // Each row of the text sheet is an object with one column per language, so the language is
    // looked up on each call and a change shows at the next getText.
    const char* column = language() != 0 ? CONST::TEXT_EN_US : CONST::TEXT_ZH_TW;
    const eng::Json* text = row->find(column);
    if (!text || !text->isString()) {
        logLine("GameSystem: sheet ", CONST::SHEET_TEXT, " has no ", column, " text for key [", key, "]");
        return "";
    }
    return withLineBreaks(text->asString());
}

int GameSystem::getSettingInt(std::string_view key) const { return getTableInt(CONST::SHEET_SETTING, key); }

// This pair of lookups expects a sheet whose keys lead straight to text; the pair taking an index
// expects a list of rows, each with named cells.
std::string GameSystem::getTableStr(std::string_view sheet, std::string_view rowKey) const {
    return cell(sheet, rowKey).value_or("");
}

int GameSystem::getTableInt(std::string_view sheet, std::string_view rowKey) const {
    return toInt(cell(sheet, rowKey), sheet, rowKey);
}

std::string GameSystem::getTableStr(std::string_view sheet, int index, std::string_view cellKey) const {
    return cell(sheet, index, cellKey).value_or("");
}

int GameSystem::getTableInt(std::string_view sheet, int index, std::string_view cellKey) const {
    return toInt(cell(sheet, index, cellKey), sheet, cellKey);
}

const eng::Json* GameSystem::getTableSheet(std::string_view sheet) const { return table.find(sheet); }

std::optional<std::string> GameSystem::cell(std::string_view sheet, std::string_view rowKey) const {
    const eng::Json* rows = getTableSheet(sheet);
    const eng::Json* value = rows ? rows->find(rowKey) : nullptr;
    // Numbers must be stored as text in the table: a cell holding "30" is accepted, a bare 30 is
    // logged and treated as absent.
    if (!value || !value->isString()) {
        logLine("GameSystem: sheet ", sheet, " has no text cell [", rowKey, "]");
        return std::nullopt;
    }
    return value->asString();
}

std::optional<std::string> GameSystem::cell(std::string_view sheet, int index,
                                            std::string_view cellKey) const {
    const eng::Json* rows = getTableSheet(sheet);
    // The sign is tested before the cast, because -1 as size_t would turn into a huge index.
    const eng::Json* row = rows && index >= 0 ? &rows->at(static_cast<size_t>(index)) : nullptr;
    const eng::Json* value = row ? row->find(cellKey) : nullptr;
    if (!value || !value->isString()) {
        logLine("GameSystem: sheet ", sheet, " has no text cell [", cellKey, "] in row ",
                std::to_string(index));
        return std::nullopt;
    }
    return value->asString();
}

// A result of 0 may be a real 0 or a failure; only the log tells them apart. "-3" is accepted,
// while "12.5", "+3" and 3000000000, which overflows int, all give 0.
int GameSystem::toInt(const std::optional<std::string>& text, std::string_view sheet, std::string_view key) {
    if (!text) return 0; // already logged
    int value = 0;
    const char* end = text->data() + text->size();
    auto [at, ec] = std::from_chars(text->data(), end, value);
    if (ec != std::errc() || at != end || text->empty()) {
        logLine("GameSystem: cell [", key, "] of sheet ", sheet, " is no decimal integer: \"", *text, "\"");
        return 0;
    }
    return value;
}

// ---- preferences ----

bool GameSystem::flag(const char* key, int def) const { return engine().prefs().getInt(key, def) == 1; }

void GameSystem::storeInt(const char* key, int value) {
    eng::PrefStore& prefs = engine().prefs();
    prefs.setInt(key, value);
    prefs.save();
}

// The second argument is the answer for a key never stored, so this starts as true. Of the stored
// numbers, only 1 counts as true.
bool GameSystem::hasNewStage() const { return flag(REC_KEY_NEW_STAGE, 1); }
void GameSystem::hasNewStage(bool value) { storeInt(REC_KEY_NEW_STAGE, value ? 1 : 0); }
bool GameSystem::music() const { return flag(REC_KEY_MUSIC, 1); }
void GameSystem::music(bool value) { storeInt(REC_KEY_MUSIC, value ? 1 : 0); }
bool GameSystem::sound() const { return flag(REC_KEY_SOUND, 1); }
void GameSystem::sound(bool value) { storeInt(REC_KEY_SOUND, value ? 1 : 0); }

// The outfit indexes the heroine's outfit widgets, so a stored value outside them reads as the default.
int GameSystem::gimmick() const {
    const int value = engine().prefs().getInt(REC_KEY_GIMMICK, CONST::GIMMICK_STANDARD);
    return value >= CONST::GIMMICK_STANDARD && value <= CONST::GIMMICK_BIKINI_GREEN ? value
                                                                                    : CONST::GIMMICK_STANDARD;
}
void GameSystem::gimmick(int value) { storeInt(REC_KEY_GIMMICK, value); }
int GameSystem::useingHeadIcon() const {
    return engine().prefs().getInt(REC_KEY_HEAD_ICON, CONST::HEAD_NETWORK);
}
void GameSystem::useingHeadIcon(int value) { storeInt(REC_KEY_HEAD_ICON, value); }
// Off until the player turns it on, unlike the other two notification settings, which default to
// 1.
bool GameSystem::notifyHeart() const { return flag(REC_KEY_NOTIFY_HEART, 0); }
void GameSystem::notifyHeart(bool value) { storeInt(REC_KEY_NOTIFY_HEART, value ? 1 : 0); }
bool GameSystem::notifyPresent() const { return flag(REC_KEY_NOTIFY_PRESENT, 1); }
void GameSystem::notifyPresent(bool value) { storeInt(REC_KEY_NOTIFY_PRESENT, value ? 1 : 0); }
bool GameSystem::notifySyla() const { return flag(REC_KEY_NOTIFY_SYLA, 1); }
void GameSystem::notifySyla(bool value) { storeInt(REC_KEY_NOTIFY_SYLA, value ? 1 : 0); }

int GameSystem::languageOfSystem(eng::SystemLanguage system) {
    const bool chinese = system == eng::SystemLanguage::Chinese ||
                         system == eng::SystemLanguage::ChineseTraditional ||
                         system == eng::SystemLanguage::ChineseSimplified;
    return chinese ? CONST::LANGUAGE_ZH_TW : CONST::LANGUAGE_EN_US;
}

// Until a language is stored, the default is worked out from the device on each read, so the game
// follows a change of the system language.
int GameSystem::language() const {
    return engine().prefs().getInt(REC_KEY_LANGUAGE, languageOfSystem(engine().platform().systemLanguage));
}

void GameSystem::language(int value) {
    storeInt(REC_KEY_LANGUAGE, value);
    Tamberlyn2::LanguageSetting(value != 0 ? Tamberlyn2::Language::EN_US : Tamberlyn2::Language::ZH_TW);
}

std::string GameSystem::currentDiscount() const {
    return engine().prefs().getString(REC_KEY_DISCOUNT_CURRENT, "");
}

void GameSystem::currentDiscount(const std::string& value) {
    // Setting the same discount again must not raise the flag once hasNewDiscount(false) has
    // cleared it, so an unchanged value ends here.
    if (value == currentDiscount()) return;
    eng::PrefStore& prefs = engine().prefs();
    prefs.setString(REC_KEY_DISCOUNT_CURRENT, value);
    // An empty value clears the current discount without announcing a new one.
    if (!value.empty()) prefs.setInt(REC_KEY_DISCOUNT_FLAG, 1);
    prefs.save();
}

bool GameSystem::hasNewDiscount() const { return flag(REC_KEY_DISCOUNT_FLAG, 0); }
void GameSystem::hasNewDiscount(bool value) { storeInt(REC_KEY_DISCOUNT_FLAG, value ? 1 : 0); }

eng::Clock::WallTime GameSystem::serverDate() const {
    const eng::PrefStore& prefs = engine().prefs();
    // A missing date reads as the present moment but is not written back; only the setter stores
    // one.
    if (!prefs.hasKey(REC_KEY_SERVER_DATE)) return eng::Time::utcNow();
    const std::string text = prefs.getString(REC_KEY_SERVER_DATE);
    if (auto stored = fromFileTime(text)) return *stored;
    logLine("GameSystem: stored server date \"", text, "\" is no file time; today stands for it");
    return eng::Time::utcNow();
}

// Days are UTC calendar days. The Saturday-to-Sunday exception is the game's own rule and is kept.
void GameSystem::serverDate(eng::Clock::WallTime value) {
    // The old date has to be read before the new one is written below, or the two days would
    // always match.
    const std::chrono::sys_days stored = utcDay(serverDate());
    const std::chrono::sys_days next = utcDay(value);
    eng::PrefStore& prefs = engine().prefs();
    const bool weekend = std::chrono::weekday(stored) == std::chrono::Saturday &&
                         std::chrono::weekday(next) == std::chrono::Sunday;
    // Friday to Saturday raises the flag, Saturday to Sunday does not, and Sunday to Monday raises
    // it again. Several updates within one day leave it as it was.
    if (stored != next && !weekend) prefs.setInt(REC_KEY_NEW_MISSION_FLAG, 1);
    prefs.setString(REC_KEY_SERVER_DATE, toFileTime(value));
    prefs.save();
}

bool GameSystem::hasNewMission() const { return flag(REC_KEY_NEW_MISSION_FLAG, 1); }
void GameSystem::hasNewMission(bool value) { storeInt(REC_KEY_NEW_MISSION_FLAG, value ? 1 : 0); }

namespace {
// Gives each mail its own preference key: ID 42 becomes "mail_read_flag_42".
std::string mailKey(std::string_view mailID) {
    return std::string(GameSystem::REC_KEY_MAIL_READ_FLAG) + std::string(mailID);
}
} // namespace

bool GameSystem::isReadMail(std::string_view mailID) const {
    return engine().prefs().getInt(mailKey(mailID), 0) == 1;
}

void GameSystem::setReadMail(std::string_view mailID, bool isRead) {
    eng::PrefStore& prefs = engine().prefs();
    prefs.setInt(mailKey(mailID), isRead ? 1 : 0);
    prefs.save();
}

// With its key gone, the mail reads as unread again, since isReadMail falls back to 0.
void GameSystem::deleteReadMail(std::string_view mailID) { engine().prefs().deleteKey(mailKey(mailID)); }

// ---- stage record ----

void GameSystem::setStageRecord(const std::vector<int>& levelStars, const std::vector<int>& levelScores) {
    // Both lists are replaced together because GetStageStar and GetStageScore look up the same
    // stage index, one in each list.
    stageStarList = levelStars;
    stageScoreList = levelScores;
}
