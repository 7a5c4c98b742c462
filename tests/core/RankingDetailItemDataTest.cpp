/*
 * Checks that a ranking entry destroys the texture in its image field when it ends, but leaves a
 * later engine's textures alone.
 */
#include "core/RankingDetailItemData.h"

#include "tests/support/EngineFixture.h"

#include <memory>

namespace quiz::test {
namespace {

class RankingEntry : public EngineFixture {};

TEST_F(RankingEntry, DestroysItsAvatarWhenItGoes) {
    auto entry = std::make_shared<RankingDetailItemData>();
    eng::Ref<eng::Texture> avatar(e().createAsset<eng::Texture>(4, 4));
    entry->image = avatar;
    ASSERT_TRUE(avatar);
    entry.reset();
    EXPECT_FALSE(avatar);
}

TEST_F(RankingEntry, OutlivingItsEngineDestroysNothingOfTheNext) {
    auto entry = std::make_shared<RankingDetailItemData>();
    entry->image = e().createAsset<eng::Texture>(4, 4);
    // From here the entry outlives its image's engine; kept is created afterwards so that a wrong
    // release has something to hit.
    engine = std::make_unique<eng::Engine>(headlessConfig());
    eng::Ref<eng::Texture> kept(e().createAsset<eng::Texture>(4, 4));
    entry.reset();
    EXPECT_TRUE(kept);
}

} // namespace
} // namespace quiz::test
