/*
 * Checks the text sheet against the keys the code declares, in both directions, and then the
 * placeholders inside the texts. Rows are found by text key and cells by language, with textOf as
 * the shared reader. kPlaceholderKeys and isDescription together say which texts take a value; one
 * test demands the tags there and another forbids them elsewhere, so a text that gains or loses a
 * placeholder needs its entry in the list changed too.
 */
#include "core/CONST.h"
#include "tests/core/ShippedTable.h"

#include <regex>
#include <set>
#include <string>
#include <string_view>

namespace quiz::test {
namespace {

// These are the column names inside a text row; the tests below that loop over them hold each
// language to the same rules.
const char* const kLanguages[] = {CONST::TEXT_ZH_TW, CONST::TEXT_EN_US};

struct PlaceholderKey {
    const char* key;
    bool second; // also "[value02]"
};

// The texts whose callers replace "[value]" (and "[value02]"), besides the mission and achievement
// descriptions, which all show their target.
const PlaceholderKey kPlaceholderKeys[] = {
    {CONST::TEXT_PARENT_STAGE_ITEM, false},
    {CONST::TEXT_CHILD_STAGE_TITLE, false},
    {CONST::TEXT_CHILD_STAGE_ITEM, true},
    {CONST::TEXT_IRREGULAR, false},
    {CONST::TEXT_PURCHASE_FAILED, false},
    {CONST::TEXT_SYLA_REWARD, false},
    {CONST::TEXT_ROULETTE_INFO, false},
    {CONST::TEXT_POOL_INFO, false},
    {CONST::TEXT_POOL_DIAMOND_ENOUGH, false},
    {CONST::TEXT_SIGN_RESIGN_INFO, false},
    {CONST::TEXT_EXCHANGE_DOUBLE_CHECK, false},
    {CONST::TEXT_CHARGE_FIRST, false},
    {CONST::TEXT_CHARGE_DAY, false},
    {CONST::TEXT_CHARGE_LESS, false},
    {CONST::TEXT_CHARGE_WEEKEND, false},
};

bool isDescription(std::string_view key) {
    return key.starts_with("TEXT_MIS_INFO_") || key.starts_with("TEXT_ACH_INFO_");
}

// An absent cell reads as an empty text. That fails a check for a required tag but passes a check
// for a forbidden one, so EveryTextKeyHasBothLanguages is the test that reports the gap.
std::string textOf(const eng::Json& row, const char* language) {
    const eng::Json* cell = row.find(language);
    return cell ? cell->asString() : std::string();
}

TEST_F(ShippedTable, EveryTextKeyHasBothLanguages) {
    const eng::Json& texts = sheet(CONST::SHEET_TEXT);
    for (const char* key : CONST::TEXT_KEYS) {
        const eng::Json* row = texts.find(key);
        if (!row) {
            ADD_FAILURE() << "no text row " << key;
            // Goes on to the next key, so one run lists all the absent rows.
            continue;
        }
        for (const char* language : kLanguages) {
            const eng::Json* cell = row->find(language);
            EXPECT_TRUE(cell && cell->isString() && !cell->asString().empty()) << key << " " << language;
        }
    }
}

TEST_F(ShippedTable, TextSheetHoldsOnlyKeysTheGameDeclares) {
    // A misspelt row key would leave the real key without a text.
    const std::set<std::string_view> declared(CONST::TEXT_KEYS.begin(), CONST::TEXT_KEYS.end());
    // The set merges equal keys, compared by their characters and not by pointer, so a repeated
    // key makes it smaller than the list.
    EXPECT_EQ(declared.size(), CONST::TEXT_KEYS.size()) << "a text key is declared twice";
    for (const auto& [key, row] : sheet(CONST::SHEET_TEXT).members()) {
        EXPECT_TRUE(declared.count(key)) << "unknown text key " << key;
    }
}

TEST_F(ShippedTable, TextsCarryThePlaceholdersTheirCallersReplace) {
    const eng::Json& texts = sheet(CONST::SHEET_TEXT);
    // ASSERT_TRUE returns from this lambda only, so a key without a row is reported and the
    // remaining keys are still checked.
    auto expectTags = [&](const char* key, bool second) {
        const eng::Json* row = texts.find(key);
        ASSERT_TRUE(row) << key;
        for (const char* language : kLanguages) {
            const std::string text = textOf(*row, language);
            // "[value02]" does not satisfy this search, because "[value]" needs its closing
            // bracket right after the e; a text with two placeholders must hold both tags.
            EXPECT_NE(text.find(CONST::TAG_TEXT_VALUE), std::string::npos) << key << " " << language;
            if (second) {
                EXPECT_NE(text.find(CONST::TAG_TEXT_VALUE_02), std::string::npos) << key << " " << language;
            }
        }
    };
    for (const auto& c : kPlaceholderKeys) expectTags(c.key, c.second);
    // Mission and achievement descriptions all show their target.
    for (const char* key : CONST::TEXT_KEYS) {
        const std::string_view name = key;
        if (isDescription(name)) expectTags(key, false);
    }
}

TEST_F(ShippedTable, OnlyTextsWhoseCallersReplaceAPlaceholderCarryOne) {
    // A "[value]" that no caller replaces reaches the player. Keys that nothing looks up are exempt.
    const std::set<std::string_view> unused = {
        CONST::TEXT_MODE_BATTLE,
        CONST::TEXT_BTN_ABANDON,
        CONST::TEXT_RANK_TOTAL_BATTLE,
        CONST::TEXT_RANK_BATTLE_WIN,
        CONST::TEXT_RANK_COIN_HEIST,
        CONST::TEXT_COMMUNITY_TITLE,
        CONST::TEXT_POOL_GET,
        CONST::TEXT_CLEAR_SYLA_EXP,
        CONST::TEXT_SETTING_CONTACT_SUBJECT,
        CONST::TEXT_SETTING_CONTACT_BODY,
    };
    // second is a subset of first. TEXT_CHILD_STAGE_ITEM is in both, so neither search below runs
    // for it; TEXT_IRREGULAR is only in first, so it may hold "[value]" but fails with
    // "[value02]".
    std::set<std::string_view> first, second;
    for (const auto& c : kPlaceholderKeys) {
        first.insert(c.key);
        if (c.second) second.insert(c.key);
    }
    for (const auto& [key, row] : sheet(CONST::SHEET_TEXT).members()) {
        if (unused.count(key)) continue;
        const bool replaced = first.count(key) || isDescription(key);
        for (const char* language : kLanguages) {
            const std::string text = textOf(row, language);
            if (!replaced) {
                EXPECT_EQ(text.find(CONST::TAG_TEXT_VALUE), std::string::npos) << key << " " << language;
            }
            // Descriptions are checked here as well: isDescription exempts them from the first tag
            // only.
            if (!second.count(key)) {
                EXPECT_EQ(text.find(CONST::TAG_TEXT_VALUE_02), std::string::npos) << key << " " << language;
            }
        }
    }
}

TEST_F(ShippedTable, NoTextHoldsAMistypedPlaceholder) {
    // Callers replace exact tags only; "[Value]" or "[value2]" would reach the player.
    const std::regex tag(R"(\[[^\]]*\])");
    for (const auto& [key, row] : sheet(CONST::SHEET_TEXT).members()) {
        for (const char* language : kLanguages) {
            const std::string text = textOf(row, language);
            // Walks through each bracketed piece of the text, up to the nearest closing bracket;
            // the default-built end iterator marks that no match is left. A text without brackets
            // passes.
            for (std::sregex_iterator it(text.begin(), text.end(), tag), end; it != end; ++it) {
                const std::string found = it->str();
                EXPECT_TRUE(found == CONST::TAG_TEXT_VALUE || found == CONST::TAG_TEXT_VALUE_02)
                    << key << " " << language << ": " << found;
            }
        }
    }
}

TEST_F(ShippedTable, ExitHintStartsOnItsOwnLine) {
    // The error popups append it to another text without a separator.
    const eng::Json* row = sheet(CONST::SHEET_TEXT).find(CONST::TEXT_EXIT_HINT);
    ASSERT_TRUE(row);
    for (const char* language : kLanguages) {
        const std::string text = textOf(*row, language);
        // Both spellings of the break count: a backslash followed by the letter n, as two
        // characters, or one real newline character.
        EXPECT_TRUE(text.starts_with("\\n") || text.starts_with("\n")) << language << ": " << text;
    }
}

} // namespace
} // namespace quiz::test
