// The game's pure rules, shared by the client and the local game server: experience per level, heroine
// ranks and levels, the heroine gauge, stage counts, the stage start's booster keys, time texts and the
// invariant number text. No engine dependency.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

class GameRules {
public:
    static constexpr int CHILD_STAGE_COUNT = 15; // stages per world
    static constexpr int SYLA_RANK_COUNT = 5;
    static constexpr int SYLA_LEVEL_CAP = 100;

    // Key of each booster id (0-7) in the payload of "game_stage_new".
    static constexpr std::array<const char*, 8> STAGE_BOOSTER_KEYS = {
        "use_score_inc_10_props",      "use_time_inc_10_props",         "use_exp_inc_10_props",
        "use_coin_inc_10_props",       "use_time_punish_desc_50_props", "use_double_combo_50_props",
        "use_power_buff_inc_20_props", "use_diff_desc_50_props",
    };

    // Player experience. Totals are 64-bit (level 128 passes 2^31 - 1) and saturate rather than wrap.
    static std::int64_t GetExpFromFormula(int lv); // experience of the first lv steps
    static std::int64_t GetMaxExp(int lv);         // total at which level lv is complete; 0 for lv <= 0

    // Heroine: rank 1-5, level within the rank.
    static int GetSylaMaxLevel(int rank);
    static std::int64_t GetSylaExpFormulaCount(int level);
    static std::int64_t GetSylaExp(int rank, int level);
    static std::int64_t GetSylaExp(int rank);
    static std::array<int, 2> GetSylaLevel(std::int64_t exp); // {rank, level}
    static int GetSylaGageMax(int level);                     // gauge capacity for a player level

    // Stage record: stars per stage in stage order (> 0 is cleared).
    static int GetTotalStageCount(std::span<const int> stars); // stages open, at least 1
    static int GetParentStageCount(std::span<const int> stars);
    static int GetChildStageCount(std::span<const int> stars, int parentStageIndex);
    static int GetStageIndex(int parentStage, int childStage);
    static int EntryAt(std::span<const int> list, int index); // 0 outside the list

    // "" for a booster id outside 0-7.
    static std::string_view StageBoosterKey(int boosterId);

    // Time texts from whole seconds: MM:SS (minutes uncapped) and HH:MM:SS. Negative or NaN reads as 0.
    static std::string ConvertTime(float seconds);
    static std::string ConvertHourTime(float seconds);

    // Decimal text in the general format, "." as decimal point, no grouping, whatever the locale:
    // a float to at most 7 significant digits, a double to at most 15.
    static std::string NumberText(float value);
    static std::string NumberText(double value);
    // The number a decimal text holds, read the same whatever the locale; 0 for a text that is no number
    // (or not a finite one).
    static float ParseNumber(std::string_view text);

    // The text with every `tag` ("[value]", "[value02]") replaced by `value`.
    static std::string ReplaceTag(std::string text, std::string_view tag, const std::string& value);
};
