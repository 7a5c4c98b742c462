// The shop menu through the real "GameMenu" scene, logged in over the scripted server: the slot's
// layout, the arched banner text, the banner and the list's clip, the diamond page with its VIP row
// and purchases, the pack exchanges, the icon variants, and one table of (state, input) -> effect.
#include "menus/MenuShop.h"

#include "core/CONST.h"
#include "core/GameSystem.h"
#include "core/Networking.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/prefs/PrefStore.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"
#include "menus/StructShopItem.h"
#include "sdk/Tamberlyn2.h"
#include "tests/menus/GameMenuFixture.h"
#include "tests/support/PopupDriver.h"
#include "tests/support/UiPointer.h"
#include "toolkit/WidgetScrollView.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace quiz::test {
namespace {

// The VIP product ("numarill.vip" in the settings) is sent last and listed first.
const char* kProductsWithVip = R"({"discount_type":"first_purchase","discount":20,"products":[
    {"google_id":"numarill.d100","id":"p1","name":"100 diamonds","icon":1,"price":"$1"},
    {"google_id":"numarill.d500","id":"p2","name":"500 diamonds","icon":2,"price":"$4"},
    {"google_id":"numarill.vip","id":"p9","name":"VIP","icon":0,"price":"$9"}]})";
// The second product's icon 9 lies past the variants of a row, which the icon test relies on. With
// no product for the pre-placed row, both go to template rows.
const char* kProductsWithoutVip = R"({"discount_type":"","discount":0,"products":[
    {"google_id":"numarill.d100","id":"p1","name":"100 diamonds","icon":1,"price":"$1"},
    {"google_id":"numarill.d500","id":"p2","name":"500 diamonds","icon":9,"price":"$4"}]})";
const char* kTwoProducts = R"([
    {"google_id":"numarill.d100","id":"p1","name":"100 diamonds","icon":1,"price":"$1"},
    {"google_id":"numarill.d500","id":"p2","name":"500 diamonds","icon":2,"price":"$4"}])";
// Each type has one pack with a numeric price, 30, and one priced "3x", which does not parse as a
// number. The ids start with the type's letter, so a request shows which page it came from.
const char* kPacks = R"({"items":{
    "coin":[{"id":"c1","name":"1000 coins","diamond":"30"},{"id":"c2","name":"5000 coins","diamond":"3x"}],
    "heart":[{"id":"h1","name":"5 hearts","diamond":"30"},{"id":"h2","name":"10 hearts","diamond":"3x"}]}})";

// A null reference counts as not shown. The hierarchy is asked, not the object's own flag, so an
// active object under a hidden page is not shown either.
bool shown(const eng::Ref<eng::Object>& o) { return o && o->activeInHierarchy(); }
template <class W>
bool shown(const eng::Ref<W>& w) {
    return w && w->object().activeInHierarchy();
}

// A tilt read back in degrees, as a signed angle.
float signedAngle(float degrees) { return degrees > 180 ? degrees - 360 : degrees; }

