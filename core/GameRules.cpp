/*
 * Computes experience curves, stage counts and texts from the arguments alone, with no state kept
 * between calls. The experience totals are sums of per-step costs, built on helpers that stop at
 * the 64-bit maximum; GetSylaLevel inverts the heroine's sum by walking up its thresholds. The
 * stage functions share one rule: a cleared last entry opens one more stage than the list holds.
 */
#include "core/GameRules.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

// Truncates toward zero; values past the 64-bit range (or infinite) saturate.
std::int64_t truncateToInt64(float value) {
    // Written as a negated test so that NaN lands here too. The limit lies a little under 2^63,
    // which keeps the cast below in range.
    if (!(value < 9.2e18f)) return kMax;
    return static_cast<std::int64_t>(value);
}

// Expects b >= 0, since kMax - b would overflow for a negative b.
std::int64_t saturatingAdd(std::int64_t a, std::int64_t b) { return a > kMax - b ? kMax : a + b; }

// One step of the player's curve: truncate(1.1^p * 100), all in single precision.
std::int64_t expStep(int p) { return truncateToInt64(std::pow(1.1f, static_cast<float>(p)) * 100.0f); }

int wholeSeconds(float seconds) {
    if (!(seconds > 0.0f)) return 0;
    // As a float the int maximum rounds up to 2^31, so >= catches each value the cast could not
    // hold.
    if (seconds >= static_cast<float>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return static_cast<int>(seconds);
}

std::string twoDigits(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }

template <typename T>
std::string generalText(T value, int digits) {
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, digits);
    return ec == std::errc() ? std::string(buffer, end) : std::string();
}

} // namespace

std::int64_t GameRules::GetExpFromFormula(int lv) {
    std::int64_t total = 0;
    // Stops early at kMax, as further steps could not change the total. For lv = 2 the steps are
    // 100 and 110, giving 210.
    for (int p = 0; p < lv && total < kMax; ++p) total = saturatingAdd(total, expStep(p));
    return total;
}

// The sum over l = 1..lv of GetExpFromFormula(l) counts step p once for each l > p, i.e. (lv - p) times;
// summing that way keeps it linear in lv.
std::int64_t GameRules::GetMaxExp(int lv) {
    std::int64_t total = 0;
    for (int p = 0; p < lv && total < kMax; ++p) {
        const std::int64_t step = expStep(p);
        // At least 1, because p < lv, so the division below is never by zero. It finds an overflow
        // before the product is formed. For lv = 2: 100 * 2 + 110 * 1 = 310.
        const std::int64_t times = lv - p;
        total = step > kMax / times ? kMax : saturatingAdd(total, step * times);
    }
    return total;
}

int GameRules::GetSylaMaxLevel(int rank) {
    switch (rank) {
    case 1:
        return 15;
    case 2:
        return 30;
    case 3:
        return 50;
    case 4:
        return 70;
    default:
        return SYLA_LEVEL_CAP;
    }
}

std::int64_t GameRules::GetSylaExpFormulaCount(int level) {
    std::int64_t total = 0;
    // Step b costs b^3 + 5000: level 3 gives 5000 + 5001 + 5008 = 15009.
    for (int b = 0; b < level && total < kMax; ++b)
        total =
            saturatingAdd(total, saturatingAdd(truncateToInt64(std::pow(static_cast<float>(b), 3.0f)), 5000));
    return total;
}

std::int64_t GameRules::GetSylaExp(int rank, int level) {
    std::int64_t total = 0;
    // Ranks below the asked one count in full, with one step fewer than their maximum level,
    // because GetSylaLevel leaves a rank at that point. Rank 2, level 1 is 78281 for the 14 steps
    // of rank 1 plus 5000, so 83281.
    for (int a = 1; a <= rank; ++a)
        total = saturatingAdd(total, GetSylaExpFormulaCount(a == rank ? level : GetSylaMaxLevel(a) - 1));
    return total;
}

std::int64_t GameRules::GetSylaExp(int rank) { return GetSylaExp(rank, GetSylaMaxLevel(rank)); }

