// The ranking excerpt of the ranked panels laid out over the three slots of the real challenge panel,
// read back top to bottom as the player sees it.
#include "core/Networking.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Label.h"
#include "gameplay/results/ResultChallenge.h"
#include "menus/GameMenu.h"
#include "tests/gameplay/ResultFixture.h"

#include <array>

namespace quiz::test {
namespace {

using Rows = std::vector<GameSystem::RankingRow>;

// One case: the ranking as GameSystem holds it, and the three lines the player should then read.
// The lists carry no rank numbers; those follow from the player's own rank. With rank 5, the first
// entry ahead shows as 4, the second as 3, and the first entry behind as 6.
struct Layout {
    const char* name;
    // 0 means not ranked, which turns all three slots into placeholders even when both lists have
    // entries.
    int rank;
    Rows ahead;  // gameRankingPrevious, nearest first
    Rows behind; // gameRankingNext, nearest first
    bool isTime;
    std::string selfValue;
    std::array<std::string, 3> slots; // top, middle, bottom; "ME" is the player's own row, "-" a placeholder
};

class ResetRankingTest : public ResultFixture, public ::testing::WithParamInterface<Layout> {
protected:
    using Row = ResultChallenge::RankContent;

    static std::string shownAs(const Row& r) {
        // The line object stands in for the texts, so an active line with a visible rank label
        // would mean both are drawn at once.
        if (r.lineObj->activeSelf()) {
            EXPECT_FALSE(r.rankLabel->object().activeSelf()) << "a placeholder shows no texts";
            return "-";
        }
        // Joined with single spaces, for example "4 Dora 4100", which is the form the expected
        // slots are written in.
        return r.rankLabel->text() + " " + r.nameLabel->text() + " " + r.scoreLable->text();
    }
};

TEST_P(ResetRankingTest, LaysOutTheThreeSlots) {
    const Layout& c = GetParam();
    // No end answer is given, so the upload stays pending while the test lays the rows out itself.
    openResults(GameMenu::MODE_CHALLENGE, std::nullopt);
    auto* panel = dynamic_cast<ResultChallenge*>(results->resultChallenge.get());
    ASSERT_NE(panel, nullptr);
    const std::array<const Row*, 3> rows{&panel->previousContent, &panel->selfContent, &panel->nextContent};
    std::array<eng::Vec3, 3> slots;
    // Read before the first ResetRanking, which moves the rows; later the positions would no
    // longer tell top, middle and bottom apart.
    for (size_t i = 0; i < 3; ++i) slots[i] = rows[i]->contentObj->transform().localPosition();

    // ResetRanking is passed rows, positions and the player's value, but not the lists or the
    // rank, so these have to be in GameSystem before it is called.
    sys().gameRanking = c.rank;
    sys().gameRankingPrevious = c.ahead;
    sys().gameRankingNext = c.behind;
    // A layout from a different one before: every row must be placed again, not left where it was.
    MenuResult::ResetRanking(rows[2]->row(), rows[0]->row(), rows[1]->row(), slots[0], slots[1], slots[2],
                             "x", false);
    // The same slots with the rows back in their proper roles. The "x" of the first call must be
    // gone as well, or the player's line would not match.
    MenuResult::ResetRanking(rows[0]->row(), rows[1]->row(), rows[2]->row(), slots[0], slots[1], slots[2],
                             c.selfValue, c.isTime);

    // A time value is formatted as the panel shows it: "62.25" is one minute and two seconds, and
    // the fraction is dropped.
    const std::string me = std::to_string(c.rank) + " " + Networking::GetPlayerName() + " " +
                           (c.isTime ? GameSystem::ConvertTime(std::stof(c.selfValue)) : c.selfValue);
    // Rows are looked up by position, not by role, since the player's row may sit in any of the
    // three slots. If two rows shared a position, another slot would be left empty and the
    // assertion would stop the test.
    for (size_t slot = 0; slot < 3; ++slot) {
        const Row* at = nullptr;
        for (const Row* r : rows)
            if (r->contentObj->transform().localPosition() == slots[slot]) at = r;
        ASSERT_NE(at, nullptr) << "slot " << slot << " is empty";
        EXPECT_EQ(shownAs(*at), c.slots[slot] == "ME" ? me : c.slots[slot]) << "slot " << slot;
    }
}

const Rows kAhead1{{"Dora", "4100"}};
const Rows kAhead2{{"Dora", "4100"}, {"Cleo", "4500"}};
const Rows kBehind1{{"Finn", "3900"}};
const Rows kBehind2{{"Finn", "3900"}, {"Gus", "3000"}};

// The player is on top at rank 1 and in the middle when somebody is behind. With nobody behind,
// one entry ahead still leaves the player in the middle, while two entries or none put the player
// at the bottom.
INSTANTIATE_TEST_SUITE_P(
    Layouts, ResetRankingTest,
    ::testing::Values(
        Layout{"NotRanked", 0, kAhead2, kBehind2, false, "4000", {"-", "-", "-"}},
        Layout{"FirstWithTwoBehind", 1, {}, kBehind2, false, "4000", {"ME", "2 Finn 3900", "3 Gus 3000"}},
        Layout{"FirstWithOneBehind", 1, {}, kBehind1, false, "4000", {"ME", "2 Finn 3900", "-"}},
        Layout{"FirstAlone", 1, {}, {}, false, "4000", {"ME", "-", "-"}},
        Layout{"SomeoneBehind", 5, kAhead2, kBehind1, false, "4000", {"4 Dora 4100", "ME", "6 Finn 3900"}},
        Layout{"SomeoneBehindNobodyAhead", 5, {}, kBehind1, false, "4000", {"-", "ME", "6 Finn 3900"}},
        Layout{"LastOneAhead", 5, kAhead1, {}, false, "4000", {"4 Dora 4100", "ME", "-"}},
        Layout{"LastTwoAhead", 5, kAhead2, {}, false, "4000", {"3 Cleo 4500", "4 Dora 4100", "ME"}},
        Layout{"LastNoListAhead", 5, {}, {}, false, "4000", {"-", "-", "ME"}},
        Layout{"Times",
               2,
               {{"Yuki", "61.5"}},
               {{"Xan", "65"}},
               true,
               "62.25",
               {"1 Yuki 01:01", "ME", "3 Xan 01:05"}},
        Layout{"NamesAsGiven", 2, {{"[b]Eve[/b]", "1"}}, {}, false, "0", {"1 [b]Eve[/b] 1", "ME", "-"}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace quiz::test
