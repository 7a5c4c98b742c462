// The game's state for every screen, on the kept object "_GameSystem" made by the first Sys(): the
// decoded configuration table and its lookups, the mirror of the SDK's account record, the persisted
// preferences, the fields through which the server client, the quiz and the menus hand results and lists
// to each other, the stage record and the game's formulas (which live in GameRules).
#pragma once

#include "core/GameRules.h"
#include "core/MailItemData.h"
#include "core/ProgressItemData.h"
#include "core/RankingDetailItemData.h"
#include "core/ShopItemData.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Singleton.h"
#include "engine/core/Time.h"
#include "engine/json/Json.h"
#include "engine/platform/Platform.h"
#include "engine/render/ParticleSystem.h"
#include "toolkit/GTouch.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class GameSystem : public eng::Component {
    ENG_COMPONENT(GameSystem, eng::Component)
public:
    // A neighbouring row of the ranking around the uploaded game.
    struct RankingRow {
        std::string name;
        std::string result;
    };
    // Lists the server client fills; none (no answer yet) differs from empty (an answer with nothing).
    template <class T>
    using Records = std::optional<std::vector<std::shared_ptr<T>>>;

    static constexpr int CHILD_STAGE_COUNT = GameRules::CHILD_STAGE_COUNT;

    static constexpr const char* REC_KEY_NEW_STAGE = "new_stage";
    static constexpr const char* REC_KEY_MUSIC = "music";
    static constexpr const char* REC_KEY_SOUND = "sound";
    static constexpr const char* REC_KEY_GIMMICK = "gimmick";
    static constexpr const char* REC_KEY_HEAD_ICON = "head_icon";
    static constexpr const char* REC_KEY_NOTIFY_HEART = "notify_heart";
    static constexpr const char* REC_KEY_NOTIFY_PRESENT = "notify_present";
    static constexpr const char* REC_KEY_NOTIFY_SYLA = "notify_syla";
    static constexpr const char* REC_KEY_LANGUAGE = "languege";
    static constexpr const char* REC_KEY_DISCOUNT_CURRENT = "discount_current";
    static constexpr const char* REC_KEY_DISCOUNT_FLAG = "discount_flag";
    static constexpr const char* REC_KEY_SERVER_DATE = "server_date";
    static constexpr const char* REC_KEY_NEW_MISSION_FLAG = "new_mission_flag";
    static constexpr const char* REC_KEY_MAIL_READ_FLAG = "mail_read_flag_";

    // The one instance, made with the current engine's first call.
    static GameSystem* Sys();

    // ---- account mirror: 0 and no effect while the SDK has no account record ----
    int heart() const;
    void heart(int value);
    int diamond() const;
    void diamond(int value);
    int coin() const;
    void coin(int value);
    int level() const;
    void level(int value);
    int exp() const;
    void exp(int value);
    float heartRecovery() const; // seconds to the next heart
    int maxHeart() const;
    std::int64_t nextExp() const;
    float activeTime() const { return activeTimeCount; }
    bool stageQueried() const { return isStageQueried; }
    void stageQueried(bool queried); // true restarts the staleness count
    float getRealTimeDelta() const { return realTimeDelta; }

    // ---- configuration table ----
    // "" for an empty key or one the text sheet lacks (logged); "\n" pairs become line breaks.
    std::string getText(std::string_view key) const;
    std::string getText(const char* key) const {
        return key ? getText(std::string_view(key)) : std::string();
    }
    int getSettingInt(std::string_view key) const;
    std::string getTableStr(std::string_view sheet, std::string_view rowKey) const;
    int getTableInt(std::string_view sheet, std::string_view rowKey) const;
    std::string getTableStr(std::string_view sheet, int index, std::string_view cellKey) const;
    int getTableInt(std::string_view sheet, int index, std::string_view cellKey) const;
    // Null when the table has no such sheet.
    const eng::Json* getTableSheet(std::string_view sheet) const;
    const eng::Json& jsonTable() const { return table; }

    // ---- preferences: each setter stores and saves at once ----
    bool hasNewStage() const;
    void hasNewStage(bool value);
    bool music() const;
    void music(bool value);
    bool sound() const;
    void sound(bool value);
    int gimmick() const; // a stored value outside the outfits reads as the standard one
    void gimmick(int value);
    int useingHeadIcon() const;
    void useingHeadIcon(int value);
    bool notifyHeart() const;
    void notifyHeart(bool value);
    bool notifyPresent() const;
    void notifyPresent(bool value);
    bool notifySyla() const;
    void notifySyla(bool value);
    int language() const; // 0 traditional Chinese; anything else reads English
    // The language a fresh install starts in on a device of this system language.
    static int languageOfSystem(eng::SystemLanguage system);
    void language(int value);
    std::string currentDiscount() const;
    void currentDiscount(const std::string& value);
    bool hasNewDiscount() const;
    void hasNewDiscount(bool value);
    eng::Clock::WallTime serverDate() const; // today when never stored
    void serverDate(eng::Clock::WallTime value);
    bool hasNewMission() const;
    void hasNewMission(bool value);
    bool isReadMail(std::string_view mailID) const;
    void setReadMail(std::string_view mailID, bool isRead);
    void deleteReadMail(std::string_view mailID);

    // ---- stage record ----
    void setStageRecord(const std::vector<int>& levelStars, const std::vector<int>& levelScores);
    int GetTotalStageCount() const { return GameRules::GetTotalStageCount(stageStarList); }
    int GetParentStageCount() const { return GameRules::GetParentStageCount(stageStarList); }
    int GetChildStageCount(int parentStageIndex) const {
        return GameRules::GetChildStageCount(stageStarList, parentStageIndex);
    }
    static int GetStageIndex(int parentStage, int childStage) {
        return GameRules::GetStageIndex(parentStage, childStage);
    }
    int GetStageStar(int parentStage, int childStage) const {
        return GameRules::EntryAt(stageStarList, GetStageIndex(parentStage, childStage));
    }
    int GetStageScore(int stageIndex) const { return GameRules::EntryAt(stageScoreList, stageIndex); }

    // ---- formulas ----
    static std::int64_t GetExpFromFormula(int lv) { return GameRules::GetExpFromFormula(lv); }
    static std::int64_t GetMaxExp(int lv) { return GameRules::GetMaxExp(lv); }
    static int GetSylaMaxLevel(int rank) { return GameRules::GetSylaMaxLevel(rank); }
    static std::int64_t GetSylaExpFormulaCount(int level) { return GameRules::GetSylaExpFormulaCount(level); }
    static std::int64_t GetSylaExp(int rank, int level) { return GameRules::GetSylaExp(rank, level); }
    static std::int64_t GetSylaExp(int rank) { return GameRules::GetSylaExp(rank); }
    static std::array<int, 2> GetSylaLevel(std::int64_t exp) { return GameRules::GetSylaLevel(exp); }
    int GetSylaGageMax() const { return GameRules::GetSylaGageMax(level()); }
    static int GetSylaGageMax(int level) { return GameRules::GetSylaGageMax(level); }
    static std::string ConvertTime(float seconds) { return GameRules::ConvertTime(seconds); }
    static std::string ConvertHourTime(float seconds) { return GameRules::ConvertHourTime(seconds); }

    // ---- last game: quiz hand-off ----
    bool gameHasPlayed = false;
    std::string gameScoreStamp = "1000";
    bool gameAllComboStamp = false;
    bool gameAllCorrectStamp = false;
    bool gameAllAnsweredStamp = false;
    std::string gameTimeLeftStamp = "30";
    bool gamePlayedToResultFlag = false;

    // ---- last game: server results ----
    std::string gameStageIDStamp;
    eng::Clock::WallTime gameStartTimeStamp{}; // local clock
    int gameTimeBonus = 400;
    int gameItemBonus = 200;
    int gameLevelBonus = 300;
    int gameVIPBonus = 100;
    int gameFinalScore = 2500;
    int gameBestScore = 3000;
    int gameCurrentBestScore = 3000;
    int gameStars = 3;
    int gameRanking = 50;
    int gameExp = 3000;
    int gameCoin = 100;
    float gameFinalTime = 100;
    float gameBestTime = 75;
    float gameCurrentBestTime = 75;
    std::vector<RankingRow> gameRankingPrevious;
    std::vector<RankingRow> gameRankingNext;
    int gameSylaGageGain = 0;

    // ---- ranked-mode information ----
    int gameTicketCost = 0;
    int gamePrize = 0;
    std::string gameBestResult;
    std::vector<std::string> gameTopsUID;
    std::vector<std::string> gameTopsName;
    std::vector<std::string> gameTopsResult;

    // ---- mail and rankings ----
    Records<MailItemData> mailDatas;
    std::map<std::string, std::string, std::less<>> rankingDurationTable; // text key -> period text
    Records<RankingDetailItemData> rankingDatas;

    // ---- sign-in ----
    std::array<bool, 7> gameWeekSigned{};
    bool gameTodaySigned = false;
    int gameResignCount = 0;
    int gameTodayIndex = 0; // 0-based day of the week

    // ---- shop ----
    Records<ShopItemData> shoppingDatas;
    Records<ShopItemData> shopCoinDatas;
    Records<ShopItemData> shopHeartDatas;
    std::string gameDiscountType = "first_purchase";
    int gameDiscountValue = 0;

    // ---- gift box, lucky wheel, magic pool ----
    float gamePresentCooldown = 0;
    int gamePresentType = 0;
    int gamePresentAmount = 0;
    int gameRouletteID = 0;
    int gameRouletteCost = 0;
    std::array<std::array<int, 2>, 8> gameRouletteDatas{}; // {kind, amount} per slot
    int gameRouletteGetIndex = 0;
    int gameMagicPoolCost = 0;
    int gameMagicPoolReward = 0;

    // ---- heroine ----
    int gameSylaRank = 0;
    int gameSylaLevel = 0;
    std::int64_t gameSylaExp = 0;
    int gameSylaGage = 0;
    float gameSylaNextReward = 0;
    int gameSylaRewardCoin = 0;

    // ---- missions and stage progress ----
    Records<ProgressItemData> missionDatas;
    Records<ProgressItemData> achieveDatas;
    float missionExpiration = 0;
    int gameStageProgressIndex = 0;

    // ---- game to start ----
    int gameMode = 0;
    int currentLevel = 1000;
    bool usingItemTimeBonus = false;
    bool usingItemTimePunish = false;
    bool usingItemComboDouble = false;
    bool usingItemFeverPro = false;
    bool usingItemDiffHalf = false;

    // ---- frame clocks, touch effect, local notifications and back key (GameSystemClocks.cpp) ----
    static constexpr int NOTIFY_ID_HEART = 100;   // hearts full
    static constexpr int NOTIFY_ID_PRESENT = 200; // gift box ready
    static constexpr int NOTIFY_ID_SYLA = 300;    // heroine's reward ready

    // The full-screen touch area "TouchDetector", seen through the scene's first UI camera when it has one.
    GTouch* touch();
    // A touch-effect particle system that is not playing; a new one under the first UI root when none is.
    eng::ParticleSystem* getTouchParticle();
    // True in the frame in which the back key went down: Escape on Android and on the desktop, the
    // right mouse button in the editor.
    static bool AndroidBackKey();