std::array<int, 2> GameRules::GetSylaLevel(std::int64_t exp) {
    int rank = 1;
    int level = 1;
    while (exp >= GetSylaExp(rank, level)) {
        // The maximum level itself is not reached within a rank: 78280 gives {1, 14} and 78281
        // gives {2, 1}. Only running past the last rank returns the cap.
        if (level + 1 < GetSylaMaxLevel(rank)) {
            ++level;
            continue;
        }
        ++rank;
        level = 1;
        if (rank > SYLA_RANK_COUNT) return {SYLA_RANK_COUNT, SYLA_LEVEL_CAP};
    }
    return {rank, level};
}

// The integer division makes the capacity rise every ten levels: 10000 at level 9, 25000 at level
// 10.
int GameRules::GetSylaGageMax(int level) { return (level / 10) * 15000 + 10000; }

int GameRules::GetTotalStageCount(std::span<const int> stars) {
    if (stars.empty()) return 1;
    return static_cast<int>(stars.size()) + (stars.back() > 0 ? 1 : 0);
}

int GameRules::GetParentStageCount(std::span<const int> stars) {
    if (stars.empty()) return 1;
    const int length = static_cast<int>(stars.size());
    // A new world opens when the last stage of the one before is cleared: 15 entries give 1 world
    // while the last is uncleared, and 2 after that.
    return (length - (stars.back() <= 0 ? 1 : 0)) / CHILD_STAGE_COUNT + 1;
}

int GameRules::GetChildStageCount(std::span<const int> stars, int parentStageIndex) {
    const int last = GetParentStageCount(stars) - 1;
    if (parentStageIndex < last) return CHILD_STAGE_COUNT;
    if (parentStageIndex > last) return 0;
    const int before = parentStageIndex * CHILD_STAGE_COUNT;
    if (stars.empty()) return 1 - before;
    // The last world holds what is left: with 20 entries, world index 1 has 5 stages, or 6 once
    // the last entry is cleared.
    return (stars.back() > 0 ? 1 : 0) + static_cast<int>(stars.size()) - before;
}

int GameRules::GetStageIndex(int parentStage, int childStage) {
    return parentStage * CHILD_STAGE_COUNT + childStage;
}

int GameRules::EntryAt(std::span<const int> list, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < list.size() ? list[index] : 0;
}

std::string_view GameRules::StageBoosterKey(int boosterId) {
    if (boosterId < 0 || boosterId >= static_cast<int>(STAGE_BOOSTER_KEYS.size())) return {};
    return STAGE_BOOSTER_KEYS[boosterId];
}

std::string GameRules::ConvertTime(float seconds) {
    const int s = wholeSeconds(seconds);
    // The extra zero is for minutes below ten: 75.9 reads "01:15" and 6000 reads "100:00".
    return (s < 600 ? "0" : "") + std::to_string(s / 60) + ":" + twoDigits(s % 60);
}

std::string GameRules::ConvertHourTime(float seconds) {
    const int s = wholeSeconds(seconds);
    // Minutes left after the whole hours: 3725 s is 62 - 60 = 2, which reads "01:02:05".
    const int minutes = s / 60 - (s / 3600) * 60;
    return (s < 36000 ? "0" : "") + std::to_string(s / 3600) + ":" + twoDigits(minutes) + ":" +
           twoDigits(s % 60);
}

std::string GameRules::NumberText(float value) { return generalText(value, 7); }
std::string GameRules::NumberText(double value) { return generalText(value, 15); }

float GameRules::ParseNumber(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    // std::from_chars does not accept a leading plus sign.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    float value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // std::from_chars also reads "inf" and "nan", hence the second test.
    if (ec != std::errc() || !std::isfinite(value)) return 0;
    return value;
}

std::string GameRules::ReplaceTag(std::string text, std::string_view tag, const std::string& value) {
    // An empty tag is found at every position, so the loop below would not end.
    if (tag.empty()) return text;
    // The search goes on behind the inserted text, so a value that contains the tag itself is not
    // replaced again.
    for (size_t at = text.find(tag); at != std::string::npos; at = text.find(tag, at + value.size()))
        text.replace(at, tag.size(), value);
    return text;
}
