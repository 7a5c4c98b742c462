// Networking: a successful answer, stored into GameSystem action by action, then the reply.
#include "core/AnswerRecords.h"
#include "core/GameMenuHub.h"
#include "core/GameRules.h"
#include "core/GameSystem.h"
#include "core/Networking.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "sdk/SdkSettings.h"
#include "sdk/ValueConverter.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <initializer_list>
#include <utility>

namespace {

// Turns a server payload into GameSystem fields and then tells the waiting listener. The small
// helpers here read single members, and the converters behind them log an unreadable value and
// replace it with zero or an empty text, so one bad field does not stop the rest of an answer.
// handleAnswer stores the account data and notices common to many answers first, then runs the one
// handler matching the stamped action. Most handlers finish at once, while purchases and Android
// price queries keep the request open until a later callback replies. The price query works on the
// product list that the purchase-info handler has just stored, so that order must stay.
const eng::Json kNone;

// A member of an object; a null when it is absent.
const eng::Json& at(const eng::Json& object, std::string_view key) {
    // Returning a reference avoids copying whole lists. It stays valid for a missing key because
    // kNone lives as long as the program; a local null would dangle.
    const eng::Json* found = object.find(key);
    return found ? *found : kNone;
}

// Passes the pointer from find on unchanged, so an absent key is judged by the converter and not
// here.
int integer(const eng::Json& object, std::string_view key) { return Networking::toInt(object.find(key)); }
float decimal(const eng::Json& object, std::string_view key) { return Networking::toFloat(object.find(key)); }
std::string text(const eng::Json& object, std::string_view key) {
    return Networking::toString(object.find(key));
}

// The heroine's next reward: the server counts down to 0, the client waits one second longer.
float nextReward(const eng::Json& object, std::string_view key) {
    const int t = integer(object, key);
    // Zero is kept apart from the extra second: 30 becomes 31, but 0 stays 0 and does not turn
    // into a one-second wait.
    return t != 0 ? static_cast<float>(t) + 1 : 0;
}

// "diamond" 0, "coin" 1, "heart" 2; -1 for another text.
int presentKind(const std::string& kind) {
    // These numbers are stored in GameSystem as the kind of a present or a roulette slot, so
    // changing one here changes what those screens are given.
    if (kind == "diamond") return 0;
    if (kind == "coin") return 1;
    if (kind == "heart") return 2;
    return -1;
}

// resultKey names the member holding the result, "time" for the time attack and "score" for the
// other modes. The order of the server's list is kept.
std::vector<GameSystem::RankingRow> rankingRows(const eng::Json& list, std::string_view resultKey) {
    std::vector<GameSystem::RankingRow> rows;
    for (const eng::Json& entry : list.items()) rows.push_back({text(entry, "name"), text(entry, resultKey)});
    return rows;
}

// Whole-number fields, each from its key.
void storeInts(const eng::Json& payload, std::initializer_list<std::pair<const char*, int*>> fields) {
    // Writes straight through the pointers, so each must point to an int that outlives the call.
    // The callers pass fields of GameSystem.
    for (const auto& [key, field] : fields) *field = integer(payload, key);
}

// For values that a converter could not read; the text comes from ValueConverter::describe.
void log(const std::string& line) { eng::Log::write("value is not a correct type = " + line); }

// Completed stages needed for each achievement, in the order of the settings "achievement_id_1"
// onwards. Inserting a value in the middle would shift the ids after it, and the length must match
// achievementReported_.
constexpr int kStageThresholds[] = {30, 60, 100, 150, 250, 500, 550, 750, 1000};

} // namespace

// ---- converters ----

int64_t Networking::toLong(const eng::Json* value) {
    // A failed read becomes 0 and a log line. Since toInt is built on this, a whole number of
    // either width fails in the same way.
    if (auto out = ValueConverter::readLong(value)) return *out;
    log(ValueConverter::describe(*value));
    return 0;
}

int Networking::toInt(const eng::Json* value) {
    const int64_t wide = toLong(value);
    // Limits instead of cutting off bits: 3000000000 becomes 2147483647, where a plain cast would
    // give a negative number.
    return static_cast<int>(std::clamp<int64_t>(wide, INT_MIN, INT_MAX));
}

