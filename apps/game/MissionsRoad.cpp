// The road "missions": from a fresh install to the mission menu opened from the hub's bar, ending on
// the achievements page at rest with its rows.
#include "apps/game/Roads.h"
#include "engine/desktop/UiDrawer.h"
#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "engine/ui/UICamera.h"
#include "menus/GameMenu.h"
#include "menus/MenuMission.h"
#include "menus/MenuWorld.h"
#include "menus/StructProgressItem.h"

namespace quiz {

namespace {

MenuMission* missions(const RoadKit& kit) { return kit.engine.findFirst<MenuMission>(); }

std::vector<StructProgressItem*> shownRows(const MenuMission& menu) {
    std::vector<StructProgressItem*> rows;
    if (!menu.achieveScrollView) return rows;
    for (WidgetScrollView::ScrollItem* item : menu.achieveScrollView->getVisualItems())
        if (auto* row = dynamic_cast<StructProgressItem*>(item); row && RoadKit::shown(&row->object()))
            rows.push_back(row);
    return rows;
}

// The labels of a row that are shown and hold text.
std::vector<const ui::Label*> rowLabels(const StructProgressItem& row) {
    std::vector<const ui::Label*> out;
    for (const eng::Ref<ui::Label>* label : {&row.nameLabel, &row.titleZHTWLabel, &row.titleENUSLabel,
                                             &row.progressLabel, &row.amount01Label, &row.amount02Label})
        if (*label && RoadKit::shown(&(*label)->object()) && !(*label)->text().empty())
            out.push_back(label->get());
    return out;
}

// Whether every label of the row lies inside the list's clip: a row shown whole.
bool whole(const StructProgressItem& row) {
    for (const ui::Label* label : rowLabels(row)) {
        const ui::UICamera* eye = ui::UICamera::forObject(label->object());
        if (!eye || !eye->camera()) return false;
        const eng::Rect clip = eng::UiDrawer::clipFor(*label, *eye->camera());
        for (const eng::Vec3 corner : label->worldCorners())
            if (!clip.contains(eng::Vec2(eye->camera()->worldToScreenPoint(corner)))) return false;
    }
    return true;
}

std::vector<RoadStep> missionsRoad(RoadKit& kit) {
    std::vector<RoadStep> road;
    road.push_back(kit.tapWhen(
        "GameMenu: the mission button on the world",
        [&kit] {
            const GameMenu* hub = GameMenu::Instance();
            const MenuWorld* world = kit.engine.findFirst<MenuWorld>();
            return world && world->state() == MenuWorld::WORLD_MAIN && hub->Current() == world &&
                   !hub->isLocked();
        },
        [] { return GameMenu::Instance()->btnMenuMissionObj.get(); }));
    road.push_back(kit.tapWhen(
        "MenuMission: the main page, achievements chosen",
        [&kit] { return missions(kit) && missions(kit)->state() == MenuMission::STATE_MAIN; },
        [&kit]() -> const eng::Object* { return missions(kit)->achieveItemObj.get(); }));
    RoadStep page = RoadKit::waitFor(
        "MenuMission: the achievements page with its rows at rest",
        [&kit, rest = RoadKit::atRest([&kit] {
                   std::vector<const eng::Object*> rows;
                   for (const StructProgressItem* row : shownRows(*missions(kit)))
                       rows.push_back(&row->object());
                   return rows;
               })] { return missions(kit)->state() == MenuMission::STATE_ACHIEVE && rest(); });
    road.push_back(
        RoadKit::withPicture(std::move(page), "missions-achievements", "The achievements page", [&kit] {
            const MenuMission& menu = *missions(kit);
            RoadKit::Widgets out{menu.titleLabel.get()};
            for (const StructProgressItem* row : shownRows(menu))
                if (whole(*row))
                    for (const ui::Label* label : rowLabels(*row)) out.push_back(label);
            return out;
        }));
    return road;
}

const Roads::HubEntry missionsEntry("missions", missionsRoad);

} // namespace

} // namespace quiz
