/*
 * Runs a menu whose main page has five buttons, each opening a page of its own, described by one
 * table. A button press sets the state to animating and sends that page's query; a good answer
 * slides the buttons and the title away and then calls the page's opening step by name. Leaving
 * works from the state instead: pageItemOut finds the open page, and its exit step receives the
 * name of what comes next, be it the main page, the hub or another menu. animateState guards all
 * of this, and the chained names must be bound in bindMethods.
 */
#include "menus/MenuEntertainment.h"

#include "actions/CCDelayTime.h"
#include "core/CONST.h"
#include "core/GameSystem.h"
#include "core/MenuPopup.h"
#include "core/Networking.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/ui/ClickListener.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "menus/GameMenu.h"
#include "toolkit/GAudio.h"
#include "toolkit/WidgetScrollView.h"

namespace {

// The delay between the main buttons, the same for sliding in and out.
constexpr float kMainItemDelay = 0.2f;
// Badge text that is written as it stands, not looked up by key, so it is the same in every
// language.
constexpr const char* kNew = "New";

GameSystem& sys() { return *GameSystem::Sys(); }

} // namespace

// A page of the menu: the main-page button that opens it, the query whose answer (by name) opens it, the
// state it runs in and the step that takes it off screen before the next one.
struct MenuEntertainment::Page {
    // A pointer to the member, not to an object: the table is static and shared, and each menu
    // resolves the button on itself with this->*.
    eng::Ref<eng::Object> MenuEntertainment::*button;
    void (*query)(Networking::Listener, const std::string&);
    // Like exit below, a name that has to be bound in bindMethods or bindTapPageMethods, since it
    // is called as a string.
    const char* answer;
    int state;
    const char* exit;
};

const std::vector<MenuEntertainment::Page>& MenuEntertainment::pages() {
    // Built once, on the first call. The order of the rows is also the order in which mainItems
    // lists the buttons for sliding, mail first and sign last. A new page needs its row here as
    // well as bound answer and exit names.
    static const std::vector<Page> table = {
        {&MenuEntertainment::mailItemObj, &Networking::QueryMailInfo, "onReceiveMailInfo", STATE_MAIL,
         "exitMail"},
        {&MenuEntertainment::presentItemObj, &Networking::QueryPresentInfo, "onMainToPresent", STATE_PRESENT,
         "exitPresent"},
        {&MenuEntertainment::rouletteItemObj, &Networking::QueryRouletteInfo, "onMainToRoulette",
         STATE_ROULETTE, "exitRoulette"},
        {&MenuEntertainment::magicPoolItemObj, &Networking::QueryMagicPoolInfo, "onMainToMagicPool",
         STATE_MAGIC_POOL, "exitMagicPool"},
        {&MenuEntertainment::signItemObj, &Networking::QuerySignInfo, "onReceiveSignInfo", STATE_SIGN,
         "exitSign"},
    };
    return table;
}

const MenuEntertainment::Page* MenuEntertainment::pageOfButton(const eng::Object* btnObj) const {
    // The null test matters: a null btnObj would otherwise match the first page whose button is
    // not set.
    for (const Page& page : pages())
        if (btnObj && (this->*page.button).get() == btnObj) return &page;
    return nullptr;
}

const MenuEntertainment::Page* MenuEntertainment::pageOfState(int s) const {
    // The main page, a running animation and a rotating roulette have no row in the table, so they
    // give null.
    for (const Page& page : pages())
        if (page.state == s) return &page;
    return nullptr;
}

// The base gets the main page as resting state and the names of the five exit steps, which must
// match the strings bound below.
MenuEntertainment::MenuEntertainment()
    : MenuPagedBehaviour(STATE_MAIN, {"exitEntertainment", "onExitEntertainment01", "onExitEntertainment02",
                                      "exitToAnother", "onExitToAnother01"}) {
    animateState = STATE_MAIN;
}