float Networking::toFloat(const eng::Json* value) {
    if (auto out = ValueConverter::readFloat(value)) return *out;
    log(ValueConverter::describe(*value));
    return 0;
}

std::string Networking::toString(const eng::Json* value) {
    if (auto out = ValueConverter::readString(value)) return *out;
    log(ValueConverter::describe(*value));
    return {};
}

// ---- the answer ----

void Networking::onHttpRequestSuccess(eng::Json payload) {
    // The payload is moved into the mask's callback argument, so it must not be read here
    // afterwards.
    mask(false, "onHttpSuccessLoadingClose", std::move(payload));
}

// The stamp has to be cleared before the payload is handled. With the action of an earlier request
// still in it, handleAnswer would send the login answer to that action's handler and reply with a
// bool.
void Networking::onLoginSuccess() {
    paramStamp.clear();
    isLoginSuccess = true;
    mask(false, "onHttpSuccessLoadingClose", Tamberlyn2::GetServerPayload());
}

void Networking::onHttpSuccessLoadingClose(eng::Json payload) { handleAnswer(payload); }

void Networking::handleAnswer(const eng::Json& payload) {
    // Not each answer has to carry account data; without "app_info" the stored values stay as they
    // were.
    if (const eng::Json* info = payload.find("app_info")) storeAppInfo(*info);
    // Comes before the handler, so an achievement-info answer resolves its notices against the
    // records of the previous one.
    scheduleNotices(payload);
    // An empty stamp marks a login, which has no action and so no route.
    if (paramStamp.empty()) {
        replyLogin();
        return;
    }
    // A reference into paramStamp, which a listener could replace by starting a new request from
    // its callback. It is not read again once a handler has run.
    const std::string& action = paramStamp[KEY_ACTION];
    for (const Route& route : routes())
        if (route.action == action) {
            const Reply result = (this->*route.handler)(payload);
            // Later skips the reply here; pending_ stays set until the popup or the price query
            // has ended.
            if (result != Reply::Later) reply(result == Reply::True);
            return;
        }
    // Without this reply an action missing from the table would leave the listener waiting and
    // pending_ set.
    eng::Log::write("Networking: no storage for the answer of " + action);
    reply(false);
}

const std::vector<Networking::Route>& Networking::routes() {
    // Built on the first call and kept, so the reference returned stays valid. Each action appears
    // once, which makes the order of the rows irrelevant to the search.
    static const std::vector<Route> table = {
        {ACTION_STAGE_RECORD, &Networking::onStageRecord},
        {ACTION_NEW_STAGE, &Networking::onNewGame},
        {ACTION_NEW_TIME_ATK, &Networking::onNewGame},
        {ACTION_NEW_CHALLENGE, &Networking::onNewGame},
        {ACTION_NEW_SURVIVAL, &Networking::onNewGame},
        {ACTION_END_STAGE, &Networking::onEndStage},
        {ACTION_TIME_ATK_INFO, &Networking::onTimeAttackInfo},
        {ACTION_CHALLENGE_INFO, &Networking::onScoreModeInfo},
        {ACTION_SURVIVAL_INFO, &Networking::onScoreModeInfo},
        {ACTION_END_TIME_ATK, &Networking::onEndTimeAttack},
        {ACTION_END_CHALLENGE, &Networking::onEndScoreMode},
        {ACTION_END_SURVIVAL, &Networking::onEndScoreMode},
        {ACTION_MAIL_GET, &Networking::onMailInfo},
        {ACTION_RANKING_DURATION, &Networking::onRankingDuration},
        {ACTION_RANKING, &Networking::onRankingInfo},
        {ACTION_SIGN_INFO, &Networking::onSignInfo},
        {ACTION_PURCHASE_INFO, &Networking::onPurchaseInfo},
        {ACTION_PURCHASE_COMPLETE, &Networking::onPurchaseComplete},
        {ACTION_STORE_COMPLETE, &Networking::onPurchaseComplete},
        {ACTION_STORE_INFO, &Networking::onStoreInfo},
        {ACTION_PRESENT_INFO, &Networking::onPresentInfo},
        {ACTION_PRESENT_OPEN, &Networking::onPresentOpen},
        {ACTION_ROULETTE_INFO, &Networking::onRouletteInfo},
        {ACTION_ROULETTE_PLAY, &Networking::onRoulettePlay},
        {ACTION_MAGIC_POOL_INFO, &Networking::onMagicPoolInfo},
        {ACTION_SYLA_INFO, &Networking::onSylaInfo},
        {ACTION_SYLA_REWARD, &Networking::onSylaReward},
        {ACTION_SYLA_CHARGE, &Networking::onSylaCharge},
        {ACTION_SYLA_USE_GAGE, &Networking::onSylaUseGage},
        {ACTION_DAILY_MISSION, &Networking::onDailyMission},
        {ACTION_ACHIEVE_INFO, &Networking::onAchieveInfo},
        {ACTION_MAIL_OPEN, &Networking::onNothingToStore},
        {ACTION_SIGN_IN, &Networking::onNothingToStore},
        {ACTION_SIGN_RESIGN, &Networking::onNothingToStore},
        {ACTION_MAGIC_POOL_DEAL, &Networking::onNothingToStore},
        {ACTION_HEAD_ICON, &Networking::onNothingToStore},
    };
    return table;
}

