// The hub's entertainment menu: a main page of five buttons (mail, gift box, lucky wheel, magic pool,
// weekly sign-in), each opening a page of the same menu once the server has answered its query. One
// state machine runs the pages; every page comes in and goes out through the same steps (the title bar,
// then the page's own slide), chained by name on the menu's object. The pages live in their own files:
// MenuEntertainmentMail.cpp, MenuEntertainmentSign.cpp, MenuEntertainmentPresent.cpp (the gift box),
// MenuEntertainmentRoulette.cpp (the lucky wheel), MenuEntertainmentMagicPool.cpp; a page is one row of the
// table in MenuEntertainment.cpp (its button, the query that opens it, the state it runs in and its exit
// step).
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "menus/MenuPagedBehaviour.h"

#include <string>
#include <vector>

class WidgetScrollView;
namespace eng {
class ClipAnimation;
class ParticleSystem;
} // namespace eng
namespace ui {
class Label;
class PlayTween;
class Sprite;
class Widget;
} // namespace ui

class MenuEntertainment : public MenuPagedBehaviour {
    ENG_COMPONENT(MenuEntertainment, MenuPagedBehaviour)
public:
    static constexpr int STATE_MAIN = 1;
    static constexpr int STATE_MAIL = 2;
    static constexpr int STATE_PRESENT = 3;
    static constexpr int STATE_ROULETTE = 4;
    static constexpr int STATE_ROULETTE_ROTATING = 5;
    static constexpr int STATE_MAGIC_POOL = 6;
    static constexpr int STATE_SIGN = 7;
    static constexpr int SIGN_DAY_COUNT = 7;
    static constexpr int RESIGN_COST = 5000; // coins; the server charges, the page only checks
    static constexpr int ROULETTE_SLOT_COUNT = 8;

    // ---- set in the scene: the main page ----
    eng::Ref<eng::Object> mainPageObj;
    eng::Ref<eng::Object> mailItemObj, presentItemObj, rouletteItemObj, magicPoolItemObj, signItemObj;
    eng::Ref<eng::Object> mailCountObj, presentCountObj, signCountObj;
    eng::Ref<ui::Label> mailCountLabel, presentCountLabel, signCountLabel;
    eng::Ref<ui::Label> mailItemNameLabel, presentItemNameLabel, rouletteItemNameLabel,
        magicPoolItemNameLabel, signItemNameLabel;
    eng::Ref<eng::Object> btnClickDetectObj; // the tap area of the gift, wheel and pool pages

    // ---- set in the scene: the gift, wheel and pool pages ----
    eng::Ref<eng::Object> presentPageObj, roulettePageObj, magicPoolPageObj;
    eng::Ref<eng::Object> presentCloseObj; // the closed gift, whose place is kept at initialisation
    eng::Ref<eng::Object> presentOpenObj;  // the opened gift
    eng::Ref<eng::Object> presentDiamondIconObj, presentCoinIconObj, presentHeartIconObj;
    eng::Ref<ui::Label> presentNameLabel, presentValueLabel, presentRemainingLabel, presentRemainingTimeLabel,
        presentClickLabel;
    eng::Ref<eng::Object> presentRemainingZHTWObj, presentRemainingENUSObj;
    eng::Ref<eng::ClipAnimation> presentAnimation; // "open_gift02", "open to close"

    // ---- set in the scene: the wheel page (the arrays hold one entry per slot, in slot order) ----
    eng::Ref<eng::Object> btnRouletteStartObj;
    eng::Ref<eng::Object> rouletteRotateObj; // the turning disc
    eng::Ref<eng::ClipAnimation> rouletteAnimation;
    std::vector<eng::Ref<eng::Object>> rouletteIconDiamond, rouletteIconCoin, rouletteIconHeart;
    std::vector<eng::Ref<ui::Label>> rouletteValueLabel;
    std::vector<eng::Ref<eng::ParticleSystem>> rouletteItemParticle;
    eng::Ref<ui::PlayTween> rouletteItemTween; // tween groups 1 (out) and 2 (in)
    eng::Ref<eng::Object> rouletteGetObj;      // the result panel
    eng::Ref<eng::Object> rouletteGetIconDiamond, rouletteGetIconCoin, rouletteGetIconHeart;
    eng::Ref<ui::Widget> rouletteGetBGWidget;
    eng::Ref<ui::Label> rouletteCongratulationLabel, rouletteGetValueLabel;
    eng::Ref<eng::Object> rouletteRemainingObj; // a widget's object
    eng::Ref<eng::Object> rouletteRemainingZHTWObj, rouletteRemainingENUSObj;

