// The configuration table the game ships, loaded through the engine's resources as the game loads it,
// with the readers the content checks share.
#pragma once

#include "engine/json/Json.h"
#include "tests/support/EngineFixture.h"

#include <optional>
#include <string>
#include <string_view>

namespace quiz::test {

class ShippedTable : public EngineFixture {
protected:
    void SetUp() override;

    // The named sheet; fails the test (and gives a null) when it is missing.
    const eng::Json& sheet(std::string_view name) const;
    // A cell's decimal integer, only when the cell is a text holding nothing else.
    static std::optional<int> intText(const eng::Json& cell);
    static bool isIntText(const eng::Json* cell) { return cell && intText(*cell).has_value(); }

    eng::Json::Parsed parsed;
    eng::Json table;
};

} // namespace quiz::test
