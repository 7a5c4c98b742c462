// The base of the hub's paged sub menus (missions, shop, rankings): a title bar over a background
// panel, a first page and the pages opened from it, and a state that is STATE_ANIMATING (0) while
// anything moves. It answers the hub's operations the same way for all of them:
//  - isMenuOperable(): not animating and active;
//  - backMenuHome() / gotoAnotherMenu(): when not animating, the menu's pageItemOut with its exit name;
//  - onSelfMenuPressed(): on a page past the first, the menu's own Back;
//  - onAndroidBackKeyPressed (by name): the menu's own Back.
// Each menu names its exit steps; it binds its names to the shared steps below (onExitHome01,
// onExitHome02, onExitToAnother01), which chain to one another by those names. The first exit step of
// each way out (hiding the menu's own pages) and everything page-specific stay with the menu.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "menus/MenuBehaviour.h"
#include "toolkit/GMenuList.h"

#include <string>

class WidgetScrollView;
namespace ui {
class Label;
class Widget;
} // namespace ui

class MenuPagedBehaviour : public MenuBehaviour {
    ENG_COMPONENT(MenuPagedBehaviour, MenuBehaviour)
public:
    static constexpr int STATE_ANIMATING = 0;
    static constexpr float ROW_MOVE_DELAY = 0.1f; // a page list's rows slide in and out one by one
    static constexpr int ROW_MOVE_CAP = 7;

    // ---- set in the scene ----
    eng::Ref<ui::Label> titleLabel;
    eng::Ref<ui::Widget> bgSprite;
    eng::Ref<eng::Object> titleBGObj, titleItemObj, titleGearObj, btnBackObj;

    bool isMenuOperable() override;
    void backMenuHome() override;
    void gotoAnotherMenu(MenuBehaviour* another) override;
    void onComeFromAnotherMenu(MenuBehaviour* another) override;
    void onSelfMenuPressed() override;
    void onAndroidBackKeyPressed();

    // The menu's own Back, and its current page's items out before one of the exits below.
    virtual void onBackClicked(eng::Object* btnObj) = 0;
    virtual void pageItemOut(const std::string& next) = 0;

    int state() const { return animateState; }
    const std::string& titleKey() const { return titleKeyStamp; }

    static void bindMethods(eng::ClassInfo& c);
    void visitFields(eng::FieldVisitor& v) override;

protected:
    // The names of a menu's exit steps, in the order they run.
    struct ExitNames {
        const char* home;      // after pageItemOut on the way home
        const char* home01;    // after the title item is out
        const char* home02;    // after the background is out
        const char* another;   // after pageItemOut on the way to another menu
        const char* another01; // after the title item is out
    };
    MenuPagedBehaviour(int firstPageState, ExitNames exits);

    // Null-safe helpers for the menus' optional fields.
    static void show(const eng::Ref<eng::Object>& o, bool active) { show(o.get(), active); }
    static void show(eng::Object* o, bool active);
    static void setText(const eng::Ref<ui::Label>& label, const std::string& text);
    static eng::Vec3 localPosition(const eng::Object* o);

    // Keeps the places the entrance starts from; for onLevelInitialize.
    void keepOrigins();
    // The background and title bar in (or, coming from another menu, whose background is still on
    // screen, the title bar shown in place at once), then the call of `next` on this object.
    void backgroundIn(const std::string& next);
    void setTitle(std::string key);
    // A page list filled with `datas` and its rows slid in with scrolling locked, then `next`.
    void rowsIn(WidgetScrollView& list, GMenuList::DataList datas, bool usingDefaultItems,
                const std::string& next, const eng::Arg& param = {});
    // A page list's rows slid out with scrolling locked, then `next` (on the next step without a list).
    void rowsOut(WidgetScrollView* list, const std::string& next);

    // The shared exit steps, bound by each menu under its own names.
    void onExitHome01();
    void onExitHome02();
    void onExitToAnother01();
    // The title item out, then the next exit step of the way home or to another menu (which also
    // forgets that this entry came from another menu).
    void titleOutHome();
    void titleOutToAnother();

    int animateState = STATE_ANIMATING;
    bool isComeFromAnotherMenu = false;
    eng::Vec3 bgSpriteOrigin{0, 0, 0};
    eng::Vec3 titleBGOrigin{0, 0, 0};
    eng::Vec3 titleItemOrigin{0, 0, 0};
    std::string titleKeyStamp;
    eng::Ref<MenuBehaviour> anotherMenuStamp; // gone with its object: the exit to it is refused

private:
    int firstPageState;
    ExitNames exitNames;
};
