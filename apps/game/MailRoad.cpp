// The road "mail": a new player's start up to the hub, the entertainment menu from the bar and its mail
// box, where the welcome mail waits. It ends on the mail page with its rows slid in; the picture there
// holds the back, title and content of every row the list's clip shows whole.
#include "apps/game/EntertainmentSteps.h"
#include "apps/game/Roads.h"
#include "engine/desktop/UiDrawer.h"
#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "engine/ui/UICamera.h"
#include "menus/MenuEntertainment.h"
#include "menus/StructMailItem.h"
#include "toolkit/WidgetScrollView.h"

namespace quiz {

namespace {

MenuEntertainment* entertainment() { return EntertainmentSteps::menu(); }

bool inside(const ui::Widget& widget, const eng::Camera& camera) {
    const eng::Rect clip = eng::UiDrawer::clipFor(widget, camera);
    for (const eng::Vec3 corner : widget.worldCorners()) {
        const eng::Vec3 s = camera.worldToScreenPoint(corner);
        if (s.x < clip.x || s.y < clip.y || s.x > clip.x + clip.width || s.y > clip.y + clip.height)
            return false;
    }
    return true;
}

// The back, the title and the shown content label of each row the clip holds whole.
std::vector<const ui::Widget*> wholeRows() {
    std::vector<const ui::Widget*> out;
    MenuEntertainment* menu = entertainment();
    const ui::UICamera* ui = menu ? ui::UICamera::forObject(menu->object()) : nullptr;
    if (!ui || !menu->mailScrollView) return out;
    const eng::Camera& camera = *ui->camera();
    for (WidgetScrollView::ScrollItem* item : menu->mailScrollView->getVisualItems()) {
        const auto* row = dynamic_cast<const StructMailItem*>(item);
        const ui::Widget* back = row ? row->object().getComponent<ui::Widget>() : nullptr;
        if (!back || !RoadKit::shown(&row->object()) || !inside(*back, camera)) continue;
        out.push_back(back);
        out.push_back(row->titleLabel.get());
        out.push_back(RoadKit::shown(&row->contentLabel01->object()) ? row->contentLabel01.get()
                                                                     : row->contentLabel02.get());
    }
    return out;
}

std::vector<RoadStep> mailRoad(RoadKit& kit) {
    std::vector<RoadStep> road;
    for (RoadStep& step : EntertainmentSteps::toPage(
             kit, "the mail box", [](const MenuEntertainment& m) { return m.mailItemObj.get(); }))
        road.push_back(std::move(step));
    RoadStep page = RoadKit::waitFor("MenuEntertainment: the mail page with its rows", [] {
        return entertainment()->state() == MenuEntertainment::STATE_MAIL && !wholeRows().empty();
    });
    page.detail = [] {
        return "the menu in state " + std::to_string(entertainment()->state()) + " with " +
               std::to_string(wholeRows().size() / 3) + " whole rows";
    };
    road.push_back(RoadKit::withHubPicture(std::move(page), "mail", "The mail page", wholeRows));
    return road;
}

const Roads::HubEntry mailEntry("mail", mailRoad);

} // namespace

} // namespace quiz
