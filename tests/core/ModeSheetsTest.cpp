/*
 * Holds the shipped mode tables to what drawing a question needs: integer cells, a known operator,
 * and an operand range that stays non-empty both plain and halved. The single-row sheets are
 * checked directly. The stage sheet is walked twice, first row by row for its columns and rising
 * levels, then index by index, working out the question count and bounds each index would get. The
 * second walk relies on the rising levels that the first one checks.
 */
#include "core/CONST.h"
#include "tests/core/ShippedTable.h"

#include <algorithm>
#include <string>
#include <vector>

namespace quiz::test {
namespace {

const std::vector<const char*> kCommonColumns = {CONST::KEY_QUES_BASE, CONST::KEY_NUM_MIN,
                                                 CONST::KEY_NUM_MAX,   CONST::KEY_OPERATOR,
                                                 CONST::KEY_ANS_TIME,  CONST::KEY_BONUS_PROBABILITY};
const std::vector<const char*> kStageColumns = {CONST::KEY_LEVEL, CONST::KEY_QUES_ADD,
                                                CONST::KEY_MIN_DECREASE, CONST::KEY_MAX_INCREASE};

// The difficulty booster's halving of both operand bounds.
int halved(int bound) { return bound % 2 + bound / 2; }

// Operands are drawn in [min, max): the range must stay non-empty, with the booster on too.
void expectDrawableRange(int min, int max, const std::string& where) {
    EXPECT_GT(max, min) << where;
    // A gap of one can vanish here, because halving rounds odd bounds up: [7, 8) is drawable, but
    // both ends halve to 4.
    EXPECT_GT(halved(max), halved(min)) << where << " halved";
}

class ModeSheets : public ShippedTable {
protected:
    // A missing or non-integer cell records a failure and reads as 0, so the caller goes on with
    // its other checks.
    int cell(const eng::Json& row, const char* column) const {
        const eng::Json* found = row.find(column);
        EXPECT_TRUE(isIntText(found)) << column;
        return isIntText(found) ? *intText(*found) : 0;
    }

    void expectWellFormedRow(const eng::Json& row, const std::vector<const char*>& extraColumns,
                             const std::string& where) {
        std::vector<const char*> columns = kCommonColumns;
        columns.insert(columns.end(), extraColumns.begin(), extraColumns.end());
        for (const char* column : columns) EXPECT_TRUE(row.contains(column)) << where << " lacks " << column;
        // Walks the columns the row really has, so an extra one outside the required list must
        // hold integer text too.
        for (const auto& [column, value] : row.members()) {
            if (column == CONST::KEY_OPERATOR) continue;
            EXPECT_TRUE(isIntText(&value)) << where << " " << column << " = " << value.dump();
        }
        const eng::Json* op = row.find(CONST::KEY_OPERATOR);
        const std::string operation = op ? op->asString() : std::string();
        EXPECT_TRUE(operation == "+" || operation == "-" || operation == "+-") << where << " " << operation;
        EXPECT_GT(cell(row, CONST::KEY_ANS_TIME), 0) << where;
        EXPECT_GT(cell(row, CONST::KEY_QUES_BASE), 0) << where;
        const int bonus = cell(row, CONST::KEY_BONUS_PROBABILITY);
        EXPECT_TRUE(bonus >= 0 && bonus <= 100) << where << " bonus " << bonus;
    }
};

TEST_F(ModeSheets, SingleTableModesAreWellFormedWithDrawableOperands) {
    const struct {
        const char* sheet;
        std::vector<const char*> extra;
    } cases[] = {
        {CONST::SHEET_MODE_CHALLENGE, {CONST::KEY_ANS_TOTAL_TIME}},
        {CONST::SHEET_MODE_TIME_ATTACK, {}},
        {CONST::SHEET_MODE_SURVIVAL, {}},
    };
    for (const auto& c : cases) {
        const eng::Json& row = sheet(c.sheet);
        expectWellFormedRow(row, c.extra, c.sheet);
        expectDrawableRange(cell(row, CONST::KEY_NUM_MIN), cell(row, CONST::KEY_NUM_MAX), c.sheet);
    }
    EXPECT_GT(cell(sheet(CONST::SHEET_MODE_CHALLENGE), CONST::KEY_ANS_TOTAL_TIME), 0);
}

TEST_F(ModeSheets, StageRowsAreWellFormedWithRisingThresholds) {
    int previous = 0;
    for (const auto& row : sheet(CONST::SHEET_MODE_STAGE).items()) {
        const std::string where = std::string("stage row ") + row.dump();
        expectWellFormedRow(row, kStageColumns, where);
        const int level = cell(row, CONST::KEY_LEVEL);
        // previous starts at 0, so the first level must be at least 1, and equal neighbours fail
        // as well.
        EXPECT_GT(level, previous) << where;
        previous = level;
    }
}

TEST_F(ModeSheets, EveryStageIndexGetsQuestionsAndDrawableOperands) {
    const auto& rows = sheet(CONST::SHEET_MODE_STAGE).items();
    ASSERT_FALSE(rows.empty());
    // Past the last threshold the step keeps growing, so look well beyond it.
    const int lastLevel = cell(rows.back(), CONST::KEY_LEVEL);
    // A last level of 50 gives 1050 indices; doubling takes over above 1000.
    const int indices = std::max(2 * lastLevel, lastLevel + 1000);
    for (int index = 0; index < indices; ++index) {
        // Rows passed over set the base; the first row above the index, or the last row, serves it.
        int base = 0;
        size_t served = 0;
        // With levels 10 and 20, index 9 stays on the first row with step 9; index 10 moves to the
        // second with base 9, so the step restarts at 1. The last row serves all higher indices.
        while (served + 1 < rows.size() && cell(rows[served], CONST::KEY_LEVEL) <= index) {
            base = cell(rows[served], CONST::KEY_LEVEL) - 1;
            ++served;
        }
        const eng::Json& row = rows[served];
        const int step = index - base;
        const int count = cell(row, CONST::KEY_QUES_BASE) + step * cell(row, CONST::KEY_QUES_ADD);
        // The division comes first, so the minimum drops on every second step: step 3 takes off
        // one decrease, while the maximum has grown three times.
        const int min = cell(row, CONST::KEY_NUM_MIN) - step / 2 * cell(row, CONST::KEY_MIN_DECREASE);
        const int max = cell(row, CONST::KEY_NUM_MAX) + step * cell(row, CONST::KEY_MAX_INCREASE);
        const std::string where = "stage index " + std::to_string(index);
        ASSERT_GT(count, 0) << where;
        expectDrawableRange(min, max, where);
        // expectDrawableRange records failures without ending the test, so the loop stops at the
        // first bad index.
        if (::testing::Test::HasFailure()) return;
    }
}

} // namespace
} // namespace quiz::test