void MenuEntertainment::bindMethods(eng::ClassInfo& c) {
    c.bind("mainItemMoveIn", &MenuEntertainment::mainItemMoveIn);
    c.bind("onMainItemMoveIn", &MenuEntertainment::onMainItemMoveIn);
    c.bind("onMainItemMoveOutEnd", &MenuEntertainment::onMainItemMoveOutEnd);
    c.bind("onTitleItemOutEnd", &MenuEntertainment::onTitleItemOutEnd);
    c.bind("backToMainPage", &MenuEntertainment::backToMainPage);
    c.bind("pageItemOut", &MenuEntertainment::pageItemOut);
    c.bind("exitEntertainment", &MenuEntertainment::exitEntertainment);
    // The home steps of the base, bound under this menu's own names as passed in the constructor.
    c.bind("onExitEntertainment01", &MenuEntertainment::onExitHome01);
    c.bind("onExitEntertainment02", &MenuEntertainment::onExitHome02);
    c.bind("exitToAnother", &MenuEntertainment::exitToAnother);
    c.bind("onExitToAnother01", &MenuEntertainment::onExitToAnother01);
    c.bind("onReceiveMailInfo", &MenuEntertainment::onReceiveMailInfo);
    c.bind("onMailMenuIn", &MenuEntertainment::onMailMenuIn);
    c.bind("onMailMenuInEnd", &MenuEntertainment::onMailMenuInEnd);
    c.bind("exitMail", &MenuEntertainment::exitMail);
    c.bind("onMailAnnounceCheck", &MenuEntertainment::onMailAnnounceCheck);
    c.bind("onMailDeleted", &MenuEntertainment::onMailDeleted);
    c.bind("onMailOpened", &MenuEntertainment::onMailOpened);
    c.bind("onMailRewardGet", &MenuEntertainment::onMailRewardGet);
    c.bind("onMailInfoReceive", &MenuEntertainment::onMailInfoReceive);
    c.bind("onReceiveSignInfo", &MenuEntertainment::onReceiveSignInfo);
    c.bind("onSignMenuIn", &MenuEntertainment::onSignMenuIn);
    c.bind("onSignMenuInEnd", &MenuEntertainment::onSignMenuInEnd);
    c.bind("onResignFail", &MenuEntertainment::onResignFail);
    c.bind("onResignCheck", &MenuEntertainment::onResignCheck);
    c.bind("onSignInEnd", &MenuEntertainment::onSignInEnd);
    c.bind("onSignInPopupEnd", &MenuEntertainment::onSignInPopupEnd);
    c.bind("onSignInfoRefresh", &MenuEntertainment::onSignInfoRefresh);
    c.bind("exitSign", &MenuEntertainment::exitSign);
    // The remaining pages bind their steps in a method of their own; their names share this one
    // table of names.
    bindTapPageMethods(c);
}

void MenuEntertainment::visitFields(eng::FieldVisitor& v) {
    Super::visitFields(v);
    visitMainFields(v);
    visitPageFields(v);
}

void MenuEntertainment::visitMainFields(eng::FieldVisitor& v) {
    constexpr auto R = eng::FieldVisitor::Required;
    v("mainPageObj", mainPageObj, R);
    v("mailItemObj", mailItemObj, R);
    v("presentItemObj", presentItemObj, R);
    v("rouletteItemObj", rouletteItemObj, R);
    v("magicPoolItemObj", magicPoolItemObj, R);
    v("signItemObj", signItemObj, R);
    v("mailCountObj", mailCountObj, R);
    v("presentCountObj", presentCountObj, R);
    v("signCountObj", signCountObj, R);
    v("mailCountLabel", mailCountLabel, R);
    v("presentCountLabel", presentCountLabel, R);
    v("signCountLabel", signCountLabel, R);
    v("mailItemNameLabel", mailItemNameLabel, R);
    v("presentItemNameLabel", presentItemNameLabel, R);
    v("rouletteItemNameLabel", rouletteItemNameLabel, R);
    v("magicPoolItemNameLabel", magicPoolItemNameLabel, R);
    v("signItemNameLabel", signItemNameLabel, R);
    v("btnClickDetectObj", btnClickDetectObj, R);
}