    // ---- set in the scene: the pool page ----
    eng::Ref<eng::Object> magicPoolObj;
    eng::Ref<eng::ParticleSystem> magicPoolFountainParticle;
    eng::Ref<ui::PlayTween> magicPoolTween; // tween groups 0, 1 and 2
    eng::Ref<ui::Label> magicPoolClickLabel, magicPoolCongratulationLabel, magicPoolValueLabel;
    eng::Ref<eng::Object> magicPoolRewardZHTWObj, magicPoolRewardENUSObj;

    // ---- set in the scene: the mail page ----
    eng::Ref<eng::Object> mailObj, mailNoItemObj;
    eng::Ref<ui::Label> noMailNameLabel;
    eng::Ref<eng::Object> btnMailReceiveAllObj, mailReceiveAllZHTWObj, mailReceiveAllENUSObj;
    eng::Ref<WidgetScrollView> mailScrollView;

    // ---- set in the scene: the sign-in page (the arrays hold one entry per day, in day order) ----
    eng::Ref<eng::Object> signObj, signContentObj;
    eng::Ref<ui::Widget> signInfoWidget;
    eng::Ref<ui::Label> signInfoLabel;
    std::vector<eng::Ref<eng::Object>> signButtonObjs, signAlreadyObjs, signLightYellowObjs,
        signLightBlueObjs;
    std::vector<eng::Ref<eng::ParticleSystem>> signInParticles;

    // ---- the hub's operations ----
    bool isMenuOperable() override;
    void backMenuHome() override;
    void gotoAnotherMenu(MenuBehaviour* another) override;
    void refreshValue() override;

    // ---- buttons ----
    void onBackClicked(eng::Object* btnObj) override;
    void onMainPageButtonClicked(eng::Object* btnObj);
    void onMailAllReceiveClicked(eng::Object* btnObj);
    void onMailItemClicked(eng::Object* btnObj);
    void onSignItemClicked(eng::Object* btnObj);
    // The tap area of the gift, wheel and pool pages, by state: the pool, the wheel's stop, the gift.
    void onAnyWhereClicked(eng::Object* btnObj);
    void onRouletteStartClicked(eng::Object* btnObj);
    // Plays a sound key once (reached by name from action sequences).
    void playSFX(const std::string& sfx);

    // ---- the main page and the page changes, reached by name ----
    void mainItemMoveIn();
    void onMainItemMoveIn();
    void mainItemMoveOut(bool isTitleMoveOut, const std::string& next);
    void onMainItemMoveOutEnd(const std::string& next);
    void onTitleItemOutEnd(const std::string& next);
    void backToMainPage();
    void pageItemOut(const std::string& next) override;
    void exitEntertainment();
    void exitToAnother();

    // ---- the mail page ----
    void onReceiveMailInfo(bool isSuccess);
    void onMailMenuIn();
    void onMailMenuInEnd();
    void exitMail(const std::string& next);
    void onMailAnnounceCheck(int selection);
    void onMailDeleted(bool isSuccess);
    void onMailOpened(bool isSuccess);
    void onMailReceived(bool isSuccess, const std::string& textMessage);
    void onMailRewardGet(int selection);
    void onMailInfoReceive(bool isSuccess);

    // ---- the sign-in page ----
    void onReceiveSignInfo(bool isSuccess);
    void resetSignState(bool withEffect, int dayIndex);
    void onSignMenuIn();
    void onSignMenuInEnd();
    void onResignFail(int selection);
    void onResignCheck(int selection);
    void onSignInEnd(bool isSuccess);
    void onSignInPopupEnd(int selection);
    void onSignInfoRefresh(bool isSuccess);
    void exitSign(const std::string& next);

    // ---- the gift box ----
    void onMainToPresent(bool isSuccess);
    void onPresentOpen();
    void onPresentOpenEnd();
    void onOpenPresent(bool isSuccess);
    void onPresentAnimeEnd();
    void onPresentAnimeCloseEnd();
    void exitPresent(const std::string& next);

