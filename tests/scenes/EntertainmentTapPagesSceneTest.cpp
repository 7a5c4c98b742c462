// The gift box, wheel and pool pages of "GameMenu" as built: their clips by name and what the clips
// leave behind, the tween groups their triggers play, the eight slots under the pointer at their
// resting angles, and the tap area between the title bar and the bottom bar under Back and Start.
#include "engine/core/Math.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ClipAnimation.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/PlayTween.h"
#include "engine/ui/Tweener.h"
#include "engine/ui/Widget.h"
#include "menus/GameMenu.h"
#include "menus/MenuEntertainment.h"
#include "scenes/GameMenuScene.h"
#include "tests/support/EngineFixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

namespace quiz::test {
namespace {

class EntertainmentTapPagesSceneTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        e().loadScene(GameMenuScene::kSceneName);
        frame();
        hub = e().findFirst<GameMenu>();
        // A fatal failure in SetUp keeps the test body from running, so the tests use hub and menu
        // without checking them again.
        ASSERT_NE(hub, nullptr);
        menu = dynamic_cast<MenuEntertainment*>(hub->menuEntertainment.get());
        ASSERT_NE(menu, nullptr);
        // The page is switched on here, so that the clips and objects below it are active in the
        // hierarchy when a test uses them.
        menu->object().setActive(true);
    }
    // Gathers the groups of all tweens below the trigger's target. A set drops repeats, so the
    // tests compare which groups exist, and an unexpected extra one fails as much as a missing
    // one.
    static std::set<int> groupsOf(const ui::PlayTween& trigger) {
        std::set<int> groups;
        for (const ui::Tweener* t : trigger.tweenTarget->getComponentsInChildren<ui::Tweener>())
            groups.insert(t->tweenGroup);
        return groups;
    }
    // The widget's world y span.
    static std::pair<float, float> spanOf(const ui::Widget& w) {
        const auto corners = w.worldCorners();
        // The lowest and highest corner are searched for by y, so the result does not depend on
        // the order of the corners: first is the bottom edge, second the top.
        const auto [lo, hi] = std::minmax_element(
            corners.begin(), corners.end(), [](const eng::Vec3& a, const eng::Vec3& b) { return a.y < b.y; });
        return {lo->y, hi->y};
    }
    GameMenu* hub = nullptr;
    MenuEntertainment* menu = nullptr;
};

TEST_F(EntertainmentTapPagesSceneTest, TheClipsAreThereByNameAndEndAsThePagesExpect) {
    eng::ClipAnimation& gift = *menu->presentAnimation;
    eng::ClipAnimation& wheel = *menu->rouletteAnimation;
    for (const char* name : {"open_gift02", "open to close"}) EXPECT_GT(gift.length(name), 0) << name;
    for (const char* name : {"Turntable_open02", "Turntable_open_pop_up02", "Turntable_open_to_close"})
        EXPECT_GT(wheel.length(name), 0) << name;

    menu->presentPageObj->setActive(true);
    gift.play("open to close");
    // The step is 0.1 s longer than the clip, so its last keys are surely applied.
    e().step(gift.length("open to close") + 0.1f); // one frame: the scene stays put
    EXPECT_TRUE(menu->presentCloseObj->activeSelf());
    EXPECT_FALSE(menu->presentOpenObj->activeSelf());

    menu->roulettePageObj->setActive(true);
    // Switched on first, so that finding it off afterwards is the clip's doing.
    menu->rouletteGetObj->setActive(true);
    wheel.play("Turntable_open_to_close");
    e().step(wheel.length("Turntable_open_to_close") + 0.1f);
    EXPECT_FALSE(menu->rouletteGetObj->activeSelf());
}

TEST_F(EntertainmentTapPagesSceneTest, TheTweenTriggersHoldTheirGroups) {
    EXPECT_EQ(groupsOf(*menu->rouletteItemTween), (std::set<int>{1, 2}));
    EXPECT_EQ(groupsOf(*menu->magicPoolTween), (std::set<int>{0, 1, 2}));
}

TEST_F(EntertainmentTapPagesSceneTest, EachSlotComesUnderThePointerAtItsRestingAngle) {
    ASSERT_EQ(menu->rouletteIconDiamond.size(), 8u);
    for (const auto* list : {&menu->rouletteIconCoin, &menu->rouletteIconHeart}) EXPECT_EQ(list->size(), 8u);
    EXPECT_EQ(menu->rouletteValueLabel.size(), 8u);
    ASSERT_EQ(menu->rouletteItemParticle.size(), 8u);
    eng::Object& disc = *menu->rouletteRotateObj;
    const eng::Vec3 centre = disc.transform().position();
    for (int k = 0; k < 8; ++k) {
        SCOPED_TRACE(k);
        EXPECT_TRUE(menu->rouletteIconDiamond[k]->isChildOf(&disc));
        // The effect must wait for its slot to win; with playOnAwake it would start as soon as the
        // page appears.
        EXPECT_FALSE(menu->rouletteItemParticle[k]->playOnAwake);
        // Eight slots lie 45 degrees apart and the extra 22.5 is half a slot, so the pointer meets
        // the middle of a slot and not a border: slot 0 rests at 22.5, slot 1 at 67.5, slot 7 at
        // 337.5.
        disc.transform().setLocalEulerAngles({0, 0, k * 45 + 22.5f});
        int highest = -1;
        float y = -1e9f;
        // The pointer stands at the top of the wheel, so the slot under it is the one whose label
        // is highest. The start value of y lies far below any label, so the first one is always
        // taken.
        for (int j = 0; j < 8; ++j) {
            const eng::Vec3 at = menu->rouletteValueLabel[j]->transform().position();
            if (at.y > y) {
                y = at.y;
                highest = j;
            }
        }
        EXPECT_EQ(highest, k);
        // The icon's parent is the slot itself. Being highest would still allow a tilt of a few
        // degrees, so its x is also compared with the centre.
        const eng::Vec3 slot = menu->rouletteIconDiamond[k]->transform().parent()->position();
        EXPECT_NEAR(slot.x, centre.x, 0.5f) << "straight above the centre, under the pointer";
    }
}

TEST_F(EntertainmentTapPagesSceneTest, TheTapAreaLiesBetweenTheBarsUnderBackAndStart) {
    const ui::Widget& area = *menu->btnClickDetectObj->getComponent<ui::Widget>();
    ASSERT_NE(menu->btnClickDetectObj->getComponent<eng::BoxCollider>(), nullptr);
    const auto [low, high] = spanOf(area);
    const ui::Widget& title = *menu->titleBGObj->getComponent<ui::Widget>();
    const ui::Widget& bar = *hub->object().find("Bar/BarBack")->getComponent<ui::Widget>();
    // The top edge of the area may not pass the title's bottom edge, nor its bottom edge the bar's
    // top edge. Half a unit is allowed for rounding in the layout.
    EXPECT_LE(high, spanOf(title).first + 0.5f);
    EXPECT_GE(low, spanOf(bar).second - 0.5f);
    // The tap area covers the middle of the page, so both buttons need a greater depth to lie over
    // it and receive their own presses.
    for (const eng::Ref<eng::Object>* button : {&menu->btnBackObj, &menu->btnRouletteStartObj})
        EXPECT_GT((*button)->getComponent<ui::Widget>()->depth(), area.depth()) << (*button)->name();
}

} // namespace
} // namespace quiz::test
