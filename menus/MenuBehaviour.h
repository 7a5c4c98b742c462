// The base of the hub's sub menus: a level that the hub pushes above the world screen, at most one at a
// time. The hub's bottom bar talks to a sub menu only through the operations below; the shared entrance
// and exit animations give every sub menu the same background drop, title bar with its turning gear and
// staggered item columns. Every chained callback is a call by name on the menu's own object.
//
// The contract every sub menu keeps:
//  - isMenuOperable(): its state is not "animating" (0) and its object is active;
//  - backMenuHome(): only when operable: "Sound/button3", state 0, its exit animation, and at its end
//    finishBackHome();
//  - gotoAnotherMenu(another): only when operable: the other menu stored, state 0, its exit animation,
//    and at its end finishGotoAnother(stored);
//  - onComeFromAnotherMenu(another): records that the next entry comes from another sub menu, whose
//    background is already on screen.
#pragma once

#include "engine/core/Math.h"
#include "engine/msg/Arg.h"
#include "engine/msg/Record.h"
#include "toolkit/GLevel.h"

#include <memory>
#include <string>
#include <vector>

class CCFiniteTimeAction;
namespace ui {
class Label;
class Widget;
} // namespace ui

class MenuBehaviour : public GLevel {
    ENG_COMPONENT(MenuBehaviour, GLevel)
public:
    static constexpr float SLIDE_DISTANCE = 720; // title items and list items slide by a screen's width
    static constexpr float ITEM_MOVE_TIME = 0.2f;
    static constexpr int NO_ITEM_CAP = -1;

    MenuBehaviour() = default;

    virtual bool isMenuOperable() = 0;
    virtual void backMenuHome() = 0;
    virtual void gotoAnotherMenu(MenuBehaviour* another) = 0;
    virtual void onComeFromAnotherMenu(MenuBehaviour* another) = 0;

    // The menu re-texts itself (language change) and re-reads the values it shows.
    virtual void refreshValue() {}
    // The bar button of this very menu was pressed while it is open (usually its own Back on a sub page).
    virtual void onSelfMenuPressed() {}

    // The chained steps of the title animations, reached by name.
    struct TitleStep : eng::Record {
        eng::Ref<eng::Object> item;
        eng::Ref<eng::Object> gear;
        std::string next;
        eng::Arg param;
    };
    struct TitleChange : eng::Record {
        eng::Ref<eng::Object> item;
        eng::Vec3 origin{0, 0, 0};
        eng::Ref<eng::Object> gear;
        eng::Ref<ui::Label> label;
        std::string changeTitle;
        std::string callOnMoveIn;
        std::string next;
        eng::Arg param;
    };
    void animateTitleItemIn02(std::shared_ptr<TitleStep> step);
    void animateTitleItemOut02(std::shared_ptr<TitleStep> step);
    void animateTitleItemOutIn02(std::shared_ptr<TitleChange> change);

    static void bindMethods(eng::ClassInfo& c);

protected:
    void animateBGIn(ui::Widget* bgWidget, eng::Vec3 bgOrigin, const std::string& next,
                     const eng::Arg& param);
    void animateBGOut(ui::Widget* bgWidget, const std::string& next, const eng::Arg& param);
    void animateTitleBGIn(eng::Object* titleBGObj, eng::Vec3 titleBGOrigin, const std::string& next,
                          const eng::Arg& param);
    void animateTitleBGOut(eng::Object* titleBGObj, const std::string& next, const eng::Arg& param);
    void animateTitleItemIn(eng::Object* titleItemObj, eng::Vec3 titleItemOrigin, eng::Object* titleGearObj,
                            const std::string& next, const eng::Arg& param);
    void animateTitleItemOut(eng::Object* titleItemObj, eng::Object* titleGearObj, const std::string& next,
                             const eng::Arg& param);
    void animateTitleItemOutIn(eng::Object* titleItemObj, eng::Vec3 titleItemOrigin,
                               eng::Object* titleGearObj, ui::Label* titleLabel,
                               const std::string& changeTitle, const std::string& callOnMoveIn,
                               const std::string& next, const eng::Arg& param);
    void itemMoveIn(const std::vector<eng::Object*>& itemArray, float originX, float itemDelay, int itemMax,
                    bool reverse, const std::string& next, const eng::Arg& param);
    void itemMoveOut(const std::vector<eng::Object*>& itemArray, float itemDelay, int itemMax, bool reverse,
                     const std::string& next, const eng::Arg& param);

    // The ends of the two exits of the contract, for the subclasses' last exit callback.
    void finishBackHome();
    void finishGotoAnother(MenuBehaviour* another);

    // The action on the target, then the call by name on the menu's own object.
    void runThen(eng::Object* target, std::shared_ptr<CCFiniteTimeAction> action, const std::string& next,
                 const eng::Arg& param = {});

private:
    enum class Slide { In, Out };
    void itemMove(const std::vector<eng::Object*>& itemArray, Slide slide, float originX, float itemDelay,
                  int itemMax, bool reverse, const std::string& next, const eng::Arg& param);
};