void Networking::storeAppInfo(const eng::Json& info) {
    GameSystem& s = sys();
    s.gameSylaRank = integer(info, "magic_tree_base");
    s.gameSylaLevel = integer(info, "magic_tree_level");
    s.gameSylaExp = toLong(info.find("magic_tree_exp"));
    // Only the text "network" selects 1; any other text, including an empty one, selects 0.
    s.useingHeadIcon(text(info, "display_avatar_type") == "network" ? 1 : 0);
    s.gamePresentCooldown = decimal(info, "gift_box_remain_time");
    s.gameSylaNextReward = nextReward(info, "magic_tree_remain_time");
    // Only a boolean says whether today is signed; anything else leaves what the game knew.
    if (const eng::Json* canSign = info.find("today_can_sign")) {
        // The server says whether signing is still possible, while the game stores whether it has
        // been done, hence the negation: true is stored as false.
        if (canSign->isBool())
            s.gameTodaySigned = !canSign->asBool();
        else
            log(ValueConverter::describe(*canSign));
    }
    s.gameDiscountType = text(info, "discount");
    s.currentDiscount(s.gameDiscountType);
    s.gameStageProgressIndex = integer(info, "stage_num");
    // Read in 64 bits because the seconds of a date outgrow an int; through toInt a later date
    // would stick at 2147483647.
    s.serverDate(eng::Clock::WallTime(std::chrono::seconds(toLong(info.find("day_dateline")))));
    // Comes after gameStageProgressIndex is stored, whose new value it passes on.
    reportAchievements(s.gameStageProgressIndex);
}

void Networking::reportAchievements(int completeStage) {
    // Leaves before any flag is set, so achievements reached while logged out of the platform are
    // reported by the first answer after its login.
    if (!Tamberlyn2::IsLoginPlatform()) return;
    // Every threshold reached counts, not only the exact count: a count can pass one between answers.
    for (size_t i = 0; i < std::size(kStageThresholds); ++i)
        if (completeStage >= kStageThresholds[i] && !achievementReported_[i]) {
            // Marks the threshold for this run, so the next answer with the same count does not
            // report it again. A first answer with 100 stages reports ids 1, 2 and 3 together,
            // since 30, 60 and 100 are all reached.
            achievementReported_[i] = true;
            Tamberlyn2::ReportProgress(SdkSettings::text("achievement_id_" + std::to_string(i + 1)));
        }
}