// The list is pasted in unquoted and must itself be a JSON array: products("other_discount", 20,
// "[]") gives {"discount_type":"other_discount","discount":20,"products":[]}. The kind is not
// escaped, so it must hold no quotes.
std::string products(const char* discountType, int discount, const char* list) {
    return std::string(R"({"discount_type":")") + discountType + R"(","discount":)" + std::to_string(discount) +
           R"(,"products":)" + list + "}";
}

// Drives the shop through the hub the way a player does. A server answer is scripted first, then a
// tap sends the request, then settle() runs the engine until the menu reports the wanted state.
// The list pages are opened from the main page, so backToMain() has to come between two of them.
class MenuShopTest : public GameMenuFixture {
protected:
    // The hub with a test menu in the mission slot (the other menu of the bar), then the shop opened
    // from the bar and settled on its main page.
    void open(bool settleMain = true) {
        // The callback receives the hub while it loads, so the mission slot and the sale flag are
        // in place before the hub starts.
        load([this](GameMenu& h) {
            h.menuMission = mission = slotMenu(h, "MenuMission");
            sys().hasNewDiscount(newDiscount);
        });
        // The cast also checks that the slot holds a MenuShop. A failed ASSERT leaves this helper,
        // not the test that called it.
        menu = dynamic_cast<MenuShop*>(hub->menuShop.get());
        ASSERT_NE(menu, nullptr);
        UiPointer(e()).tap(*hub->btnMenuShopObj);
        // Left unsettled, the menu is still animating in, which the input table needs for its
        // earliest state.
        if (settleMain) settle(MenuShop::STATE_MAIN);
    }
    // Declaring settle here hides the base's two-argument settle for unqualified calls, hence the
    // qualified name.
    void settle(int state) { GameMenuFixture::settle(*menu, state); }
    void tap(const eng::Ref<eng::Object>& o) { UiPointer(e()).tap(*o); }
    // The answer is queued before the tap because the tap may send the query at once. The
    // parameter hides the fixture's answer(), so the call needs this->.
    void openDiamonds(const std::string& answer) {
        this->answer("purchase_info", success(json(answer)));
        tap(menu->btnDiamondObj);
        settle(MenuShop::STATE_DIAMOND);
    }
    // The pack list is loaded once for both pages, so an answer is scripted just while the loaded
    // flag is unset; a later opening would leave it unused. Any state but STATE_HEART taps the
    // coin button.
    void openPacks(int state) {
        if (!Networking::Net().loadOnceFlags[Networking::LOAD_STORE_INFO])
            answer("store_info", success(json(kPacks)));
        tap(state == MenuShop::STATE_HEART ? menu->btnHeartObj : menu->btnCoinObj);
        settle(state);
    }
    void backToMain() {
        tap(menu->btnBackObj);
        settle(MenuShop::STATE_MAIN);
    }
    // Inactive items are skipped, so an unused VIP row is not counted. With the VIP product that
    // row comes at index 0 and the template rows follow; an item of another type would come out as
    // null.
    std::vector<StructShopItem*> rows() const {
        std::vector<StructShopItem*> out;
        for (WidgetScrollView::ScrollItem* item : menu->shopScrollView->getVisualItems())
            if (item->object().activeSelf()) out.push_back(dynamic_cast<StructShopItem*>(item));
        return out;
    }
    // The row placed in the scene ahead of the template rows. It exists with or without a VIP
    // product, so tests look at its active flag; at() throws if the list has no such row.
    StructShopItem& vipRow() const {
        return *menu->shopScrollView->defaultItemObjs.at(0)->getComponent<StructShopItem>();
    }
    // The clip height of the list's panel.
    float clipHeight() const {
        return menu->shopScrollView->scrollView->object().getComponent<ui::Panel>()->baseClipRegion().w;
    }

    bool newDiscount = true; // the saved flag as the hub starts
    MenuShop* menu = nullptr;
    TestSubMenu* mission = nullptr;
};

// The slot as the scene builds it: waiting inactive under the hub, the title bar under the header's
// settings button, the list between the header and the bar with the banner's height between its two
// clip anchors, the VIP row as the list's head row, and the banner's pictures and base labels.
TEST_F(MenuShopTest, TheSceneBuildsTheShopBetweenTheHeaderAndTheBar) {
    load();
    menu = dynamic_cast<MenuShop*>(hub->menuShop.get());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(&menu->object(), hub->object().find("MenuShop"));
    EXPECT_FALSE(menu->object().activeSelf());
    // World y grows upward: corner 0 gives a widget's bottom edge and corner 1 its top edge in the
    // comparisons below.
    const float headerBottom =
        hub->object().find("Header/HeaderBack")->getComponent<ui::Widget>()->worldCorners()[0].y;
    const float barTop = hub->object().find("Bar/BarBack")->getComponent<ui::Widget>()->worldCorners()[1].y;
    const float settingsBottom = hub->btnMenuSettingObj->getComponent<ui::Widget>()->worldCorners()[0].y;
    EXPECT_LT(menu->btnBackObj->getComponent<ui::Widget>()->worldCorners()[1].y, settingsBottom);
    const auto with = menu->anchorWithDiscountWidget->worldCorners();
    const auto without = menu->anchorWithoutDiscountWidget->worldCorners();
    for (const auto& area : {with, without}) {
        EXPECT_LE(area[1].y, headerBottom + 0.01f);
        EXPECT_GE(area[0].y, barTop - 0.01f);
    }
    // The clip area for a banner ends higher than the other by the banner's height, so the banner
    // fits below the shortened list and above the bar.
    const auto banner = menu->discountObj->getComponentInChildren<ui::Widget>()->worldCorners();
    EXPECT_NEAR(with[0].y - without[0].y, banner[1].y - banner[0].y, 0.01f) << "the banner's height apart";
    EXPECT_GE(banner[0].y, barTop - 0.01f);
    EXPECT_LE(banner[1].y, with[0].y + 0.01f) << "the banner stays out of the shortened clip";
    const WidgetScrollView& list = *menu->shopScrollView;
    EXPECT_EQ(&list.object(), menu->shopScrollPanel.get());
    ASSERT_EQ(list.defaultItemObjs.size(), 1u);
    EXPECT_NE(list.defaultItemObjs[0]->getComponent<StructShopItem>(), nullptr);
    // One template serves the diamond, coin and heart lists, so it must carry icon variants of all
    // three types.
    auto* proto = dynamic_cast<StructShopItem*>(list.prototypeItem.get());
    ASSERT_NE(proto, nullptr);
    EXPECT_FALSE(proto->diamondIconTypeObjs.empty());
    EXPECT_FALSE(proto->coinIconTypeObjs.empty());
    EXPECT_FALSE(proto->heartIconTypeObjs.empty());
    for (const eng::Ref<eng::Object>& o : {menu->discountFirstObj, menu->discountDayObj, menu->discountLessObj,
                                           menu->discountWeekendObj})
        EXPECT_EQ(o->parent(), menu->discountObj.get());
    EXPECT_EQ(menu->discountLabelZHTW->object().parent(), menu->discountObj.get());
    EXPECT_EQ(menu->discountLabelENUS->object().parent(), menu->discountObj.get());
}

TEST_F(MenuShopTest, TheHubsShopButtonOpensTheMainPageWithItsEntriesAndSaleBadge) {
    open();
    EXPECT_EQ(top(), "MenuShop");
    EXPECT_TRUE(shown(menu->mainPageObj));
    EXPECT_FALSE(shown(menu->shopPageObj));
    EXPECT_FALSE(shown(menu->discountObj));
    EXPECT_EQ(menu->titleKey(), CONST::TEXT_SHOP_TITLE);
    EXPECT_EQ(menu->titleLabel->text(), sys().getText(CONST::TEXT_SHOP_TITLE));
    EXPECT_EQ(menu->diamondItemNameLabel->text(), sys().getText(CONST::TEXT_SHOP_TITLE_DIAMOND));
    EXPECT_EQ(menu->coinItemNameLabel->text(), sys().getText(CONST::TEXT_SHOP_TITLE_COIN));
    EXPECT_EQ(menu->heartItemNameLabel->text(), sys().getText(CONST::TEXT_SHOP_TITLE_HEART));
    EXPECT_TRUE(shown(menu->diamondSaleObj));
    sys().hasNewDiscount(false);
    menu->refreshValue();
    EXPECT_FALSE(shown(menu->diamondSaleObj));
    for (const eng::Ref<eng::Object>& entry : {menu->coinItemObj, menu->heartItemObj})
        EXPECT_NEAR(entry->transform().localPosition().x, menu->diamondItemObj->transform().localPosition().x,
                    0.01f);
}

// The arch with the headless font metrics: each label's y and tilt, its x from the printed widths (the
// labels touch and the middle sits on the base label's place), one character per label.
TEST_F(MenuShopTest, TheBannerTextStandsOneCharacterPerLabelAlongAnArch) {
    open();
    openDiamonds(kProductsWithVip);
    // One origin serves both languages, so the English case also requires its text to be centred
    // on the same place as the Chinese one.
    const eng::Vec3 origin = menu->discountLabelZHTW->transform().localPosition();
    const struct Case {
        int language;
        const char* kind;
        int value;
        std::vector<std::string> characters;
        // Both lists run from the first character to the last. The inner two of an even text, or
        // the inner three of an odd one, stay level; each place further out drops 5 units and
        // tilts 4 degrees more in Chinese, 2 and 2 in English. The left side tilts positive, the
        // right side negative. Seven Chinese characters thus give y -10, -5, 0, 0, 0, -5, -10.
        std::vector<float> y, angle;
    } cases[] = {
        {0, CONST::DISCOUNT_FIRST, 5, {"首", "儲", "鑽", "石", "5", "%"}, {-10, -5, 0, 0, -5, -10}, {8, 4, 0, 0, -4, -8}},
        {0,
         CONST::DISCOUNT_WEEKEND,
         50,
         {"週", "末", "優", "惠", "5", "0", "%"},
         {-10, -5, 0, 0, 0, -5, -10},
         {8, 4, 0, 0, 0, -4, -8}},
        {1,
         CONST::DISCOUNT_DAY,
         5,
         {"T", "O", "D", "A", "Y", " ", "5", "%"},
         {-6, -4, -2, 0, 0, -2, -4, -6},
         {6, 4, 2, 0, 0, -2, -4, -6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + std::to_string(c.value));
        sys().language(c.language);
        sys().gameDiscountType = c.kind;
        sys().gameDiscountValue = c.value;
        menu->buildDiscountText();
        const auto& labels = menu->discountLabels(c.language);
        const size_t n = c.characters.size();
        ASSERT_GE(labels.size(), n);
        for (size_t k = 0; k < n; ++k) {
            SCOPED_TRACE(k);
            const ui::Label& l = *labels[k];
            EXPECT_TRUE(l.object().activeInHierarchy());
            EXPECT_EQ(l.text(), c.characters[k]);
            EXPECT_NEAR(l.transform().localPosition().y - origin.y, c.y[k], 0.01f);
            EXPECT_NEAR(signedAngle(l.transform().localEulerAngles().z), c.angle[k], 0.01f);
            // Half the printed width on each side of a label's x gives its edges; the tilt is left
            // out of this sum.
            if (k + 1 < n) {
                const ui::Label& next = *labels[k + 1];
                EXPECT_NEAR(l.transform().localPosition().x + l.printedSize().x / 2,
                            next.transform().localPosition().x - next.printedSize().x / 2, 0.01f)
                    << "neighbours touch";
            }
        }
        // With seven characters labels[3] itself sits on the centre. With six, the centre is the
        // seam between labels[2] and labels[3].
        if (n % 2 == 1) {
            EXPECT_NEAR(labels[n / 2]->transform().localPosition().x, origin.x, 0.01f) << "the middle centred";
        } else {
            const ui::Label& left = *labels[n / 2 - 1];
            EXPECT_NEAR(left.transform().localPosition().x + left.printedSize().x / 2, origin.x, 0.01f)
                << "the middle pair touches at the centre";
        }
        // 1 minus the language swaps 0 and 1. An earlier case of the loop may have lit these
        // labels.
        for (const eng::Ref<ui::Label>& other : menu->discountLabels(1 - c.language))
            EXPECT_FALSE(other->object().activeSelf()) << "the other language's labels are hidden";
    }
}

TEST_F(MenuShopTest, ABannerLabelIsMadeOnceAndHiddenWhenTheTextShrinks) {
    open();
    sys().language(0);
    openDiamonds(kProductsWithVip); // "首儲鑽石120%": eight labels
    const auto& labels = menu->discountLabels(0);
    ASSERT_EQ(labels.size(), 8u);
    // Counting the banner's children also catches a copy that was made but not put in the list.
    const size_t children = menu->discountObj->children().size();
    menu->buildDiscountText();
    EXPECT_EQ(labels.size(), 8u) << "the same text again makes no copy";
    EXPECT_EQ(menu->discountObj->children().size(), children);
    // Set directly, the value is printed as it is, while the server's discount of 20 came out as
    // 120. The kind's four characters plus "5%" make six, so labels 6 and 7 have nothing to show.
    sys().gameDiscountValue = 5; // six characters
    menu->buildDiscountText();
    ASSERT_EQ(labels.size(), 8u) << "labels are never destroyed";
    EXPECT_TRUE(labels[5]->object().activeSelf());
    EXPECT_FALSE(labels[6]->object().activeSelf());
    EXPECT_FALSE(labels[7]->object().activeSelf());
    sys().gameDiscountType = "unknown_kind";
    menu->buildDiscountText();
    for (const eng::Ref<ui::Label>& l : labels) EXPECT_FALSE(l->object().activeSelf()) << "no kind, no text";
    for (const eng::Ref<ui::Label>& l : labels)
        EXPECT_EQ(l->transform().localScale(), menu->discountLabelZHTW->transform().localScale());
}

// A text of one character: that label alone, on the base label's place and upright, whatever a
// longer text left it at.
TEST_F(MenuShopTest, AOneCharacterBannerSitsUprightAtTheCentre) {
    // The daily text in the table is cut down to the bare value, so a value of 5 prints as one
    // character. This has to be on disk before open() loads the game.
    const std::filesystem::path table = dir / "Table.json";
    std::ifstream in(table);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    const std::string longer = R"("ZH_TW": "每日首儲[value]%")";
    // Without a match, find() would return npos and replace() would throw std::out_of_range
    // instead of naming the cause.
    ASSERT_NE(text.find(longer), std::string::npos);
    text.replace(text.find(longer), longer.size(), R"("ZH_TW": "[value]")");
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file.
    std::ofstream(table) << text;
    open();
    sys().language(0);
    openDiamonds(kProductsWithVip); // "首儲鑽石120%": eight characters
    const auto& labels = menu->discountLabels(0);
    ASSERT_EQ(labels.size(), 8u);
    // The centre is the right edge of the inner left label.
    const eng::Vec3 origin =
        labels[3]->transform().localPosition() + eng::Vec3{labels[3]->printedSize().x / 2, 0, 0};
    // This makes sure the long text really displaced label 0; otherwise the position checks at the
    // end could pass with no reset at all.
    ASSERT_LT(labels[0]->transform().localPosition().y, origin.y - 1) << "the outer label lowered";
    sys().gameDiscountType = CONST::DISCOUNT_DAY;
    sys().gameDiscountValue = 5;
    // Label 0 was the far left of eight and now becomes the whole text, so it must move to the
    // centre, rise and lose its tilt.
    menu->buildDiscountText();
    EXPECT_EQ(labels[0]->text(), "5");
    EXPECT_TRUE(labels[0]->object().activeSelf());
    EXPECT_FALSE(labels[1]->object().activeSelf());
    EXPECT_NEAR(labels[0]->transform().localPosition().x, origin.x, 0.01f);
    EXPECT_NEAR(labels[0]->transform().localPosition().y, origin.y, 0.01f);
    EXPECT_NEAR(signedAngle(labels[0]->transform().localEulerAngles().z), 0, 0.01f);
}

// No kind: no banner and the long clip. A kind: the banner slides in over 0.2 s, the clip ends above
// it, the flag is saved as 0 and the hub's sale badge goes with the page's header refresh.
TEST_F(MenuShopTest, TheBannerShowsOnlyForADiscountKindAndClearsTheSaleFlag) {
    // "other_discount" is a kind without a banner, so a name the shop does not know must not bring
    // one up.
    const struct {
        const char* kind;
        bool banner;
    } cases[] = {{"", false}, {"other_discount", false}, {CONST::DISCOUNT_FIRST, true},
                 {CONST::DISCOUNT_DAY, true},  {CONST::DISCOUNT_LESS, true},    {CONST::DISCOUNT_WEEKEND, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        open();
        ASSERT_TRUE(hub->shopNumberObj->activeSelf());
        const eng::Vec3 origin = menu->discountObj->transform().localPosition();
        answer("purchase_info", success(json(products(c.kind, 20, kTwoProducts))));
        tap(menu->btnDiamondObj);
        // The wait ends as the page appears rather than at STATE_DIAMOND, so the slide is caught
        // at its start.
        ASSERT_TRUE(e().runUntil([&] { return shown(menu->shopPageObj); }, 60 * 3));
        EXPECT_EQ(shown(menu->discountObj), c.banner);
        if (c.banner) {
            // The slide starts 720 units left of the resting place. After 0.1 s it is under way
            // and after 0.22 s it has ended.
            EXPECT_NEAR(menu->discountObj->transform().localPosition().x, origin.x - 720, 1.0f);
            EXPECT_EQ(e().prefs().getInt(GameSystem::REC_KEY_DISCOUNT_FLAG, 1), 0) << "saved as the page opens";
            EXPECT_TRUE(hub->shopNumberObj->activeSelf()) << "the header waits for the rows";
            runFor(0.1f);
            EXPECT_LT(menu->discountObj->transform().localPosition().x, origin.x - 1);
            runFor(0.12f);
            EXPECT_NEAR(menu->discountObj->transform().localPosition().x, origin.x, 0.01f);
        }
        settle(MenuShop::STATE_DIAMOND);
        // The list takes its clip from the anchor that fits: the shorter one leaves the banner
        // visible under the rows.
        const auto& anchor = c.banner ? menu->anchorWithDiscountWidget : menu->anchorWithoutDiscountWidget;
        EXPECT_EQ(menu->shopScrollView->scrollViewAnchorWidget.get(), anchor.get());
        EXPECT_NEAR(clipHeight(), static_cast<float>(anchor->height()), 0.01f);
        EXPECT_EQ(hub->shopNumberObj->activeSelf(), !c.banner);
        EXPECT_EQ(sys().hasNewDiscount(), !c.banner) << "no kind keeps the flag";
        if (c.banner) {
            // Each shown() adds 0 or 1, so the sum is the number of pictures on screen.
            const int kinds = shown(menu->discountFirstObj) + shown(menu->discountDayObj) +
                              shown(menu->discountLessObj) + shown(menu->discountWeekendObj);
            EXPECT_EQ(kinds, 1) << "exactly the kind's picture";
        }
    }
}

TEST_F(MenuShopTest, TheVipProductFillsThePrePlacedRowWithOnlyItsPrice) {
    open();
    openDiamonds(kProductsWithVip);
    EXPECT_EQ(menu->titleLabel->text(), sys().getText(CONST::TEXT_SHOP_TITLE_DIAMOND));
    const auto list = rows();
    ASSERT_EQ(list.size(), 3u);
    // Addresses are compared, which proves that the pre-placed object is used and not a template
    // row filled with the same data.
    EXPECT_EQ(list[0], &vipRow());
    EXPECT_EQ(vipRow().priceLabel->text(), "$9");
    EXPECT_EQ(vipRow().productNameLabel->text(), "") << "the VIP row's name is its fixed mark";
    EXPECT_FALSE(shown(vipRow().diamondIconObj));
    EXPECT_EQ(list[1]->productNameLabel->text(), "100 diamonds");
    EXPECT_EQ(list[1]->priceLabel->text(), "$1");
    // A product has its price in money, in priceLabel; priceIconLabel belongs to packs, which cost
    // diamonds.
    EXPECT_TRUE(shown(list[1]->priceLabel));
    EXPECT_FALSE(shown(list[1]->priceIconLabel));
    EXPECT_EQ(list[2]->priceLabel->text(), "$4");
    EXPECT_FALSE(menu->shopScrollView->isLocked());
    EXPECT_NEAR(list[1]->object().transform().localPosition().x,
                menu->shopScrollView->getStartLocalOrigin().x, 0.01f);
}

TEST_F(MenuShopTest, WithoutTheVipProductEveryProductUsesTheTemplateRow) {
    open();
    openDiamonds(kProductsWithoutVip);
    EXPECT_FALSE(vipRow().object().activeSelf());
    const auto list = rows();
    ASSERT_EQ(list.size(), 2u);
    for (StructShopItem* row : list) EXPECT_NE(row, &vipRow());
    EXPECT_EQ(list[0]->productNameLabel->text(), "100 diamonds");
    EXPECT_EQ(list[1]->productNameLabel->text(), "500 diamonds");
    backToMain();
    openDiamonds(products("", 0, "[]")); // already loaded: the same list, no second query
    EXPECT_EQ(count("purchase_info"), 1u);
}

TEST_F(MenuShopTest, AnEmptyProductListOpensAnEmptyPage) {
    open();
    openDiamonds(products(CONST::DISCOUNT_FIRST, 20, "[]"));
    EXPECT_TRUE(shown(menu->shopPageObj));
    EXPECT_TRUE(rows().empty());
    EXPECT_FALSE(vipRow().object().activeSelf());
    backToMain();
    EXPECT_TRUE(shown(menu->mainPageObj));
    EXPECT_FALSE(shown(menu->shopPageObj));
}

// A tap buys the row's own product, the VIP product included; the answer, good or bad, refreshes the
// header and gives the page back.
TEST_F(MenuShopTest, ATapBuysExactlyTheRowsProduct) {
    // Row numbers follow the list on screen, not the order sent: the VIP product p9 moves from
    // last to row 0, then come p1 and p2. The third case is refused by the server.
    const struct {
        size_t row;
        const char* productID;
        bool success;
    } cases[] = {{0, "p9", true}, {1, "p1", true}, {2, "p2", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.productID);
        open();
        openDiamonds(kProductsWithVip);
        const auto list = rows();
        ASSERT_GT(list.size(), c.row);
        answer("purchase_complete", c.success ? success() : refusal(Networking::ERROR_PURCHASE_SERVER_PRODUCT_ID));
        // Changed after the page has opened, so the 77 expected below has to come from a refresh
        // after the purchase.
        sys().diamond(77);
        tap(list[c.row]->btnObj);
        EXPECT_EQ(sounds->plays, std::vector<std::string>{CONST::SFX_BTN_WEAK});
        EXPECT_EQ(menu->state(), MenuShop::STATE_ANIMATING);
        PopupDriver popup(e());
        // Success and refusal both end in a popup, and the test has to press it away before it
        // waits for the page to settle.
        ASSERT_TRUE(e().runUntil([&] { return popup.open(); }, 60 * 5));
        ASSERT_EQ(count("purchase_complete"), 1u);
        EXPECT_EQ(Networking::toString(payloadOf("purchase_complete").find("product_id")), c.productID);
        ASSERT_TRUE(popup.press(0));
        settle(MenuShop::STATE_DIAMOND);
        runFor(1.5f);
        EXPECT_EQ(hub->diamondLabel->text(), "77") << "the header refreshed";
        EXPECT_TRUE(shown(menu->shopPageObj));
        EXPECT_TRUE(menu->isMenuOperable());
        EXPECT_FALSE(menu->shopScrollView->isLocked());
    }
}

TEST_F(MenuShopTest, TheAdPictureShowsOnlyOnDiamondProductsWhileAdsShow) {
    for (bool ads : {false, true}) {
        SCOPED_TRACE(ads);
        open();
        sys().language(0);
        Tamberlyn2::GetGameData()->hasAd = ads;
        openDiamonds(kProductsWithoutVip);
        for (StructShopItem* row : rows()) {
            EXPECT_EQ(shown(row->adObj), ads);
            EXPECT_EQ(shown(row->adZHTWObj), ads) << "language 0";
            EXPECT_FALSE(shown(row->adENUSObj));
        }
        sys().language(1);
        // Rows already filled take the new language from refreshValue(), without reopening the
        // page.
        menu->refreshValue();
        for (StructShopItem* row : rows()) {
            EXPECT_FALSE(shown(row->adZHTWObj));
            EXPECT_EQ(shown(row->adENUSObj), ads) << "language 1";
        }
        backToMain();
        openPacks(MenuShop::STATE_COIN);
        for (StructShopItem* row : rows()) EXPECT_FALSE(shown(row->adObj));
    }
}

// A row binds only a shop record; anything else leaves it as it was, with a log line.
TEST_F(MenuShopTest, ARowBindsOnlyAShopRecord) {
    open();
    openDiamonds(kProductsWithoutVip);
    StructShopItem& row = *rows().at(0);
    // Clearing the log first ties the message found below to this one call.
    eng::Log::current().clear();
    // The record is of the test-only type, not a shop record. The row must keep its name, index
    // and product, which the purchase that follows confirms with p1.
    row.setItemData(std::make_shared<WidgetScrollView::DataItemForTest>());
    EXPECT_TRUE(eng::Log::current().contains("without a shop record"));
    EXPECT_EQ(row.productNameLabel->text(), "100 diamonds");
    EXPECT_EQ(row.index(), 0);
    answer("purchase_complete", success());
    tap(row.btnObj);
    PopupDriver popup(e());
    ASSERT_TRUE(e().runUntil([&] { return popup.open(); }, 60 * 5));
    EXPECT_EQ(Networking::toString(payloadOf("purchase_complete").find("product_id")), "p1")
        << "the row still buys its own product";
}

// A pack's price against the diamonds: the popup it opens, what its buttons send, and the page it
// gives back, on both pack pages.
TEST_F(MenuShopTest, APackIsExchangedOnlyWhenItsPriceIsAffordable) {
    enum class Popup { NotEnough, Confirm };
    // 29 and 30 diamonds stand on both sides of a price of 30, so the exact amount counts as
    // enough. The "3x" rows get 100 diamonds, which would cover a price read as 3, and are still
    // turned down with a log line.
    const struct {
        int page;
        size_t row;
        int diamonds;
        Popup popup;
        int press; // 0 OK or Yes, 1 No
        const char* sent; // item_id of "store_complete", "" for none
        bool logged;
    } cases[] = {
        {MenuShop::STATE_COIN, 0, 29, Popup::NotEnough, 0, "", false},
        {MenuShop::STATE_COIN, 0, 30, Popup::Confirm, 0, "c1", false},
        {MenuShop::STATE_COIN, 0, 30, Popup::Confirm, 1, "", false},
        {MenuShop::STATE_COIN, 1, 100, Popup::NotEnough, 0, "", true},
        {MenuShop::STATE_HEART, 0, 29, Popup::NotEnough, 0, "", false},
        {MenuShop::STATE_HEART, 0, 30, Popup::Confirm, 0, "h1", false},
        {MenuShop::STATE_HEART, 0, 30, Popup::Confirm, 1, "", false},
        {MenuShop::STATE_HEART, 1, 100, Popup::NotEnough, 0, "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("page " + std::to_string(c.page) + ", row " + std::to_string(c.row) + ", diamonds " +
                     std::to_string(c.diamonds) + ", press " + std::to_string(c.press));
        open();
        openPacks(c.page);
        sys().diamond(c.diamonds);
        // Cleared after the page is filled, so a number warning found later was logged by the tap.
        eng::Log::current().clear();
        const auto list = rows();
        ASSERT_EQ(list.size(), 2u);
        EXPECT_EQ(list[c.row]->priceIconLabel->text(), c.row == 0 ? "30" : "3x");
        EXPECT_TRUE(shown(list[c.row]->priceIconLabel));
        EXPECT_FALSE(shown(list[c.row]->priceLabel));
        // An answer is scripted even where no request is expected; the count of requests decides,
        // not a missing answer.
        answer("store_complete", success());
        tap(list[c.row]->btnObj);
        EXPECT_EQ(menu->state(), MenuShop::STATE_ANIMATING);
        PopupDriver popup(e());
        ASSERT_TRUE(e().runUntil([&] { return popup.open(); }, 60 * 2));
        if (c.popup == Popup::NotEnough) {
            EXPECT_EQ(popup.message(), sys().getText(CONST::TEXT_EXCHANGE_NOT_ENOUGH));
            EXPECT_EQ(popup.buttons(), std::vector<std::string>{sys().getText(CONST::TEXT_BTN_OK)});
        } else {
            EXPECT_EQ(popup.message(), Networking::replaced(sys().getText(CONST::TEXT_EXCHANGE_DOUBLE_CHECK), "30"));
            EXPECT_EQ(popup.buttons(),
                      (std::vector<std::string>{sys().getText(CONST::TEXT_BTN_YES), sys().getText(CONST::TEXT_BTN_NO)}));
        }
        EXPECT_EQ(eng::Log::current().contains("is not a number"), c.logged);
        ASSERT_TRUE(popup.press(c.press));
        if (std::string(c.sent).empty()) {
            // Half a second is left for a request that should not come, before the count is taken.
            runFor(0.5f);
            EXPECT_EQ(count("store_complete"), 0u);
        } else {
            // A second popup follows here: the first asked for the exchange, this one reports its
            // result and has to be pressed too.
            ASSERT_TRUE(e().runUntil([&] { return popup.open(); }, 60 * 5)) << "the server client's success";
            EXPECT_EQ(count("store_complete"), 1u);
            EXPECT_EQ(Networking::toString(payloadOf("store_complete").find("item_id")), c.sent);
            ASSERT_TRUE(popup.press(0));
        }
        settle(c.page);
        EXPECT_TRUE(shown(menu->shopPageObj));
        EXPECT_EQ(menu->titleKey(),
                  c.page == MenuShop::STATE_HEART ? CONST::TEXT_SHOP_TITLE_HEART : CONST::TEXT_SHOP_TITLE_COIN);
    }
}

// A refused exchange gives the pack page back too.
TEST_F(MenuShopTest, ARefusedExchangeReturnsToItsPackPage) {
    open();
    openPacks(MenuShop::STATE_HEART);
    // 100 diamonds cover the price of 30, so the menu offers the exchange and the refusal has to
    // come from the server.
    sys().diamond(100);
    answer("store_complete", refusal(Networking::ERROR_EXCHANGE_NOT_ENOUGH_DIA));
    tap(rows()[0]->btnObj);
    PopupDriver popup(e());
    ASSERT_TRUE(e().runUntil([&] { return popup.open(); }, 60 * 2));
    ASSERT_TRUE(popup.press(0)); // Yes
    ASSERT_TRUE(e().runUntil([&] { return popup.open(); }, 60 * 5)) << "the server client's refusal";
    ASSERT_TRUE(popup.press(0));
    settle(MenuShop::STATE_HEART);
    EXPECT_EQ(count("store_complete"), 1u);
}

// The type's icon with exactly the record's variant; a variant past the row's shows none, on products
// ("icon" from the server) and on packs (their place in the list) alike.
TEST_F(MenuShopTest, ARowShowsExactlyItsIconVariant) {
    open();
    openDiamonds(kProductsWithoutVip); // icons 1 and 9
    // Positions are collected rather than a count, so one comparison checks both that the right
    // variant shows and that no other does.
    const auto visible = [](const std::vector<eng::Ref<eng::Object>>& variants) {
        std::vector<size_t> out;
        for (size_t n = 0; n < variants.size(); ++n)
            if (shown(variants[n])) out.push_back(n);
        return out;
    };
    auto list = rows();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_TRUE(shown(list[0]->diamondIconObj));
    EXPECT_FALSE(shown(list[0]->coinIconObj) || shown(list[0]->heartIconObj));
    EXPECT_EQ(visible(list[0]->diamondIconTypeObjs), std::vector<size_t>{1});
    EXPECT_EQ(visible(list[1]->diamondIconTypeObjs), std::vector<size_t>{}) << "icon 9 is past the variants";
    backToMain();
    // Six packs, c0 to c5, with a comma before each but the first. They are scripted directly,
    // since openPacks() would answer with the two of kPacks.
    std::string coins;
    for (int n = 0; n < 6; ++n)
        coins += std::string(n ? "," : "") + R"({"id":"c)" + std::to_string(n) + R"(","name":"pack","diamond":"1"})";
    answer("store_info", success(json(R"({"items":{"heart":[],"coin":[)" + coins + "]}}")));
    tap(menu->btnCoinObj);
    settle(MenuShop::STATE_COIN);
    list = rows();
    ASSERT_EQ(list.size(), 6u);
    // The number of variants is read from the row. With four, say, packs 0 to 3 would show their
    // own icon and packs 4 and 5 none.
    const size_t variants = list[0]->coinIconTypeObjs.size();
    for (size_t n = 0; n < list.size(); ++n) {
        SCOPED_TRACE(n);
        EXPECT_TRUE(shown(list[n]->coinIconObj));
        EXPECT_FALSE(shown(list[n]->diamondIconObj) || shown(list[n]->heartIconObj));
        EXPECT_EQ(visible(list[n]->coinIconTypeObjs), n < variants ? std::vector<size_t>{n} : std::vector<size_t>{});
    }
}

// Each input in each state: what the menu does with it, heard through the sound, the page, the state,
// where the banner went, and what is on top of the hub once every animation has ended.
TEST_F(MenuShopTest, EachInputInEachState) {
    using Input = SubMenuInput;
    using After = SubMenuAfter;
    using Case = SubMenuCase;
    const char* weak = CONST::SFX_BTN_WEAK;
    const char* strong = CONST::SFX_BTN_STRONG;
    // The fixture supplies the cases for the time in which the menu comes in; the rows added here
    // cover the settled pages.
    std::vector<Case> cases = whileComingIn();
    // State 1 is the main page and 2 to 4 are the list pages. From the main page back leaves the
    // shop with the strong sound; from a list page it goes up one level with the weak one. The
    // menu's own bar button does nothing on the main page and acts as back on a list page.
    cases.push_back({1, Input::BackButton, strong, After::Hub});
    cases.push_back({1, Input::BackKey, strong, After::Hub});
    cases.push_back({1, Input::Home, strong, After::Hub});
    cases.push_back({1, Input::Another, strong, After::Another});
    cases.push_back({1, Input::OwnBarButton, "", After::Same});
    for (int page : {2, 3, 4}) {
        cases.push_back({page, Input::BackButton, weak, After::FirstPage});
        cases.push_back({page, Input::BackKey, weak, After::FirstPage});
        cases.push_back({page, Input::Home, strong, After::Hub});
        cases.push_back({page, Input::Another, strong, After::Another});
        cases.push_back({page, Input::OwnBarButton, weak, After::FirstPage});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE("state " + std::to_string(c.state) + ", input " + std::to_string(int(c.input)));
        open(c.state != MenuShop::STATE_ANIMATING);
        if (c.state == MenuShop::STATE_ANIMATING) {
            sounds->plays.clear(); // the menu is still coming in
            ASSERT_EQ(menu->state(), MenuShop::STATE_ANIMATING);
        }
        if (c.state == MenuShop::STATE_DIAMOND) openDiamonds(kProductsWithVip);
        if (c.state == MenuShop::STATE_COIN || c.state == MenuShop::STATE_HEART) openPacks(c.state);
        const eng::Vec3 bannerAt = menu->discountObj->transform().localPosition();
        send(c.input, *menu->btnBackObj, *hub->btnMenuMissionObj, *hub->btnMenuShopObj);
        // The whole record is compared, so a second sound fails the case as much as a wrong one.
        EXPECT_EQ(sounds->plays, std::string(c.sound).empty() ? std::vector<std::string>{}
                                                              : std::vector<std::string>{c.sound});
        if (c.after == After::Same) {
            EXPECT_EQ(menu->state(), c.state);
        }
        // A tap while the menu is still coming in changes nothing: it comes in all the same.
        const After until =
            c.after == After::Same && c.state == MenuShop::STATE_ANIMATING ? After::FirstPage : c.after;
        const auto settled = [&] { return settledAfter(until, *menu, MenuShop::STATE_MAIN, *mission); };
        // Some of these conditions may hold at once, so 1.5 s pass first and give an unwanted late
        // change time to happen.
        runFor(1.5f);
        EXPECT_TRUE(e().runUntil(settled, 60 * 3));
        const float bannerMoved = menu->discountObj->transform().localPosition().x - bannerAt.x;
        // Leaving the diamond page slides the banner out 720 units to the left and leaves it
        // there. On the other pages it is not on screen and stays where it was.
        EXPECT_NEAR(bannerMoved, c.state == MenuShop::STATE_DIAMOND && c.after != After::Same ? -720 : 0, 0.01f);
        switch (c.after) {
        case After::Same:
            EXPECT_EQ(top(), "MenuShop");
            EXPECT_TRUE(shown(c.state >= MenuShop::STATE_DIAMOND ? menu->shopPageObj : menu->mainPageObj));
            break;
        case After::FirstPage:
            EXPECT_EQ(top(), "MenuShop");
            EXPECT_TRUE(shown(menu->mainPageObj));
            EXPECT_FALSE(shown(menu->shopPageObj));
            EXPECT_EQ(menu->titleKey(), CONST::TEXT_SHOP_TITLE);
            EXPECT_EQ(menu->titleLabel->text(), sys().getText(CONST::TEXT_SHOP_TITLE));
            break;
        case After::Hub:
            EXPECT_EQ(top(), "hub");
            break;
        case After::Another:
            EXPECT_EQ(top(), "MenuMissionTest");
            // The shop itself is hidden now, so shown() would be false in any case; the objects'
            // own flags tell whether the page and banner were really put away.
            EXPECT_FALSE(menu->shopPageObj->activeSelf());
            EXPECT_FALSE(menu->discountObj->activeSelf());
            break;
        }
    }
}

TEST_F(MenuShopTest, ThePackListIsAskedForOnceForBothPackPages) {
    open();
    // openPacks() scripts an answer on the first call alone; the later two find the loaded flag
    // set.
    openPacks(MenuShop::STATE_COIN);
    EXPECT_EQ(rows()[0]->productNameLabel->text(), "1000 coins");
    backToMain();
    openPacks(MenuShop::STATE_COIN);
    backToMain();
    openPacks(MenuShop::STATE_HEART);
    EXPECT_EQ(count("store_info"), 1u);
    EXPECT_EQ(rows()[0]->productNameLabel->text(), "5 hearts");
    EXPECT_EQ(menu->titleLabel->text(), sys().getText(CONST::TEXT_SHOP_TITLE_HEART));
    EXPECT_FALSE(shown(menu->discountObj));
    EXPECT_EQ(menu->shopScrollView->scrollViewAnchorWidget.get(), menu->anchorWithoutDiscountWidget.get());
}

TEST_F(MenuShopTest, AFailedQueryReturnsToTheMainPage) {
    open();
    // The request is driven by hand here, as openPacks() would wait for a list page that does not
    // open.
    answer("store_info", eng::FakeTransport::Answer::httpStatus(500));
    tap(menu->btnCoinObj);
    PopupDriver popup(e());
    ASSERT_TRUE(e().runUntil([&] { return popup.open(); }, 60 * 5));
    ASSERT_TRUE(popup.press(1)); // Cancel: the query answers false
    settle(MenuShop::STATE_MAIN);
    EXPECT_TRUE(shown(menu->mainPageObj));
    EXPECT_FALSE(shown(menu->shopPageObj));
}

// Coming back from another menu, the frame is already on screen: the entries come in at once.
TEST_F(MenuShopTest, ComingFromAnotherMenuSkipsTheDropIn) {
    open();
    const eng::Vec3 bgOrigin = menu->bgSprite->object().transform().localPosition();
    visitAndComeBack(*hub->btnMenuMissionObj, *mission, *hub->btnMenuShopObj, *menu);
    // Checked before settle(), since a frame that dropped in again could still be on its way now
    // and would be in place by then.
    EXPECT_NEAR(menu->bgSprite->object().transform().localPosition().y, bgOrigin.y, 0.01f);
    EXPECT_TRUE(shown(menu->mainPageObj));
    settle(MenuShop::STATE_MAIN);
}

} // namespace
} // namespace quiz::test
