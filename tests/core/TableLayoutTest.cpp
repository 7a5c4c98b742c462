/*
 * Checks the outer shape of the table before its contents matter: which sheets it has, whether
 * each is an object or a list, and that none is empty. The first test looks at the parse outcome
 * and the top-level names, the second goes through sheet for each name.
 */
#include "core/CONST.h"
#include "tests/core/ShippedTable.h"

#include <gmock/gmock.h>
#include <string>
#include <vector>

namespace quiz::test {
namespace {

using Kind = eng::Json::Kind;

TEST_F(ShippedTable, DecodesAsOneObjectOfExactlyTheSevenSheets) {
    // Stops here on a failed parse, so the message is the parser's error and not a list of absent
    // sheets.
    ASSERT_EQ(parsed.outcome, eng::Json::Parsed::Outcome::Object) << parsed.error;
    std::vector<std::string> names;
    for (const auto& member : table.members()) names.push_back(member.first);
    EXPECT_THAT(names,
                ::testing::UnorderedElementsAre(
                    CONST::SHEET_TEXT, CONST::SHEET_SETTING, CONST::SHEET_ITEM_PRICE, CONST::SHEET_MODE_STAGE,
                    CONST::SHEET_MODE_CHALLENGE, CONST::SHEET_MODE_TIME_ATTACK, CONST::SHEET_MODE_SURVIVAL));
}

TEST_F(ShippedTable, EachSheetHasTheFormItsReaderExpects) {
    // The stage sheet is a list of rows walked in order; the other mode sheets are one table each.
    const struct {
        const char* sheet;
        Kind kind;
    } cases[] = {
        {CONST::SHEET_TEXT, Kind::Object},           {CONST::SHEET_SETTING, Kind::Object},
        {CONST::SHEET_ITEM_PRICE, Kind::Object},     {CONST::SHEET_MODE_STAGE, Kind::Array},
        {CONST::SHEET_MODE_CHALLENGE, Kind::Object}, {CONST::SHEET_MODE_TIME_ATTACK, Kind::Object},
        {CONST::SHEET_MODE_SURVIVAL, Kind::Object},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sheet(c.sheet).kind(), c.kind) << c.sheet;
        EXPECT_GT(sheet(c.sheet).size(), 0u) << c.sheet << " is empty";
    }
    // An empty list would pass this loop unseen; the size check above covers that case.
    for (const auto& row : sheet(CONST::SHEET_MODE_STAGE).items()) EXPECT_TRUE(row.isObject());
}

} // namespace
} // namespace quiz::test
