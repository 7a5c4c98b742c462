// The hub's shop sub menu. Its main page offers diamonds (products bought with real money through the
// store), coins and hearts (packs exchanged for diamonds); each opens the list page once its server
// query has succeeded. The diamond page carries the discount banner, whose text stands one character
// per label along an arch. Every step of its animations is a method reached by name on its own object.
#pragma once

#include "menus/MenuPagedBehaviour.h"

#include <string>
#include <vector>

class StructShopItem;

class MenuShop : public MenuPagedBehaviour {
    ENG_COMPONENT(MenuShop, MenuPagedBehaviour)
public:
    static constexpr int STATE_MAIN = 1;
    static constexpr int STATE_DIAMOND = 2;
    static constexpr int STATE_COIN = 3;
    static constexpr int STATE_HEART = 4;
    static constexpr float DISCOUNT_MOVE_TIME = 0.2f;
    static constexpr float DISCOUNT_EASE_RATE = 5;

    MenuShop();

    // ---- set in the scene (besides the title bar's) ----
    eng::Ref<eng::Object> mainPageObj, diamondItemObj, coinItemObj, heartItemObj;
    eng::Ref<eng::Object> btnDiamondObj, btnCoinObj, btnHeartObj;
    eng::Ref<ui::Label> diamondItemNameLabel, coinItemNameLabel, heartItemNameLabel;
    eng::Ref<eng::Object> diamondSaleObj;
    eng::Ref<eng::Object> shopPageObj;
    eng::Ref<WidgetScrollView> shopScrollView;
    eng::Ref<ui::Widget> anchorWithDiscountWidget, anchorWithoutDiscountWidget;
    eng::Ref<eng::Object> shopScrollPanel;
    eng::Ref<eng::Object> discountObj;
    eng::Ref<eng::Object> discountFirstObj, discountDayObj, discountLessObj, discountWeekendObj;
    eng::Ref<ui::Label> discountLabelZHTW, discountLabelENUS;

    void refreshValue() override;

    void onBackClicked(eng::Object* btnObj) override;
    void onMainPageButtonClicked(eng::Object* btnObj);
    void onDiamondBuyClicked(eng::Object* btnObj);
    void onCoinBuyClicked(eng::Object* btnObj);
    void onHeartBuyClicked(eng::Object* btnObj);

    // The banner: shown with its kind's text on the diamond page when the server names a discount.
    void setDiscount(bool visible);
    void buildDiscountText();

    // ---- steps reached by name ----
    void mainItemMoveIn();
    void onMainItemMoveIn();
    void mainItemMoveOut(bool isTitleMoveOut, const std::string& next);
    void onMainItemMoveOutEnd(const std::string& next);
    void onTitleItemOutEnd(const std::string& next);
    void onQueryPurchaseInfo(bool success);
    void onQueryCoinStoreInfo(bool success);
    void onQueryHeartStoreInfo(bool success);
    void onMainPageToDiamond();
    void onMainPageToDiamondEnd();
    void onMainPageToCoin();
    void onMainPageToHeart();
    void onMainPageToShopEnd(int state);
    void onDiamondPurchased(bool success);
    void onCoinExchangedNotEnough(int selection);
    void onCoinExchangeDoubleCheck(int selection);
    void onCoinExchanged(bool success);
    void onShopPageBackMain();
    void exitShop();
    void exitShopToAnother();

    // The banner's character labels of one language (0 or 1), the base label first.
    const std::vector<eng::Ref<ui::Label>>& discountLabels(int language) const {
        return language == 0 ? discountLabelZHTWList : discountLabelENUSList;
    }

    static void bindMethods(eng::ClassInfo& c);
    void visitFields(eng::FieldVisitor& v) override;

protected:
    void onLevelInitialize() override;
    void onLevelAdded() override;

private:
    using ShopClick = void (MenuShop::*)(eng::Object*);
    std::vector<eng::Object*> mainItems() const;
    void onQueryAnswer(bool success, const std::string& next);
    void showList(int state, const std::string& end);
    void pageItemOut(const std::string& next) override;
    void discountOut();
    void entriesIn();
    void exchange(eng::Object* btnObj, int state);
    StructShopItem* rowOf(eng::Object* btnObj) const;
    const char* discountTextKey();
    void placeDiscountArch(const std::vector<eng::Ref<ui::Label>>& labels, size_t n, int language);

    eng::Vec3 discountOrigin{0, 0, 0};
    eng::Vec3 discountLabelOrigin{0, 0, 0};
    float mainItemX = 0;
    std::vector<eng::Ref<ui::Label>> discountLabelZHTWList;
    std::vector<eng::Ref<ui::Label>> discountLabelENUSList;
    bool initDiscountLabelOriginFlag = false;
    std::string purchaseIDStamp;
    int exchangeStateStamp = STATE_COIN; // the pack page an exchange returns to
};
