// The road "heroine": from a fresh install to the heroine's panel opened from the world, its guide
// (where the scene has one) pressed away, ending on the panel at rest with its labels, the figure of the
// heroine's rank and the experience gauge. The account must be past the level that opens the panel.
#include "apps/game/Roads.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "menus/GameMenu.h"
#include "menus/MenuWorld.h"
#include "toolkit/GTouch.h"

namespace quiz {

namespace {

MenuWorld* world(const RoadKit& kit) { return kit.engine.findFirst<MenuWorld>(); }

// The figure the panel shows, that of the heroine's rank.
const ui::Widget* rankFigure(const MenuWorld& w) {
    for (const eng::Ref<ui::Widget>& figure : w.sylaCharaWidgets)
        if (figure && RoadKit::shown(&figure->object())) return figure.get();
    return nullptr;
}

std::vector<RoadStep> heroineRoad(RoadKit& kit) {
    std::vector<RoadStep> road;
    road.push_back(kit.tapWhen(
        "MenuWorld: the heroine's button on the world",
        [&kit] {
            const GameMenu* hub = GameMenu::Instance();
            return world(kit) && world(kit)->state() == MenuWorld::WORLD_MAIN &&
                   hub->Current() == world(kit) && !hub->isLocked();
        },
        [&kit]() -> const eng::Object* { return world(kit)->btnBattleObj.get(); }));
    RoadStep panel = RoadKit::waitFor(
        "MenuWorld: the heroine's panel open and at rest",
        [&kit, rest = RoadKit::atRest([&kit]() -> std::vector<const eng::Object*> {
                   const MenuWorld* w = world(kit);
                   const ui::Widget* figure = w ? rankFigure(*w) : nullptr;
                   if (!figure || !w->sylaExpSprite) return {};
                   return {&figure->object(), &w->sylaExpSprite->object()};
               })] {
            return world(kit)->state() == MenuWorld::WORLD_SYLA && !GuidesInfo::IsAnyGuideShowing() && rest();
        });
    // The panel's guide, where the scene has one, is pressed away as soon as it takes a press.
    panel.each = [&kit] {
        const GuidesInfo* guides = GuidesInfo::instance.get();
        if (RoadKit::guideWaitsForPress(GuidesInfo::SylaPlay) && guides->screenTouch)
            kit.pointer.tap(guides->screenTouch->object());
    };
    road.push_back(RoadKit::withHubPicture(std::move(panel), "heroine", "The heroine's panel", [&kit] {
        const MenuWorld& w = *world(kit);
        return RoadKit::Widgets{w.sylaTitleLabel.get(),        w.sylaLevelLabel.get(),
                                w.sylaExpLabel.get(),          w.sylaMaxLevelLabel.get(),
                                w.sylaPotionName01Label.get(), rankFigure(w)};
    }));
    return road;
}

const Roads::HubEntry heroineEntry("heroine", heroineRoad);

} // namespace

} // namespace quiz