void Networking::scheduleNotices(const eng::Json& payload) {
    GameMenuHub* hub = GameMenuHub::Instance();
    // Without a menu hub the notices of this answer are dropped, not kept for later.
    if (!hub) return;
    GameSystem& s = sys();
    // The answer holds only ids, and the names come from the achievement records. Until those have
    // been loaded, finished achievements pass without a notice.
    if (s.achieveDatas) {
        const auto& completed = at(payload, "achievement_complete").items();
        for (size_t i = 0; i < completed.size(); ++i) {
            const int id = integer(completed[i], "id");
            for (const auto& record : *s.achieveDatas)
                if (record->id == id) {
                    // Only the first notice of a list gets 0.5 and the others 0. An id without a
                    // matching record adds no notice, and if that was the first entry, none of
                    // this list gets the 0.5.
                    hub->scheduleNotice(0, s.getText(record->name), i == 0 ? 0.5f : 0.0f);
                    break;
                }
        }
    }
    const auto& missions = at(payload, "mission_complete").items();
    // Missions need no lookup: each entry adds the same general text, so two finished missions
    // give two equal notices.
    for (size_t i = 0; i < missions.size(); ++i)
        hub->scheduleNotice(1, s.getText("TEXT_MISSION_DAILY_COMPLETE"), i == 0 ? 0.5f : 0.0f);
}

void Networking::reply(bool success) {
    // Cleared before the message goes out. If the callback starts another request, clearing it
    // afterwards would wipe out the pending state of the new one.
    pending_ = false;
    // With no listener left the result is dropped, but the request still counts as finished.
    if (eng::Object* to = listener.get()) to->sendMessage(callbackOnSuccess, success);
}

void Networking::replyLogin() {
    pending_ = false;
    if (eng::Object* to = listener.get()) to->sendMessage(callbackOnSuccess);
}

void Networking::callbackTrue(int) { reply(true); }

void Networking::callbackFalse(int) { reply(false); }

// ---- storage by action ----

Networking::Reply Networking::onStageRecord(const eng::Json& payload) {
    // Both lists are filled in step, so the same index in stars and scores refers to the same
    // stage.
    std::vector<int> stars, scores;
    for (const eng::Json& entry : at(payload, "stage_all_record").items()) {
        stars.push_back(integer(entry, "star"));
        scores.push_back(integer(entry, "score"));
    }
    sys().setStageRecord(stars, scores);
    sys().gameSylaGage = integer(payload, "magic_tree_uncollect_exp");
    return Reply::True;
}

Networking::Reply Networking::onNewGame(const eng::Json& payload) {
    // Read as a 64-bit number and kept as text. An id that cannot be read is stored as "0".
    sys().gameStageIDStamp = std::to_string(toLong(payload.find("game_id")));
    // The client's own clock at the moment the answer is stored, after the mask has closed, so the
    // time spent waiting for the server does not count.
    sys().gameStartTimeStamp = eng::Time::localNow();
    return Reply::True;
}

Networking::Reply Networking::onEndStage(const eng::Json& payload) {
    GameSystem& s = sys();
    storeInts(payload, {{"time_bonus_score", &s.gameTimeBonus},
                        {"props_bonus_score", &s.gameItemBonus},
                        {"level_bonus_score", &s.gameLevelBonus},
                        {"vip_bonus_score", &s.gameVIPBonus},
                        {"final_score", &s.gameFinalScore},
                        {"best_score", &s.gameBestScore},
                        {"star", &s.gameStars},
                        {"exp_gained", &s.gameExp},
                        {"coin_gained", &s.gameCoin},
                        {"magic_tree_exp_gained", &s.gameSylaGageGain},
                        {"magic_tree_uncollect_exp", &s.gameSylaGage}});
    return Reply::True;
}

void Networking::storeModeInfo(const eng::Json& payload, std::string bestResult, const char* unranked,
                               std::string (*result)(const eng::Json& entry)) {
    GameSystem& s = sys();
    s.gameTicketCost = integer(payload, "cost");
    s.gamePrize = integer(payload, "prize");
    s.gameRanking = integer(payload, "rank");
    // Rank 0 stands for unranked: the best result is then ignored and the placeholder shown, for
    // example "--:--" in the time attack.
    s.gameBestResult = s.gameRanking != 0 ? std::move(bestResult) : std::string(unranked);
    // The three lists are parallel, one entry per player. They are cleared together, or the rows
    // of an earlier mode would stay in front of the new ones.
    s.gameTopsUID.clear();
    s.gameTopsName.clear();
    s.gameTopsResult.clear();
    for (const eng::Json& entry : at(payload, "top_three_rank").items()) {
        s.gameTopsUID.push_back(text(entry, "uid"));
        s.gameTopsName.push_back(text(entry, "name"));
        s.gameTopsResult.push_back(result(entry));
    }
}

