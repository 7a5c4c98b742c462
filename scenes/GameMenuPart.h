// What one part of the "GameMenu" builder works with. The flat part builds the root, the hub, its
// header, bar and notices, and one inactive object per sub-menu slot; each slot's part then builds its
// menu into that object (which must stay the ancestor of everything that answers the menu's back key,
// since the hub broadcasts the key to it and its children), sets the hub's slot field, and names the
// guide overlays it needs. A sub menu's background carries a collider between the header and the bar,
// below its own buttons: the world stays active under an open sub menu, and a press reaching it would
// launch a mode. The menu's panel (SUB_MENU_DEPTH) goes on the slot object itself: presses go to the
// highest panel first, so a collider outside that panel would rank with the root's widgets, under the
// world's. The settings dialog and the guides are built after every part, above their panels.
#pragma once

#include "engine/core/Math.h"
#include "engine/ui/Label.h"
#include "gameplay/GuidesInfo.h"
#include "toolkit/WidgetScrollView.h"

#include <functional>
#include <string>
#include <vector>

class GameMenu;
namespace eng {
class Engine;
class MeshRenderer;
class Object;
} // namespace eng
namespace ui {
class ScrollView;
class Sprite;
class UIRoot;
} // namespace ui

namespace quiz {

struct GameMenuPart {
    // Sub menus draw and take presses between the world and the header and bar.
    static constexpr int SUB_MENU_DEPTH = 100;
    static constexpr int HEADER_DEPTH = 1000;

    eng::Engine& engine;
    ui::UIRoot& root; // the flat root (the first root of the scene)
    GameMenu& hub;
    eng::Object& slot;                           // the part's own object, inactive, under the hub
    std::vector<GuidesInfo::GuidesType>& guides; // overlays the scene's GuidesInfo builds

    // A mesh renderer drawing a centred unit quad scaled to its size on screen, with a material of the
    // built-in alpha-blended shader: where the hub and its menus show a picture made at run time.
    static eng::MeshRenderer* quadRenderer(eng::Object* parent, std::string name, eng::Vec2 size);

    // ---- the builders the parts share ----
    static constexpr int TEXT_DEPTH = 4; // labels draw above the sprites of their panel
    // A sub menu's title bar, clear of the header's settings button, and its lists below it down to the
    // hub's bar.
    static constexpr float SUB_MENU_TITLE_Y = 385;
    static constexpr float SUB_MENU_LIST_TOP = 325;
    static constexpr float SUB_MENU_LIST_BOTTOM = -505;
    static constexpr float SUB_MENU_LIST_WIDTH = 700;

    static eng::Object* node(eng::Object* parent, std::string name, eng::Vec2 position);
    static ui::Label* label(eng::Object* parent, std::string name, eng::Vec2 position, eng::Vec2 size,
                            eng::Color color, int fontSize,
                            ui::Label::Alignment alignment = ui::Label::Alignment::Center,
                            int depth = TEXT_DEPTH);
    static eng::Object* sprite(eng::Object* parent, std::string name, std::string spriteName,
                               eng::Vec2 position, eng::Vec2 size, int depth);

    // The frame every sub menu shares: the background (with the collider that keeps presses off the
    // world), the title bar's background, its item with the title, the gear and the back button.
    struct Frame {
        ui::Sprite* bgSprite;
        eng::Object* titleBGObj;
        eng::Object* titleItemObj;
        ui::Label* titleLabel;
        eng::Object* titleGearObj;
        eng::Object* btnBackObj;
    };
    static Frame subMenuFrame(eng::Object* slot, std::string backSprite);
    template <class Menu>
    static void subMenuFrame(Menu& menu, eng::Object* slot, std::string backSprite) {
        const Frame f = subMenuFrame(slot, std::move(backSprite));
        menu.bgSprite = f.bgSprite;
        menu.titleBGObj = f.titleBGObj;
        menu.titleItemObj = f.titleItemObj;
        menu.titleLabel = f.titleLabel;
        menu.titleGearObj = f.titleGearObj;
        menu.btnBackObj = f.btnBackObj;
    }

    // A page (an object under the slot) with a recycled list clipped to [bottom, top] of the screen,
    // its first row's centre at the top; `makeRow` builds the template row into the list's content.
    using RowMaker =
        std::function<WidgetScrollView::ScrollItem*(eng::Object* content, ui::ScrollView& scroll)>;
    struct ListPage {
        eng::Object* page;
        WidgetScrollView* list;
    };
    static ListPage listPage(eng::Object* slot, std::string name, float top, float bottom, float rowHeight,
                             float rowSpace, const RowMaker& makeRow);
};

} // namespace quiz
