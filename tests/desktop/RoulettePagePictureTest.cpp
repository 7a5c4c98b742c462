// The lucky wheel as the desktop draws it, headless into a software renderer, once the disc has stopped
// on the drawn slot and the result panel has faded in: the panel's texts hold ink of their colour, its
// icon is the drawn slot's kind, and the slot under the pointer shows that slot's icon.
#include "core/GameSystem.h"
#include "core/Networking.h"
#include "engine/desktop/SpritePalette.h"
#include "engine/desktop/UiDrawer.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "tests/desktop/HubPictureFixture.h"

#include <array>
#include <cstdlib>

namespace quiz::test {
namespace {

constexpr int kDrawn = 7; // 0-based: coins (the kinds go diamond, coin, heart round the wheel)

class RoulettePagePictureTest : public HubPictureFixture {
protected:
    void spinAndStop() {
        GameSystem::Sys()->level(10);
        GameSystem::Sys()->diamond(50);
        hub->onMenuButtonClicked(hub->btnMenuEntertainmentObj.get());
        engine->runFor(2);
        static const char* kinds[] = {"diamond", "coin", "heart"};
        eng::Json wheel = eng::Json::object();
        wheel.set("id", 3);
        wheel.set("diamond", 5);
        for (int n = 1; n <= 8; ++n) {
            wheel.set("slot" + std::to_string(n) + "_type", kinds[(n - 1) % 3]);
            wheel.set("slot" + std::to_string(n) + "_value", 100 * n);
        }
        answer(Networking::ACTION_ROULETTE_INFO, success(wheel));
        menu->onMainPageButtonClicked(menu->rouletteItemObj.get());
        engine->runFor(3);
        ASSERT_EQ(menu->state(), MenuEntertainment::STATE_ROULETTE);
        eng::Json draw = eng::Json::object();
        draw.set("draw_slot", kDrawn + 1);
        answer(Networking::ACTION_ROULETTE_PLAY, success(draw));
        menu->onRouletteStart(0); // the confirmation's OK
        engine->runFor(1.5f);
        ASSERT_EQ(menu->state(), MenuEntertainment::STATE_ROULETTE_ROTATING);
        menu->onAnyWhereClicked(menu->btnClickDetectObj.get());
        ASSERT_TRUE(engine->runUntil([&] { return menu->rouletteGetObj->activeSelf(); }, 6 * 60));
        engine->runFor(0.9f); // the panel's pop-up and fade
    }
    // The one shown icon of a triple, with its picture's colour.
    static const ui::Sprite* shownIcon(const std::array<eng::Object*, 3>& icons) {
        for (eng::Object* o : icons)
            if (o->activeInHierarchy()) return o->getComponent<ui::Sprite>();
        return nullptr;
    }
    int inkOf(const ui::Widget& w, eng::Color colour) const {
        const std::optional<Area> area = wholeArea(w);
        return area ? pixelsNear(*area, colour) : -1;
    }
};

TEST_F(RoulettePagePictureTest, TheResultPanelAndTheSlotUnderThePointerShowTheDrawnPrize) {
    spinAndStop();
    draw();
    if (const char* out = std::getenv("QUIZ_PICTURE_DIR"))
        shot.writePng(std::string(out) + "/lucky-wheel.png");

    for (const ui::Label* label :
         {menu->rouletteCongratulationLabel.get(), menu->rouletteGetValueLabel.get()})
        EXPECT_GT(inkOf(*label, eng::UiDrawer::drawColor(*label)), 0) << label->object().name();
    EXPECT_EQ(menu->rouletteGetValueLabel->text(), std::to_string(100 * (kDrawn + 1)));

    const ui::Sprite* result = shownIcon({menu->rouletteGetIconDiamond.get(), menu->rouletteGetIconCoin.get(),
                                          menu->rouletteGetIconHeart.get()});
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(&result->object(), menu->rouletteGetIconCoin.get()) << "the drawn slot holds coins";
    EXPECT_GT(inkOf(*result, eng::SpritePalette::colorOf(result->spriteName())), 0);
    for (eng::Object* other : {menu->rouletteGetIconDiamond.get(), menu->rouletteGetIconHeart.get()})
        EXPECT_EQ(
            inkOf(*result, eng::SpritePalette::colorOf(other->getComponent<ui::Sprite>()->spriteName())), 0);

    // The slot under the pointer: the highest on screen, and it is the drawn one.
    int highest = 0;
    for (int k = 1; k < 8; ++k)
        if (menu->rouletteValueLabel[k]->transform().position().y >
            menu->rouletteValueLabel[highest]->transform().position().y)
            highest = k;
    EXPECT_EQ(highest, kDrawn);
    const ui::Sprite* slot =
        shownIcon({menu->rouletteIconDiamond[kDrawn].get(), menu->rouletteIconCoin[kDrawn].get(),
                   menu->rouletteIconHeart[kDrawn].get()});
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->spriteName(), result->spriteName());
    EXPECT_GT(inkOf(*slot, eng::SpritePalette::colorOf(slot->spriteName())), 20);
}

} // namespace
} // namespace quiz::test
