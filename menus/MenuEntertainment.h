// The hub's entertainment menu: a main page of five buttons (mail, gift box, lucky wheel, magic pool,
// weekly sign-in), each opening a page of the same menu once the server has answered its query. One
// state machine runs the pages; every page comes in and goes out through the same steps (the title bar,
// then the page's own slide), chained by name on the menu's object. The pages live in their own files:
// MenuEntertainmentMail.cpp, MenuEntertainmentSign.cpp; a page is one row of the table in
// MenuEntertainment.cpp (its button, the query that opens it, the state it runs in and its exit step).
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "menus/MenuBehaviour.h"

#include <string>
#include <vector>

class WidgetScrollView;
namespace eng {
class ParticleSystem;
}
namespace ui {
class Label;
class Sprite;
class Widget;
} // namespace ui

class MenuEntertainment : public MenuBehaviour {
    ENG_COMPONENT(MenuEntertainment, MenuBehaviour)
public:
    static constexpr int STATE_ANIMATING = 0;
    static constexpr int STATE_MAIN = 1;
    static constexpr int STATE_MAIL = 2;
    static constexpr int STATE_PRESENT = 3;
    static constexpr int STATE_ROULETTE = 4;
    static constexpr int STATE_ROULETTE_ROTATING = 5;
    static constexpr int STATE_MAGIC_POOL = 6;
    static constexpr int STATE_SIGN = 7;
    static constexpr int SIGN_DAY_COUNT = 7;
    static constexpr int RESIGN_COST = 5000; // coins; the server charges, the page only checks

    // ---- set in the scene: the frame ----
    eng::Ref<ui::Label> titleLabel;
    eng::Ref<ui::Sprite> bgSprite;
    eng::Ref<eng::Object> titleBGObj, titleItemObj, titleGearObj, btnBackObj;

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
    void onComeFromAnotherMenu(MenuBehaviour* another) override;
    void onSelfMenuPressed() override;
    void refreshValue() override;
    void onAndroidBackKeyPressed();

    // ---- buttons ----
    void onBackClicked(eng::Object* btnObj);
    void onMainPageButtonClicked(eng::Object* btnObj);
    void onMailAllReceiveClicked(eng::Object* btnObj);
    void onMailItemClicked(eng::Object* btnObj);
    void onSignItemClicked(eng::Object* btnObj);

    // ---- the main page and the page changes, reached by name ----
    void mainItemMoveIn();
    void onMainItemMoveIn();
    void mainItemMoveOut(bool isTitleMoveOut, const std::string& next);
    void onMainItemMoveOutEnd(const std::string& next);
    void onTitleItemOutEnd(const std::string& next);
    void backToMainPage();
    void pageItemOut(const std::string& next);
    void exitEntertainment();
    void onExitEntertainment01();
    void onExitEntertainment02();
    void exitToAnother();
    void onExitToAnother01();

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

    int state() const { return animateState; }
    // For the tests of a state no press reaches without the next pages (the wheel's spin).
    void setStateForTest(int value) { animateState = value; }
    bool comesFromAnotherMenu() const { return isComeFromAnotherMenu; }

    static void bindMethods(eng::ClassInfo& c);
    void visitFields(eng::FieldVisitor& v) override;

protected:
    void onLevelInitialize() override;
    void onLevelAdded() override;

private:
    struct Page;
    static void show(const eng::Ref<eng::Object>& o, bool active) { show(o.get(), active); }
    static void show(eng::Object* o, bool active) {
        if (o) o->setActive(active);
    }
    static const std::vector<Page>& pages();
    const Page* pageOfButton(const eng::Object* btnObj) const;
    const Page* pageOfState(int state) const;
    std::vector<eng::Object*> mainItems() const;
    void hidePages();
    void setTitle(const std::string& key);
    void titleIn();
    void refreshBadges();
    void onPageQueryAnswered(bool isSuccess, const std::string& opener);
    void onBack();
    void visitMainFields(eng::FieldVisitor& v);
    void visitPageFields(eng::FieldVisitor& v);

    // The mail page.
    bool hasMail() const;
    bool hasRewardMail() const;
    std::vector<eng::Object*> mailItems() const;
    void bindMailList();
    float mailStartX() const;

    // The sign-in page.
    int signDayOf(const eng::Object* btnObj) const;
    void popup(const std::string& textKey, const std::vector<const char*>& buttonKeys,
               const std::string& callback);

    int animateState = STATE_MAIN;
    bool isComeFromAnotherMenu = false;
    eng::Vec3 bgSpriteOrigin{0, 0, 0};
    eng::Vec3 titleBGOrigin{0, 0, 0};
    eng::Vec3 titleItemOrigin{0, 0, 0};
    float mainItemX = 0;
    eng::Vec3 presentCloseOrigin{0, 0, 0};
    int signDayIndexStamp = 0;
    std::string mailIDStamp;
    std::string titleKeyStamp;
    eng::Ref<MenuBehaviour> anotherMenuStamp;
};