Networking::Reply Networking::onTimeAttackInfo(const eng::Json& payload) {
    // The best time is turned into text before the rank is known; storeModeInfo discards it for an
    // unranked player. The lambda captures nothing, which lets it pass as a plain function
    // pointer.
    storeModeInfo(payload, GameRules::ConvertTime(static_cast<float>(integer(payload, "best_time"))), "--:--",
                  [](const eng::Json& entry) { return GameRules::ConvertTime(decimal(entry, "value")); });
    return Reply::True;
}

Networking::Reply Networking::onScoreModeInfo(const eng::Json& payload) {
    // Scores are shown as the server sends them, so they are read as text and not converted.
    storeModeInfo(payload, text(payload, "best_score"), "--",
                  [](const eng::Json& entry) { return text(entry, "value"); });
    return Reply::True;
}

Networking::Reply Networking::onEndTimeAttack(const eng::Json& payload) {
    GameSystem& s = sys();
    s.gameFinalTime = decimal(payload, "time");
    s.gameBestTime = decimal(payload, "best_time");
    s.gameCurrentBestTime = decimal(payload, "current_best_time");
    // gameRanking, gameExp and gameCoin are shared with the other modes, so they describe the game
    // that ended last.
    storeInts(payload, {{"rank", &s.gameRanking}, {"exp_gained", &s.gameExp}, {"coin_gained", &s.gameCoin}});
    s.gameRankingPrevious = rankingRows(at(payload, "prev_rank_info"), "time");
    s.gameRankingNext = rankingRows(at(payload, "next_rank_info"), "time");
    return Reply::True;
}

Networking::Reply Networking::onEndScoreMode(const eng::Json& payload) {
    GameSystem& s = sys();
    storeInts(payload, {{"level_bonus_score", &s.gameLevelBonus},
                        {"vip_bonus_score", &s.gameVIPBonus},
                        {"final_score", &s.gameFinalScore},
                        {"best_score", &s.gameBestScore},
                        {"current_best_score", &s.gameCurrentBestScore},
                        {"rank", &s.gameRanking},
                        {"exp_gained", &s.gameExp},
                        {"coin_gained", &s.gameCoin}});
    s.gameRankingPrevious = rankingRows(at(payload, "prev_rank_info"), "score");
    s.gameRankingNext = rankingRows(at(payload, "next_rank_info"), "score");
    return Reply::True;
}

Networking::Reply Networking::onMailInfo(const eng::Json& payload) {
    sys().mailDatas = AnswerRecords::mails(at(payload, "mail"));
    return Reply::True;
}

Networking::Reply Networking::onRankingDuration(const eng::Json& payload) {
    sys().rankingDurationTable = AnswerRecords::periods(at(payload, "info"));
    loadOnceFlags[LOAD_RANKING_DURATION] = true;
    return Reply::True;
}

Networking::Reply Networking::onRankingInfo(const eng::Json& payload) {
    // The handler takes the type of the ranking from the request and not from the answer. The
    // arguments are parsed back from the stamp, which must therefore still be that of this
    // request.
    const eng::Json asked = eng::Json::parse(paramStamp[KEY_PAYLOAD]).value;
    const bool timeAttack = at(asked, "type").asString() == AnswerRecords::RANKING_TIME_ATTACK;
    sys().rankingDatas = AnswerRecords::ranking(at(payload, "rank"), timeAttack);
    return Reply::True;
}

