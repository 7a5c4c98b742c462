/*
 * Loads the table through the test's engine, parses it once per test and hands out its sheets and
 * integer cells; SetUp has to run before sheet, which searches the table it fills.
 */
#include "tests/core/ShippedTable.h"

#include "core/CONST.h"
#include "engine/scene/Resources.h"

#include <charconv>

namespace quiz::test {

void ShippedTable::SetUp() {
    EngineFixture::SetUp();
    auto text = e().resources().loadText(CONST::TABLE);
    ASSERT_TRUE(text) << "no text resource " << CONST::TABLE;
    parsed = eng::Json::parse(*text);
    table = parsed.value;
}

const eng::Json& ShippedTable::sheet(std::string_view name) const {
    static const eng::Json missing;
    // find() only gives object values; the stage sheet is a list.
    const eng::Json* found = nullptr;
    for (const auto& [key, value] : table.members()) {
        if (key == name) found = &value;
    }
    EXPECT_TRUE(found) << "no sheet " << name;
    return found ? *found : missing;
}

std::optional<int> ShippedTable::intText(const eng::Json& cell) {
    if (!cell.isString()) return std::nullopt;
    const std::string text = cell.asString();
    int value = 0;
    const char* end = text.data() + text.size();
    auto [last, error] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it cannot use: "12a" leaves last at the a and gives
    // nothing, as do "+5" and a value beyond int.
    if (text.empty() || error != std::errc() || last != end) return std::nullopt;
    return value;
}

} // namespace quiz::test