void MenuEntertainment::visitPageFields(eng::FieldVisitor& v) {
    constexpr auto R = eng::FieldVisitor::Required;
    v("presentPageObj", presentPageObj, R);
    v("roulettePageObj", roulettePageObj, R);
    v("magicPoolPageObj", magicPoolPageObj, R);
    v("presentCloseObj", presentCloseObj, R);
    v("mailObj", mailObj, R);
    v("mailNoItemObj", mailNoItemObj, R);
    v("noMailNameLabel", noMailNameLabel, R);
    v("btnMailReceiveAllObj", btnMailReceiveAllObj, R);
    v("mailReceiveAllZHTWObj", mailReceiveAllZHTWObj, R);
    v("mailReceiveAllENUSObj", mailReceiveAllENUSObj, R);
    v("mailScrollView", mailScrollView, R);
    v("signObj", signObj, R);
    v("signContentObj", signContentObj, R);
    v("signInfoWidget", signInfoWidget, R);
    v("signInfoLabel", signInfoLabel, R);
    v("signButtonObjs", signButtonObjs, R);
    v("signAlreadyObjs", signAlreadyObjs, R);
    v("signLightYellowObjs", signLightYellowObjs, R);
    v("signLightBlueObjs", signLightBlueObjs, R);
    v("signInParticles", signInParticles, R);
    visitTapPageFields(v);
}

// ---- life ----

void MenuEntertainment::onLevelInitialize() {
    // An unset object counts as resting at zero instead of being dereferenced.
    auto origin = [](const auto& ref) { return ref ? ref->transform().localPosition() : eng::Vec3{0, 0, 0}; };
    keepOrigins();
    // One x serves all five buttons, because itemMoveIn takes a single origin for the whole
    // column. It is read from the present button, before any slide has moved it.
    mainItemX = origin(presentItemObj).x;
    presentCloseOrigin = origin(presentCloseObj);
    auto bind = [this](const eng::Ref<eng::Object>& button,
                       void (MenuEntertainment::*handler)(eng::Object*)) {
        // A button that is not set is skipped, so the null entries mainItems may return do no harm
        // here.
        if (eng::Object* b = button.get()) ui::ClickListener::get(*b).setOnClick(this, handler);
    };
    bind(btnBackObj, &MenuEntertainment::onBackClicked);
    for (eng::Object* item : mainItems()) bind(item, &MenuEntertainment::onMainPageButtonClicked);
    for (const eng::Ref<eng::Object>& day : signButtonObjs) bind(day, &MenuEntertainment::onSignItemClicked);
    bind(btnMailReceiveAllObj, &MenuEntertainment::onMailAllReceiveClicked);
    bindTapPageButtons();
    animateState = STATE_MAIN;
}

void MenuEntertainment::onLevelAdded() {
    object().setActive(true);
    // The main page and all others are hidden while the background comes in; mainItemMoveIn then
    // brings up the buttons.
    show(mainPageObj, false);
    hidePages();
    backgroundIn("mainItemMoveIn");
}

// The tap area, every page and the receive-all button off screen.
void MenuEntertainment::hidePages() {
    // The main page is not in this list: the callers show or hide it themselves.
    for (const eng::Ref<eng::Object>* page : {&btnClickDetectObj, &presentPageObj, &roulettePageObj,
                                              &magicPoolPageObj, &mailObj, &signObj, &btnMailReceiveAllObj})
        show(*page, false);
}

std::vector<eng::Object*> MenuEntertainment::mainItems() const {
    std::vector<eng::Object*> items;
    // A button missing from the scene gives a null entry, so the result has one place for each row
    // of the table.
    for (const Page& page : pages()) items.push_back((this->*page.button).get());
    return items;
}

// ---- the hub's operations ----

bool MenuEntertainment::isMenuOperable() {
    // A rotating roulette has a state of its own but blocks the hub just as an animation does, so
    // the menu cannot be left in mid-spin.
    return animateState != STATE_ANIMATING && animateState != STATE_ROULETTE_ROTATING &&
           object().activeSelf();
}

void MenuEntertainment::backMenuHome() {
    if (!isMenuOperable()) return;
    GAudio::playSFX(CONST::SFX_BTN_STRONG);
    // The buttons or the open page leave first, and "exitEntertainment" is called once they are
    // gone.
    pageItemOut("exitEntertainment");
}

void MenuEntertainment::gotoAnotherMenu(MenuBehaviour* another) {
    if (!isMenuOperable()) return;
    // Stored before the exit starts, because the chain passes on only the name of a step and not
    // the target menu.
    anotherMenuStamp = another;
    pageItemOut("exitToAnother");
}

