// The "GamePlay" scene: opened by name with every required field set, and palettes that can be told
// apart.
#include "scenes/GamePlayScene.h"

#include "engine/scene/RequiredFields.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tweener.h"
#include "gameplay/GamePlay.h"
#include "tests/support/EngineFixture.h"

#include <cmath>
#include <gtest/gtest.h>

namespace quiz::test {
namespace {

// Opens the scene by name, runs one frame and checks the GamePlay component found there, chiefly
// that the label colours of the normal and fever question rows differ enough from one another.
class GamePlaySceneTest : public EngineFixture {};

TEST_F(GamePlaySceneTest, OpensByNameWithEveryRequiredFieldSetAndSixDistinctPaletteColours) {
    ASSERT_NE(eng::SceneRegistry::scene(GamePlayScene::kSceneName), nullptr);
    e().loadScene(GamePlayScene::kSceneName);
    frame();
    ASSERT_EQ(e().sceneName(), "GamePlay");
    EXPECT_EQ(eng::RequiredFields::missing(e()), std::vector<std::string>{});
    auto* play = e().findFirst<GamePlay>();
    ASSERT_NE(play, nullptr);
    std::vector<eng::Color> palette;
    // Entries 0 to 2 come from questionItem and 3 to 5 from feverQuestionItem, which is how to
    // read the two indices in a failure message.
    for (const QuestionItem* row : {play->questionItem.get(), play->feverQuestionItem.get()})
        for (const auto& label : {row->numLabel01, row->numLabel03, row->numLabel05})
            palette.push_back(label->color());
    for (size_t i = 0; i < palette.size(); ++i)
        for (size_t j = i + 1; j < palette.size(); ++j) {
            // The distance is the sum of the red, green and blue differences, with alpha left out,
            // and the inner loop compares a pair just once. Colours (1, 0, 0) and (1, 0.05, 0.04)
            // are 0.09 apart and fail.
            const float d = std::fabs(palette[i].r - palette[j].r) + std::fabs(palette[i].g - palette[j].g) +
                            std::fabs(palette[i].b - palette[j].b);
            EXPECT_GT(d, 0.1f) << "colours " << i << " and " << j;
        }
    EXPECT_EQ(play->questionItem->object().parent(), play->feverQuestionItem->object().parent());
    EXPECT_EQ(play->gameBookObj->transform().localPosition(), eng::Vec3(0, 0, 0));
    EXPECT_FALSE(play->feverValueSprite->object().getComponent<ui::Tweener>()->enabled());
    EXPECT_GE(play->feverEffectOnObjs.size(), 1u);
    EXPECT_GE(play->feverEffectOffObjs.size(), 1u);
    EXPECT_EQ(play->countdownNumberObjs.size(), 3u);
}

} // namespace
} // namespace quiz::test