Networking::Reply Networking::onSignInfo(const eng::Json& payload) {
    GameSystem& s = sys();
    // Clears the whole week first, so a day that neither list mentions counts as not signed.
    s.gameWeekSigned = {};
    // Days are 1-7; one outside the week would index past it.
    auto mark = [&s](const eng::Json& days, bool signedDay) {
        for (const eng::Json& day : days.items()) {
            const int d = toInt(&day);
            if (d >= 1 && d <= 7) s.gameWeekSigned[static_cast<size_t>(d - 1)] = signedDay;
        }
    };
    mark(at(payload, "unsigned_day"), false);
    // Runs after the unsigned days, so a day found in both lists ends as signed.
    mark(at(payload, "signed_day"), true);
    s.gameResignCount = integer(payload, "can_resign_count");
    const int today = integer(payload, "today_day");
    // The week's flags and the resign count are already stored at this point; only the day itself
    // is refused. Index -1 with today marked as signed leaves no day to sign, and the listener
    // gets false.
    if (today < 1 || today > 7) {
        eng::Log::write("Networking: sign-in answer without a day of the week (" + std::to_string(today) +
                        ")");
        s.gameTodayIndex = -1;
        s.gameTodaySigned = true;
        return Reply::False;
    }
    // The server counts days from 1 and the array from 0: day 3 is index 2. The check above keeps
    // the next line inside the array.
    s.gameTodayIndex = today - 1;
    s.gameTodaySigned = s.gameWeekSigned[static_cast<size_t>(s.gameTodayIndex)];
    return Reply::True;
}

Networking::Reply Networking::onPurchaseInfo(const eng::Json& payload) {
    GameSystem& s = sys();
    // Replaces the whole list, so store prices filled in by an earlier query are gone and have to
    // be fetched again on Android.
    s.shoppingDatas = AnswerRecords::products(at(payload, "products"), PRODUCT_ID_VIP());
    s.gameDiscountType = text(payload, "discount_type");
    s.currentDiscount(s.gameDiscountType);
    // Stored as a total percentage: a discount of 20 becomes 120, and 0 becomes 100.
    s.gameDiscountValue = integer(payload, "discount") + 100;
    if (engine().platform().kind == eng::PlatformKind::Android) {
        queryStorePrices();
        // The load-once flag is left unset here. Setting it already would let the next query
        // report success although the prices might have failed to load.
        return Reply::Later;
    }
    loadOnceFlags[LOAD_PURCHASE_INFO] = true;
    return Reply::True;
}

Networking::Reply Networking::onPurchaseComplete(const eng::Json&) {
    // The request stays open behind the popup, and callbackTrue ends it when the player presses
    // the button.
    showMessage(sys().getText("TEXT_PURCHASE_SUCCESS"), "TEXT_BTN_OK", "callbackTrue");
    return Reply::Later;
}

Networking::Reply Networking::onStoreInfo(const eng::Json& payload) {
    const eng::Json& items = at(payload, "items");
    sys().shopCoinDatas = AnswerRecords::packs(at(items, "coin"), 1);
    sys().shopHeartDatas = AnswerRecords::packs(at(items, "heart"), 2);
    loadOnceFlags[LOAD_STORE_INFO] = true;
    return Reply::True;
}

Networking::Reply Networking::onPresentInfo(const eng::Json& payload) {
    sys().gamePresentCooldown = decimal(payload, "remain_time");
    return Reply::True;
}

Networking::Reply Networking::onPresentOpen(const eng::Json& payload) {
    GameSystem& s = sys();
    // An unknown kind leaves the earlier gamePresentType in place, while amount and cooldown are
    // still replaced.
    if (const int kind = presentKind(text(payload, "type")); kind >= 0) s.gamePresentType = kind;
    s.gamePresentAmount = integer(payload, "value");
    s.gamePresentCooldown = decimal(payload, "remain_time");
    return Reply::True;
}

Networking::Reply Networking::onRouletteInfo(const eng::Json& payload) {
    GameSystem& s = sys();
    s.gameRouletteID = integer(payload, "id");
    s.gameRouletteCost = integer(payload, "diamond");
    // The size of gameRouletteDatas decides how many slots are read. Keys count from 1 and the
    // array from 0, so "slot1_type" and "slot1_value" fill index 0.
    for (size_t n = 1; n <= s.gameRouletteDatas.size(); ++n) {
        const std::string slot = "slot" + std::to_string(n);
        const int kind = presentKind(text(payload, slot + "_type"));
        // A slot of unknown kind gets kind 0 here, since each slot is written anew and has no
        // earlier kind worth keeping.
        s.gameRouletteDatas[n - 1] = {kind >= 0 ? kind : 0, integer(payload, slot + "_value")};
    }
    return Reply::True;
}