void MenuEntertainment::onBackClicked(eng::Object* /*btnObj*/) { onBack(); }

void MenuEntertainment::onBack() {
    // The same two blocking states as in isMenuOperable. From the main page back leaves the menu
    // with the strong sound of backMenuHome; from another page it returns to the main page with
    // the weak one.
    if (animateState == STATE_ANIMATING || animateState == STATE_ROULETTE_ROTATING) return;
    if (animateState == STATE_MAIN) {
        backMenuHome();
        return;
    }
    GAudio::playSFX(CONST::SFX_BTN_WEAK);
    pageItemOut("mainItemMoveIn");
}

void MenuEntertainment::refreshValue() {
    const GameSystem& s = sys();
    // The key is empty until a title has been set, and then the label is left alone.
    if (ui::Label* title = titleLabel.get(); title && !titleKeyStamp.empty())
        title->setText(s.getText(titleKeyStamp));
    const std::pair<const eng::Ref<ui::Label>*, const char*> names[] = {
        {&presentItemNameLabel, CONST::TEXT_PRESENT_TITLE},
        {&rouletteItemNameLabel, CONST::TEXT_ROULETTE_TITLE},
        {&magicPoolItemNameLabel, CONST::TEXT_POOL_TITLE},
        {&mailItemNameLabel, CONST::TEXT_MAIL_TITLE},
        {&signItemNameLabel, CONST::TEXT_SIGN_TITLE},
        {&noMailNameLabel, CONST::TEXT_MAIL_NO_MAIL},
    };
    for (const auto& [label, key] : names)
        if (ui::Label* l = label->get()) l->setText(s.getText(key));
    // Language 0 selects the first picture and every other value the second, so exactly one of the
    // two is wanted.
    const bool chinese = s.language() == 0;
    show(mailReceiveAllZHTWObj, chinese);
    show(mailReceiveAllENUSObj, !chinese);
    // The present badge is worked out again here, by the same rule as in refreshBadges; the mail
    // and sign badges are not touched.
    show(presentCountObj, s.gamePresentCooldown <= 0);
    refreshTapPages();
}

// ---- the main page ----

void MenuEntertainment::titleIn() {
    // The empty next name lets the title run beside the buttons without starting a step of its
    // own.
    animateTitleItemIn(titleItemObj.get(), titleItemOrigin, titleGearObj.get(), "", {});
}

void MenuEntertainment::mainItemMoveIn() {
    // The badges are read on each return, so they show what a visited page has changed, such as
    // the number of unread mails.
    backToMainPage();
    refreshBadges();
}

// The main page without its badges: the title, the page and the five buttons sliding in.
void MenuEntertainment::backToMainPage() {
    // The text is set before the title slides in, so the old page's title does not come back with
    // it.
    setTitle(CONST::TEXT_ENTERTAINMENT_TITLE);
    titleIn();
    show(mainPageObj, true);
    hidePages();
    // Until the slide ends and onMainItemMoveIn runs, a state of animating is kept, so presses on
    // the moving buttons are ignored.
    itemMoveIn(mainItems(), mainItemX, kMainItemDelay, NO_ITEM_CAP, false, "onMainItemMoveIn", {});
}

void MenuEntertainment::refreshBadges() {
    const GameSystem& s = sys();
    // With no unread mail the badge is hidden and its old number stays in the label unseen; with 3
    // it is shown with "3".
    const int unread = Networking::GetUnreadMailCount();
    show(mailCountObj, unread > 0);
    if (ui::Label* l = mailCountLabel.get(); l && unread > 0) l->setText(std::to_string(unread));
    // A cooldown of zero or less means a present is ready.
    show(presentCountObj, s.gamePresentCooldown <= 0);
    if (ui::Label* l = presentCountLabel.get()) l->setText(kNew);
    show(signCountObj, !s.gameTodaySigned);
    if (ui::Label* l = signCountLabel.get()) l->setText(kNew);
}

// The end of the slide in: the five buttons and back react again.
void MenuEntertainment::onMainItemMoveIn() { animateState = STATE_MAIN; }