private:
    void init();
    void loadTable();
    // The cell as text, or none (logged) when the sheet, the row or the cell is missing or no text.
    std::optional<std::string> cell(std::string_view sheet, std::string_view rowKey) const;
    std::optional<std::string> cell(std::string_view sheet, int index, std::string_view cellKey) const;
    static int toInt(const std::optional<std::string>& text, std::string_view sheet, std::string_view key);
    bool flag(const char* key, int def) const;
    void storeInt(const char* key, int value);

    static eng::Singleton<GameSystem> _system;

    eng::Json table;
    eng::Ref<GTouch> touchDetector;
    std::vector<int> stageStarList;
    std::vector<int> stageScoreList;
    bool isStageQueried = false;
    float stageQueryTimeCount = 0;
    double realTimeStamp = 0;
    float realTimeDelta = 0;
    float sleepTimeCount = 0;
    float activeTimeCount = 0;
    float effectTimeCount = 0;
    eng::Vec3 touchPositionStamp{0};

    // ---- frame clocks, touch effect, local notifications (GameSystemClocks.cpp) ----
protected:
    void update() override;
    void onApplicationFocus(bool focus) override;

private:
    void touchEffect();
    void recoverHearts();
    // Counts a cool-down down on real time; the hub's header is refreshed once when it reaches 0.
    void countDown(float& seconds) const;
    void scheduleNotifications() const;
    int heartInterval() const;

    std::vector<eng::Ref<eng::ParticleSystem>> effectParticleList;
};