// The server counts slots from 1, so slot 3 is stored as 2 and a 0 as -1.
Networking::Reply Networking::onRoulettePlay(const eng::Json& payload) {
    // Stored as it comes: the wheel checks the slot before it uses it.
    sys().gameRouletteGetIndex = integer(payload, "draw_slot") - 1;
    return Reply::True;
}

Networking::Reply Networking::onMagicPoolInfo(const eng::Json& payload) {
    sys().gameMagicPoolCost = integer(payload, "diamond_cost");
    sys().gameMagicPoolReward = integer(payload, "diamond_reward");
    return Reply::True;
}

void Networking::storeSyla(const eng::Json& payload) {
    GameSystem& s = sys();
    s.gameSylaRank = integer(payload, "base");
    // The experience total is read in 64 bits, unlike rank and level.
    s.gameSylaExp = toLong(payload.find("exp"));
    s.gameSylaLevel = integer(payload, "level");
    s.gameSylaNextReward = nextReward(payload, "next_reward_time");
}

Networking::Reply Networking::onSylaInfo(const eng::Json& payload) {
    storeSyla(payload);
    sys().gameSylaGage = integer(payload, "uncollect_exp");
    return Reply::True;
}

Networking::Reply Networking::onSylaReward(const eng::Json& payload) {
    sys().gameSylaRewardCoin = integer(payload, "coin");
    // Collecting a reward changes only the coins and the waiting time; rank, level and experience
    // keep the values of the last answer that carried them.
    sys().gameSylaNextReward = nextReward(payload, "next_reward_time");
    return Reply::True;
}

Networking::Reply Networking::onSylaCharge(const eng::Json& payload) {
    storeSyla(payload);
    return Reply::True;
}

Networking::Reply Networking::onSylaUseGage(const eng::Json&) {
    // The answer's payload is not read: success means the collected experience has been used up,
    // so the client empties the gage itself.
    sys().gameSylaGage = 0;
    return Reply::True;
}

Networking::Reply Networking::onDailyMission(const eng::Json& payload) {
    // The data sits one level deeper than in most answers, so both reads below go through this
    // inner object.
    const eng::Json& info = at(payload, "info");
    sys().missionExpiration = static_cast<float>(integer(info, "remain_time"));
    sys().missionDatas = AnswerRecords::missions(at(info, "missions"));
    return Reply::True;
}

Networking::Reply Networking::onAchieveInfo(const eng::Json& payload) {
    // Definitions and the player's progress come as two separate members and are joined into one
    // list of records, which scheduleNotices later searches by id.
    sys().achieveDatas = AnswerRecords::achievements(at(payload, "info"), at(payload, "progress"));
    return Reply::True;
}

Networking::Reply Networking::onNothingToStore(const eng::Json&) { return Reply::True; }

// ---- store prices (Android) ----

void Networking::queryStorePrices() {
    std::vector<std::string> productIDs;
    for (const auto& product : *sys().shoppingDatas) productIDs.push_back(product->productID);
    // The mask was closed before the answer was handled, so it is raised again for this second
    // wait.
    mask(true);
    Tamberlyn2::QueryItems(&object(), "onQueryItems", productIDs);
}

void Networking::onQueryItems(eng::Arg::StringTable items) {
    mask(false, "onQueryItemsLoadingClose", std::move(items));
}

void Networking::onQueryItemsLoadingClose(eng::Arg::StringTable items) {
    // An empty table is taken as a failed query. The popup ends the request with false and the
    // flag stays unset, so the next purchase query asks the server again.
    if (items.empty()) {
        showMessage(replaced(sys().getText("TEXT_IRREGULAR"), "IAB onQueryItems failed"), "TEXT_BTN_EXIT",
                    "callbackFalse");
        return;
    }
    for (const auto& item : items) {
        if (item.size() < 3) continue; // the SDK drops these already
        for (const auto& product : *sys().shoppingDatas)
            if (product->productID == item[0]) {
                // The store's own price text replaces the one in the record. A product the store
                // did not return keeps the text it had.
                product->priceText = item[2];
                break;
            }
    }
    // The list is complete only now, with the prices in it, so later queries may reuse it without
    // asking.
    loadOnceFlags[LOAD_PURCHASE_INFO] = true;
    reply(true);
}