    // ---- the lucky wheel ----
    void onMainToRoulette(bool isSuccess);
    void onRouletteOpen();
    void onRouletteOpenEnd();
    void onRouletteOpenEndState();
    void onRouletteCanceled(int selection);
    void onRouletteStart(int selection);
    void onRouletteStartAnimation(bool isSuccess);
    void rouletteRotateForever();
    void onRouletteRotateDecrease();
    void onRouletteRotateEnd();
    void onRouletteGetEnd();
    void onRouletteReset();
    void onRouletteRequery();
    void onRouletteRequeryEnd(bool isSuccess);
    void exitRoulette(const std::string& next);
    void onRouletteClose(const std::string& next);

    // ---- the magic pool ----
    void onMainToMagicPool(bool isSuccess);
    void onMagicPoolOpen();
    void onMagicPoolOpenEnd();
    void onMagicPoolCannotUse(int selection);
    void onMagicPoolDeal(int selection);
    void onMagicPoolDealEnd(bool isSuccess);
    void onMagicPoolGetAnimate01();
    void onMagicPoolGetAnimate02();
    void onMagicPoolRefreshMailEnd();
    void onRequeryMagicPoolInfo(bool isSuccess);
    void exitMagicPool(const std::string& next);

    MenuEntertainment();

    // For the tests of a state no press reaches without the next pages (the wheel's spin).
    void setStateForTest(int value) { animateState = value; }
    bool comesFromAnotherMenu() const { return isComeFromAnotherMenu; }

    static void bindMethods(eng::ClassInfo& c);
    void visitFields(eng::FieldVisitor& v) override;

protected:
    void onLevelInitialize() override;
    void onLevelAdded() override;
    void onLevelUpdate() override;

private:
    struct Page;
    static const std::vector<Page>& pages();
    const Page* pageOfButton(const eng::Object* btnObj) const;
    const Page* pageOfState(int state) const;
    std::vector<eng::Object*> mainItems() const;
    void hidePages();
    void titleIn();
    void refreshBadges();
    void onPageQueryAnswered(bool isSuccess, const std::string& opener);
    void onBack();
    void visitMainFields(eng::FieldVisitor& v);
    void visitPageFields(eng::FieldVisitor& v);
    static void bindTapPageMethods(eng::ClassInfo& c);
    void visitTapPageFields(eng::FieldVisitor& v);
    void refreshTapPages();
    void bindTapPageButtons();

    // The mail page.
    bool hasMail() const;
    bool hasRewardMail() const;
    std::vector<eng::Object*> mailItems() const;
    void bindMailList();
    float mailStartX() const;

    // The sign-in page.
    int signDayOf(const eng::Object* btnObj) const;
    // The popup's text is looked up by key, with its "[value]" replaced when a value is given.
    void popup(const std::string& textKey, const std::vector<const char*>& buttonKeys,
               const std::string& callback, const std::string& value = {});
    // After `seconds`, the call by name on the menu's own object.
    void callAfter(float seconds, const std::string& next, const eng::Arg& param = {});

    // A tap page coming in: its title, the main page off, the tap area and the page on.
    void tapPageIn(const char* titleKey, const eng::Ref<eng::Object>& page);
    // The object grows from nothing (back-out) or shrinks away (back-in) in half a second, then the
    // call by name; without the object, the call at once.
    void scaleInThen(eng::Object* o, const std::string& next);
    void scaleOutThen(eng::Object* o, const std::string& next);
    // The taps on the three pages.
    void presentTapped();
    void rouletteTapped();
    void magicPoolTapped();
    // The gift box.
    void refreshPresentCountdown();
    void presentBob();
    // The lucky wheel.
    static bool slotInRange(int k) { return k >= 0 && k < ROULETTE_SLOT_COUNT; }
    void showSlotKind(int kind, eng::Object* diamond, eng::Object* coin, eng::Object* heart);
    void layOutSlots();
    static void playTweenGroup(ui::PlayTween* tween, int group);

    float mainItemX = 0;
    eng::Vec3 presentCloseOrigin{0, 0, 0};
    int signDayIndexStamp = 0;
    std::string mailIDStamp;
};
