/*
 * Packs a budget into two user counters, one for its limit and one for its value, and rebuilds it
 * from their names on the reporter's side. Everything but the two numbers travels in the counter
 * name, so store and take must agree on its format, which counterName writes and parse reads.
 */
#include "bench/support/BudgetEntry.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <string_view>

namespace quiz::bench {

namespace {

// Counter names are "budget:<kind>:<field>:<budget name>".
constexpr std::string_view prefix = "budget:";
constexpr std::string_view limitField = "limit";
constexpr std::string_view valueField = "value";

// Indexed by Kind's numeric value, so the order must match the enum; a new kind needs its tag at
// the same position.
constexpr std::string_view kindTags[] = {"time", "alloc", "allocreport"};

std::string_view kindTag(BudgetEntry::Kind kind) { return kindTags[static_cast<size_t>(kind)]; }

std::optional<BudgetEntry::Kind> kindOf(std::string_view tag) {
    for (size_t i = 0; i < std::size(kindTags); ++i)
        if (kindTags[i] == tag) return static_cast<BudgetEntry::Kind>(i);
    return std::nullopt;
}

// An Alloc budget named "allocations per tap" gets the limit key "budget:alloc:limit:allocations
// per tap".
std::string counterName(BudgetEntry::Kind kind, std::string_view field, const std::string& name) {
    std::string key(prefix);
    key.append(kindTag(kind)).append(":").append(field).append(":").append(name);
    return key;
}

struct ParsedName {
    BudgetEntry::Kind kind;
    bool isLimit;
    std::string name;
};

// Returns nullopt for a benchmark's ordinary counters, which take then leaves in place.
std::optional<ParsedName> parse(std::string_view key) {
    if (!key.starts_with(prefix)) return std::nullopt;
    key.remove_prefix(prefix.size());
    const std::size_t kindEnd = key.find(':');
    // If the first search found nothing, npos + 1 wraps to 0 and this search finds nothing either,
    // so the check below covers both.
    const std::size_t fieldEnd = key.find(':', kindEnd + 1);
    if (kindEnd == std::string_view::npos || fieldEnd == std::string_view::npos) return std::nullopt;
    const std::optional<BudgetEntry::Kind> kind = kindOf(key.substr(0, kindEnd));
    if (!kind) return std::nullopt;
    const std::string_view field = key.substr(kindEnd + 1, fieldEnd - kindEnd - 1);
    // Only the first two colons after the prefix separate parts, so a budget name may itself
    // contain colons.
    return ParsedName{*kind, field == limitField, std::string(key.substr(fieldEnd + 1))};
}

// Whichever of the two counters comes first creates the entry and the other fills it in. The
// reference holds only until the next entry is added, since the vector may then move its elements.
BudgetEntry& entryFor(std::vector<BudgetEntry>& entries, const ParsedName& parsed) {
    auto found = std::find_if(entries.begin(), entries.end(), [&](const BudgetEntry& entry) {
        return entry.kind == parsed.kind && entry.name == parsed.name;
    });
    if (found != entries.end()) return *found;
    return entries.emplace_back(BudgetEntry{parsed.kind, parsed.name});
}

} // namespace

void BudgetEntry::store(benchmark::UserCounters& counters) const {
    // Threads each declare the same budget and their counters are summed: averaging undoes that.
    counters[counterName(kind, limitField, name)] =
        benchmark::Counter(limit, benchmark::Counter::kAvgThreads);
    counters[counterName(kind, valueField, name)] =
        benchmark::Counter(value, benchmark::Counter::kAvgThreads);
}

std::vector<BudgetEntry> BudgetEntry::take(benchmark::UserCounters& counters) {
    std::vector<BudgetEntry> entries;
    for (auto it = counters.begin(); it != counters.end();) {
        const auto parsed = parse(it->first);
        if (!parsed) {
            ++it;
            continue;
        }
        BudgetEntry& entry = entryFor(entries, *parsed);
        (parsed->isLimit ? entry.limit : entry.value) = it->second.value;
        // Erasing invalidates the iterator, so the loop goes on from the one erase returns.
        it = counters.erase(it);
    }
    return entries;
}

} // namespace quiz::bench
