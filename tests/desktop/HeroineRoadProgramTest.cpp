// The road "heroine" in the window from the rich profile (a heroine of the second rank, here 30 % into
// her first level): the open panel's labels, the figure of rank 2 alone in the figures' place, and the
// experience gauge up to its fill, where the same road walked headless puts them.
#include "core/GameSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "menus/MenuWorld.h"
#include "tests/desktop/RoadWindowTest.h"

namespace quiz::test {
namespace {

using HeroineRoadProgramTest = RoadWindowTest;

TEST_F(HeroineRoadProgramTest, TheOpenPanelShowsItsLabelsTheRank2FigureAloneAndTheGaugeUpToItsFill) {
    // The heroine 30 % into the first level of the second rank, so that the gauge has a fill to end at.
    const std::int64_t start = GameSystem::GetSylaExp(2, 0), next = GameSystem::GetSylaExp(2, 1);
    accountValues.set("magic_tree_exp", eng::Json(start + (next - start) * 3 / 10));
    const eng::Screenshot shot = playInWindow("heroine", "heroine-panel.png");
    ASSERT_GT(shot.width, 0);

    std::vector<PictureCheck::Area> labels, figures;
    std::optional<PictureCheck::Area> gauge;
    float fill = -1;
    ASSERT_TRUE(walkHeadless("heroine", [&](eng::Engine& engine) {
        const MenuWorld* world = engine.findFirst<MenuWorld>();
        if (!world) return;
        for (const ui::Label* label :
             {world->sylaTitleLabel.get(), world->sylaLevelLabel.get(), world->sylaExpLabel.get(),
              world->sylaMaxLevelLabel.get(), world->sylaPotionName01Label.get()})
            if (const auto area = PictureCheck::areaOf(*label, windowBox())) labels.push_back(*area);
        for (const eng::Ref<ui::Widget>& figure : world->sylaCharaWidgets)
            if (const auto area = PictureCheck::areaOf(*figure, windowBox())) figures.push_back(*area);
        gauge = PictureCheck::areaOf(*world->sylaExpSprite, windowBox());
        fill = world->sylaExpSprite->fillAmount();
    }));

    ASSERT_EQ(labels.size(), 5u);
    for (const PictureCheck::Area& label : labels) {
        EXPECT_FALSE(label.text.empty()) << label.name;
        EXPECT_EQ(PictureCheck::areaProblem(shot, label), "");
    }

    ASSERT_EQ(figures.size(), 5u);
    // The middle of the figures' place (figure 2's), clear of what the panel lays over its edges.
    const PictureCheck::Area& place = figures[1];
    PictureCheck::Area middle = place;
    const int w = place.x1 - place.x0, h = place.y1 - place.y0;
    middle.x0 += w / 4;
    middle.x1 -= w / 4;
    middle.y0 += h / 2;
    middle.y1 -= h / 4;
    EXPECT_GT(pixelsOf(shot, middle, figures[1].color), 100) << "figure 2 not drawn in its place";
    for (const size_t other : {0u, 2u, 3u, 4u})
        EXPECT_EQ(pixelsOf(shot, place, figures[other].color), 0) << "figure " << other + 1 << " drawn too";

    ASSERT_TRUE(gauge.has_value());
    EXPECT_NEAR(fill, 0.3f, 0.01f);
    EXPECT_EQ(barProblem(shot, *gauge, fill), "");
}

} // namespace
} // namespace quiz::test
