/*
 * Checks the numeric sheets of the table: the settings, the booster prices and the link from a
 * booster id to its price row and description. Each test picks sheets by name from the table that
 * the fixture parsed in SetUp, and reads numbers through isIntText and intText, so a number counts
 * only when it is stored as a string. The price test and the id test meet in ITEM_KEYS: one ties
 * the sheet's row order to that list, the other ties ids to positions in it.
 */
#include "core/CONST.h"
#include "tests/core/ShippedTable.h"

#include <string>
#include <vector>

namespace quiz::test {
namespace {

TEST_F(ShippedTable, EveryParameterTheGameReadsIsAPositiveIntegerText) {
    // Zero hearts or fever capacity would divide by zero in the gauges; zero drain never ends fever.
    const char* const keys[] = {CONST::KEY_HEART_MAX,  CONST::KEY_HEART_TIME,   CONST::KEY_BASE_SCORE,
                                CONST::KEY_FEVER_MAX,  CONST::KEY_FEVER_OBTAIN, CONST::KEY_FEVER_CONSUME,
                                CONST::KEY_FEVER_BONUS};
    const eng::Json& settings = sheet(CONST::SHEET_SETTING);
    for (const char* key : keys) {
        const eng::Json* cell = settings.find(key);
        // This has to stop the test, because the next line dereferences the optional; a null cell
        // also ends here.
        ASSERT_TRUE(isIntText(cell)) << key;
        EXPECT_GT(*intText(*cell), 0) << key;
    }
}

TEST_F(ShippedTable, ParameterSheetHoldsOnlyIntegerTexts) {
    for (const auto& [key, cell] : sheet(CONST::SHEET_SETTING).members()) {
        EXPECT_TRUE(isIntText(&cell)) << key << " = " << cell.dump();
    }
}

TEST_F(ShippedTable, BoosterPricesArePositiveIntegerTextsInBoosterOrder) {
    std::vector<std::string> rows;
    for (const auto& [key, cell] : sheet(CONST::SHEET_ITEM_PRICE).members()) {
        rows.push_back(key);
        ASSERT_TRUE(isIntText(&cell)) << key << " = " << cell.dump();
        EXPECT_GT(*intText(cell), 0) << key;
    }
    // Vector equality compares order too, so two swapped rows fail just as a lacking or additional
    // one does.
    EXPECT_EQ(rows, std::vector<std::string>(CONST::ITEM_KEYS.begin(), CONST::ITEM_KEYS.end()));
}

TEST_F(ShippedTable, BoosterIdsNameTheirPriceRowAndDescription) {
    const struct {
        int id;
        const char* priceRow;
        const char* description;
    } cases[] = {
        {CONST::ITEM_BONUS_SCORE, "分數加成", CONST::TEXT_ITEM_INFO_SCORE_BONUS},
        {CONST::ITEM_BONUS_TIME, "時間加成", CONST::TEXT_ITEM_INFO_TIME_BONUS},
        {CONST::ITEM_BONUS_EXP, "經驗加成", CONST::TEXT_ITEM_INFO_EXP_BONUS},
        {CONST::ITEM_BONUS_COIN, "金幣加成", CONST::TEXT_ITEM_INFO_COIN_BONUS},
        {CONST::ITEM_TIME_PUNISH, "懲罰迴避", CONST::TEXT_ITEM_INFO_TIME_PUNISH},
        {CONST::ITEM_COMBO_DOUBLE, "雙倍連擊", CONST::TEXT_ITEM_INFO_COMBO_DOUBLE},
        {CONST::ITEM_FEVER_PROB, "能量物件出現率", CONST::TEXT_ITEM_INFO_FEVER_PROB},
        {CONST::ITEM_DIFF_HALF, "難度減半", CONST::TEXT_ITEM_INFO_DIFF_HALF},
    };
    for (const auto& c : cases) {
        EXPECT_STREQ(CONST::ITEM_KEYS.at(c.id), c.priceRow) << c.id;
        EXPECT_STREQ(CONST::ITEM_INFOS.at(c.id), c.description) << c.id;
        EXPECT_TRUE(sheet(CONST::SHEET_TEXT).contains(CONST::ITEM_INFOS.at(c.id))) << c.id;
    }
}

} // namespace
} // namespace quiz::test
