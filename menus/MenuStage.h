// Stage select, a sub menu of the hub: the parent stages (groups of child stages) as a scrolling column
// with the newest on top, then the child stages of the chosen parent with their stars, then a booster
// page on which the player buys any of eight boosters with coins before the stage starts. It is entered
// from the world screen (its background drops in) or from the results of a stage game (the background is
// already on screen). Every step of its animations is a call by name on its own object.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "menus/MenuBehaviour.h"

#include <string>
#include <vector>

class StructStageItem;
namespace ui {
class Label;
class Panel;
class ScrollView;
class Toggle;
class Widget;
} // namespace ui

class MenuStage : public MenuBehaviour {
    ENG_COMPONENT(MenuStage, MenuBehaviour)
public:
    static constexpr int TYPE_FROM_WORLD = 0;
    static constexpr int TYPE_FROM_RESULT = 1;

    static constexpr int STATE_ANIMATING = 0;
    static constexpr int STATE_PARENT_STAGE = 1;
    static constexpr int STATE_CHILD_STAGE = 2;
    static constexpr int STATE_ITEM_PAGE = 3;

    static constexpr int ITEM_PER_PAGE = 6;
    static constexpr float ITEM_DELAY = 0.05f;
    static constexpr float ROW_SPACE = 140;

    // ---- set in the scene ----
    eng::Ref<ui::Widget> backgroundWidget;
    eng::Ref<ui::Widget> itemBackgroundWidget; // the dimming behind the booster page
    eng::Ref<eng::Object> titleBGObj, titleItemObj, titleGearObj;
    eng::Ref<eng::Object> btnBackObj, btnInfoObj;
    eng::Ref<ui::Label> titleLabel;
    eng::Ref<ui::Panel> scrollViewPanel;
    eng::Ref<ui::ScrollView> scrollView;
    eng::Ref<eng::Object> scrollBarObj;
    eng::Ref<eng::Object> parentStageItemRootObj, childStageItemRootObj;
    eng::Ref<StructStageItem> parentStageItemPrototype, childStageItemPrototype;
    eng::Ref<eng::Object> itemPageObj, itemPageMainObj;
    eng::Ref<ui::Label> itemPageTitleLabel;
    eng::Ref<eng::Object> btnItemCloseObj, btnItemPlayObj;
    std::vector<eng::Ref<eng::Object>> btnItemObjs; // the eight booster toggles, by booster id
    std::vector<eng::Ref<ui::Label>> itemPriceLabels;
    eng::Ref<ui::Label> itemSummaryLabel;

    void setMenuType(int type) { menuType = type; }

    bool isMenuOperable() override;
    void backMenuHome() override;
    void gotoAnotherMenu(MenuBehaviour* another) override;
    void onComeFromAnotherMenu(MenuBehaviour* another) override;
    void refreshValue() override;

    // ---- buttons ----
    void onBackClicked(eng::Object* btnObj);
    void onInfoClicked(eng::Object* btnObj);
    void onParentStageButtonClicked(eng::Object* btnObj);
    void onChildStageButtonClicked(eng::Object* btnObj);
    void onItemPageButtonClicked(eng::Object* btnObj);

    // ---- answers and animation steps by name ----
    void onAndroidBackKeyPressed();
    void onParentTitleBGIn();
    void onParentItemMoveIn();
    void onParentGearIn();
    void onParentItemMoveOut();
    void onParentGearOut(std::string next);
    void onChildItemMoveIn();
    void onChildGearIn();
    void onChildItemMoveOut();
    void onChildGearOut(std::string next);
    void onStageItemMoveOut(std::string next);
    void onBackItemMoveOut();
    void onMenuStageMoveOut();
    void onGotoAnotherItemMoveOut();
    void onItemPageOpened();
    void onItemPageClosed();
    void onGameStageStart(bool success);

    int state() const { return menuState; }
    int type() const { return menuType; }
    int parentSelection() const { return parentStageSelect; }
    int childSelection() const { return childStageSelect; }
    const std::vector<eng::Ref<StructStageItem>>& parentRows() const { return parentStageItemList; }
    const std::vector<eng::Ref<StructStageItem>>& childRows() const { return childStageItemList; }
    eng::Vec3 parentOrigin() const { return parentStageItemOrigin; }
    eng::Vec3 childOrigin() const { return childStageItemOrigin; }

    static void bindMethods(eng::ClassInfo& c);
    void visitFields(eng::FieldVisitor& v) override;

protected:
    void onLevelInitialize() override;
    void onLevelAdded() override;

private:
    using RowList = std::vector<eng::Ref<StructStageItem>>;

    void bindButtons();
    void buildParentList();
    void enterInChildStageMenu(int parentStage);
    // Rows 0 .. count-1 of `rows` (cloned from its first row as needed) active and filled, the newest
    // (the last) at the origin and the older ones below it; the rows after them inactive.
    template <class Fill>
    void layoutRows(RowList& rows, int count, eng::Vec3 origin, Fill fill);
    void resetScrollView();
    std::string titleText(bool parentList) const;
    static int rowIndex(const RowList& rows, const eng::Object* btnObj);

    void stageItemMoveIn(const RowList& rows, eng::Vec3 origin, const std::string& next);
    void stageItemMoveOut(const RowList& rows, const std::string& next);
    void parentExitAnime(const std::string& next);
    void childExitAnime(const std::string& next);
    void listExit(const char* gearOut, const std::string& next);
    void gearIn(const std::string& next);
    void hideLists();

    // ---- booster page ----
    void openItemPage();
    void closeItemPage();
    void startStage();
    void onItemToggled(int item);
    int itemPrice(int item) const;
    int boosterOf(const eng::Object* btnObj) const;
    ui::Toggle* toggleAt(int item) const;
    std::vector<int> usedItems() const;
    void setToggles(const std::vector<int>& on);
    void countSummaryTo(int total);

    int menuType = TYPE_FROM_WORLD;
    int menuState = STATE_ANIMATING;
    int parentStageSelect = 0;
    int childStageSelect = 0;
    RowList parentStageItemList, childStageItemList;
    eng::Vec3 parentStageItemOrigin{0, 0, 0}, childStageItemOrigin{0, 0, 0};
    eng::Vec3 titleBGOrigin{0, 0, 0}, titleItemOrigin{0, 0, 0};
    eng::Ref<MenuBehaviour> anotherMenuStamp;
    std::vector<int> usedItemsStamp; // the boosters of the start under way
};