void MenuEntertainment::onMainPageButtonClicked(eng::Object* btnObj) {
    if (animateState == STATE_ANIMATING || animateState == STATE_ROULETTE_ROTATING) return;
    // The button is looked up before the state changes, so an object that is not one of the five
    // leaves the menu usable.
    const Page* page = pageOfButton(btnObj);
    if (!page) return;
    // Set before the query goes out, so a second press cannot send another one while the answer is
    // pending.
    animateState = STATE_ANIMATING;
    GAudio::playSFX(CONST::SFX_BTN_WEAK);
    page->query(&object(), page->answer);
}

void MenuEntertainment::onPageQueryAnswered(bool isSuccess, const std::string& opener) {
    // The buttons have not moved yet when the answer comes, so after a failure restoring the state
    // is all that is needed.
    if (!isSuccess) {
        animateState = STATE_MAIN;
        return;
    }
    mainItemMoveOut(true, opener);
}

void MenuEntertainment::mainItemMoveOut(bool isTitleMoveOut, const std::string& next) {
    // With the title, next cannot be called straight away: it travels as a parameter through
    // onMainItemMoveOutEnd and onTitleItemOutEnd, which sends it. An opener "onMailMenuIn" thus
    // runs after both the buttons and the title have left. Without the title, next follows the
    // buttons directly, which pageItemOut uses when the menu is left from its main page.
    if (isTitleMoveOut)
        itemMoveOut(mainItems(), kMainItemDelay, NO_ITEM_CAP, false, "onMainItemMoveOutEnd", next);
    else
        itemMoveOut(mainItems(), kMainItemDelay, NO_ITEM_CAP, false, next, {});
}

void MenuEntertainment::onMainItemMoveOutEnd(const std::string& next) {
    animateTitleItemOut(titleItemObj.get(), titleGearObj.get(), "onTitleItemOutEnd", next);
}

// The last link: the name carried since mainItemMoveOut is now called on the menu's own object.
void MenuEntertainment::onTitleItemOutEnd(const std::string& next) { object().sendMessage(next); }

// ---- page changes and the exits ----

void MenuEntertainment::pageItemOut(const std::string& next) {
    // The old state is saved first, because it selects the page that has to leave. Callers check
    // for a resting state beforehand; with a state that has no page, the method stops here without
    // calling next.
    const int s = animateState;
    animateState = STATE_ANIMATING;
    if (s == STATE_MAIN) {
        mainItemMoveOut(false, next);
        return;
    }
    const Page* page = pageOfState(s);
    if (!page || !page->exit) return;
    // The mail list is locked so that it cannot be scrolled while its rows are leaving.
    if (s == STATE_MAIL)
        if (WidgetScrollView* list = mailScrollView.get()) list->setLockScroll(true);
    // The title goes first, then the page's exit step receives next. Back from the mail page, for
    // example, calls exitMail with "mainItemMoveIn".
    animateTitleItemOut(titleItemObj.get(), titleGearObj.get(), page->exit, next);
}

void MenuEntertainment::exitEntertainment() { titleOutHome(); }

void MenuEntertainment::exitToAnother() {
    // Switches the main page off before the title leaves for the other menu.
    show(mainPageObj, false);
    titleOutToAnother();
}

// A popup of looked-up texts, answered by name on the menu's object.
void MenuEntertainment::popup(const std::string& textKey, const std::vector<const char*>& buttonKeys,
                              const std::string& callback, const std::string& value) {
    // Without a popup nothing opens and callback is not called, so a caller must not count on an
    // answer.
    MenuPopup* menuPopup = MenuPopup::Menu();
    if (!menuPopup) return; // logged there
    const GameSystem& s = sys();
    std::vector<std::string> buttons;
    for (const char* key : buttonKeys) buttons.push_back(s.getText(key));
    const std::string text = s.getText(textKey);
    // An empty value shows the text unchanged; otherwise the value is put into it first. The
    // callback is called by name on this menu, so it has to be bound.
    menuPopup->open(value.empty() ? text : Networking::replaced(text, value), buttons, &object(), callback);
}

void MenuEntertainment::callAfter(float seconds, const std::string& next, const eng::Arg& param) {
    // The delay runs as an action on the menu's own object, and next is called with param when the
    // time is up.
    runThen(&object(), CCDelayTime::create(seconds), next, param);
}
