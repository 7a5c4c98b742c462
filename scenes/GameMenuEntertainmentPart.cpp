// The entertainment part of "GameMenu": builds its menu into part.slot and sets the hub's
// menuEntertainment. The frame (background, title bar, Back), the main page of five buttons, the mail
// page with its recycled list and the sign-in page of seven days; the gift, wheel and pool pages are
// empty objects here, filled by their own builders.
#include "engine/core/Engine.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Builder.h"
#include "engine/ui/DragForwarder.h"
#include "menus/GameMenu.h"
#include "menus/MenuEntertainment.h"
#include "menus/StructMailItem.h"
#include "scenes/GameMenuParts.h"
#include "toolkit/WidgetScrollView.h"

#include <string>

namespace quiz {

namespace {

using ui::Label;

const eng::Color kWhite{1, 1, 1, 1};
const eng::Color kInk{0.22f, 0.14f, 0.1f, 1};
const eng::Color kGrey{0.32f, 0.26f, 0.24f, 1};

constexpr float kTitleY = 392; // below the header and its settings button
constexpr eng::Vec2 kMainButton{520, 120};
constexpr float kMainButtonStep = 150;
// The mail list: between the title bar and the receive-all button, above the hub's bottom bar.
constexpr eng::Vec4 kMailClip{0, -50, 680, 690}; // centre x, y, width, height
constexpr eng::Vec2 kMailRow{660, 140};
constexpr float kMailRowSpace = 12;
constexpr float kReceiveAllY = -450;

enum Depth { BACK = 0, BODY = 2, ICON = 3, TEXT = 4, MARK = 5, TITLE = 10, TITLE_TEXT = 11 };

eng::Object* child(eng::Object* parent, std::string name, eng::Vec2 position = {0, 0}) {
    eng::Object* o = parent->engine().createObject(std::move(name), parent);
    o->setLayer(parent->layer());
    o->transform().setLocalPosition({position.x, position.y, 0});
    return o;
}

Label* label(eng::Object* parent, std::string name, eng::Vec2 position, eng::Vec2 size, eng::Color color,
             int fontSize, int depth = TEXT, Label::Alignment alignment = Label::Alignment::Center) {
    Label* l = ui::Builder::label(parent, std::move(name), position, size, color, {}, fontSize);
    l->setAlignment(alignment);
    l->setDepth(depth);
    return l;
}

eng::Object* sprite(eng::Object* parent, std::string name, std::string picture, eng::Vec2 position,
                    eng::Vec2 size, int depth) {
    return &ui::Builder::sprite(parent, std::move(name), std::move(picture), position, size, depth)->object();
}

// A picture pair of one caption: the traditional Chinese picture and the English one.
void picturePair(eng::Object* parent, const std::string& picture, eng::Vec2 size, const char* zhtw,
                 const char* enus, eng::Ref<eng::Object>& zhtwObj, eng::Ref<eng::Object>& enusObj) {
    zhtwObj = sprite(parent, "ZHTW", picture + "_zhtw", {0, 0}, size, ICON);
    label(zhtwObj.get(), "Caption", {0, 0}, size, kWhite, 28, TEXT)->setText(zhtw);
    enusObj = sprite(parent, "ENUS", picture + "_enus", {0, 0}, size, ICON);
    label(enusObj.get(), "Caption", {0, 0}, size, kWhite, 28, TEXT)->setText(enus);
}

void frame(GameMenuPart& part, MenuEntertainment& menu) {
    eng::Object* root = &part.slot;
    ui::Sprite* bg = ui::Builder::sprite(root, "Background", "menu_sub_back", {0, -10}, {720, 1020}, BACK);
    ui::Builder::collider(*bg); // presses between the buttons stay off the world beneath
    menu.bgSprite = bg;
    eng::Object* titleBG = sprite(root, "TitleBG", "menu_sub_title_back", {0, kTitleY}, {720, 110}, TITLE);
    menu.titleBGObj = titleBG;
    ui::Button* back =
        ui::Builder::button(titleBG, "BtnBack", "menu_btn_back", {-290, 0}, {110, 80}, TITLE_TEXT);
    label(&back->object(), "Label", {0, 0}, {100, 40}, kWhite, 26, TITLE_TEXT + 1)->setText("Back");
    menu.btnBackObj = &back->object();
    eng::Object* titleItem = child(root, "TitleItem", {40, kTitleY});
    menu.titleItemObj = titleItem;
    menu.titleLabel = label(titleItem, "TitleLabel", {0, 0}, {420, 60}, kWhite, 36, TITLE_TEXT);
    menu.titleGearObj =
        sprite(titleItem, "TitleGear", "menu_sub_title_gear", {-240, 0}, {70, 70}, TITLE_TEXT);
}

// A main-page button with its name and, when asked, a badge.
eng::Object* mainButton(eng::Object* page, const std::string& name, float y, eng::Ref<Label>& nameLabel,
                        eng::Ref<eng::Object>* badge, eng::Ref<Label>* badgeLabel) {
    ui::Button* b = ui::Builder::button(page, "Btn" + name, "menu_fun_" + name, {0, y}, kMainButton, BODY);
    eng::Object* o = &b->object();
    sprite(o, "Icon", "menu_fun_icon_" + name, {-200, 0}, {90, 90}, ICON);
    nameLabel = label(o, "NameLabel", {20, 0}, {320, 50}, kInk, 34);
    if (badge) {
        *badge = sprite(o, "Badge", "menu_badge", {220, 38}, {80, 40}, MARK);
        *badgeLabel = label(badge->get(), "BadgeLabel", {0, 0}, {76, 36}, kWhite, 24, MARK + 1);
    }
    return o;
}

void mainPage(GameMenuPart& part, MenuEntertainment& m) {
    eng::Object* page = child(&part.slot, "MainPage");
    m.mainPageObj = page;
    float y = 2 * kMainButtonStep - 40;
    m.mailItemObj = mainButton(page, "mail", y, m.mailItemNameLabel, &m.mailCountObj, &m.mailCountLabel);
    m.presentItemObj = mainButton(page, "present", y -= kMainButtonStep, m.presentItemNameLabel,
                                  &m.presentCountObj, &m.presentCountLabel);
    m.rouletteItemObj =
        mainButton(page, "roulette", y -= kMainButtonStep, m.rouletteItemNameLabel, nullptr, nullptr);
    m.magicPoolItemObj =
        mainButton(page, "pool", y -= kMainButtonStep, m.magicPoolItemNameLabel, nullptr, nullptr);
    m.signItemObj = mainButton(page, "sign", y -= kMainButtonStep, m.signItemNameLabel, &m.signCountObj,
                               &m.signCountLabel);
}

// The gift, wheel and pool pages and the tap area they share, built empty.
void tapPages(GameMenuPart& part, MenuEntertainment& m) {
    m.btnClickDetectObj = child(&part.slot, "BtnClickDetect");
    m.presentPageObj = child(&part.slot, "PresentPage");
    m.roulettePageObj = child(&part.slot, "RoulettePage");
    m.magicPoolPageObj = child(&part.slot, "MagicPoolPage");
}

void mailRowTexts(eng::Object* o, StructMailItem& row) {
    const float left = -170;
    row.titleLabel =
        label(o, "TitleLabel", {left + 190, 38}, {380, 40}, kInk, 28, TEXT, Label::Alignment::Left);
    Label* plain =
        label(o, "ContentLabel01", {left + 190, -22}, {380, 36}, kGrey, 24, TEXT, Label::Alignment::Left);
    plain->setOverflow(Label::Overflow::ClampContent);
    plain->setMaxLineCount(1);
    row.contentLabel01 = plain;
    Label* fitted =
        label(o, "ContentLabel02", {left + 190, -30}, {380, 64}, kGrey, 24, TEXT, Label::Alignment::Left);
    fitted->setOverflow(Label::Overflow::ClampContent);
    fitted->setMaxLineCount(2);
    row.contentLabel02 = fitted;
    row.prizeLabel = label(o, "PrizeLabel", {265, 0}, {100, 44}, kInk, 30, TEXT, Label::Alignment::Right);
}

// The template row, at the list's first place; the list clones it.
StructMailItem* mailRow(eng::Object* content, ui::ScrollView& scroll, eng::Vec2 at) {
    ui::Button* b = ui::Builder::button(content, "MailItem", "menu_mail_row", at, kMailRow, BODY);
    eng::Object* o = &b->object();
    o->addComponent<ui::DragForwarder>()->scrollView = &scroll;
    auto* row = o->addComponent<StructMailItem>();
    row->btnObj = o;
    const eng::Vec2 icon{-265, 0};
    row->diamondObj = sprite(o, "DiamondIcon", "menu_icon_diamond", icon, {90, 90}, ICON);
    row->coinObj = sprite(o, "CoinIcon", "menu_icon_coin", icon, {90, 90}, ICON);
    row->heartObj = sprite(o, "HeartIcon", "menu_icon_heart", icon, {90, 90}, ICON);
    row->dailyObj = sprite(o, "DailyIcon", "menu_mail_daily", icon, {90, 90}, ICON);
    row->announceObj = sprite(o, "AnnounceIcon", "menu_mail_announce", icon, {90, 90}, ICON);
    mailRowTexts(o, *row);
    row->clickObj = sprite(o, "UnreadMark", "menu_mail_unread", {300, 50}, {30, 30}, MARK);
    return row;
}

void mailList(eng::Object* page, MenuEntertainment& m) {
    const eng::Vec2 centre{kMailClip.x, kMailClip.y};
    ui::Widget* area = ui::Builder::widget(page, "MailListArea", centre, {kMailClip.z, kMailClip.w});
    ui::ScrollView* scroll = ui::Builder::scrollView(page, "MailList", {0, 0, kMailClip.z, kMailClip.w},
                                                     GameMenuPart::SUB_MENU_DEPTH + 1);
    scroll->dragEffect = ui::ScrollView::DragEffect::MomentumAndSpring;
    eng::Object* content = &scroll->object();
    content->transform().setLocalPosition({centre.x, centre.y, 0});
    const eng::Vec2 first{0, kMailClip.w / 2 - kMailRowSpace - kMailRow.y / 2};
    eng::Object* marker = child(content, "StartPosition", first);
    auto* view = content->addComponent<WidgetScrollView>();
    view->prototypeItem = mailRow(content, *scroll, first);
    view->scrollView = scroll;
    view->scrollViewAnchorWidget = area;
    view->startPositionObj = marker;
    view->itemSpace = kMailRowSpace;
    view->additionVisual = kMailRow.y;
    m.mailScrollView = view;
}

void mailPage(GameMenuPart& part, MenuEntertainment& m) {
    eng::Object* page = child(&part.slot, "MailPage");
    m.mailObj = page;
    mailList(page, m);
    eng::Object* none = child(page, "NoMail", {0, 200});
    m.mailNoItemObj = none;
    m.noMailNameLabel = label(none, "NoMailLabel", {0, 0}, {600, 60}, kInk, 32);
    ui::Button* all = ui::Builder::button(page, "BtnReceiveAll", "menu_mail_receive_all", {0, kReceiveAllY},
                                          {300, 80}, BODY);
    m.btnMailReceiveAllObj = &all->object();
    picturePair(&all->object(), "menu_mail_receive_all", {280, 70},
                "\xE5\x85\xA8\xE9\x83\xA8\xE9\xA0\x98\xE5\x8F\x96", "Receive all", m.mailReceiveAllZHTWObj,
                m.mailReceiveAllENUSObj);
}

// A day of the week: its button with the stamp, the two highlights and the burst of a new signing.
void signDay(eng::Object* content, MenuEntertainment& m, int day, eng::Vec2 at) {
    ui::Button* b =
        ui::Builder::button(content, "Day" + std::to_string(day + 1), "menu_sign_day", at, {150, 190}, BODY);
    eng::Object* o = &b->object();
    label(o, "DayLabel", {0, 65}, {140, 40}, kInk, 28)->setText(std::to_string(day + 1));
    m.signButtonObjs.emplace_back(o);
    m.signLightYellowObjs.emplace_back(
        sprite(o, "LightYellow", "menu_sign_light_yellow", {0, 0}, {160, 200}, BACK + 1));
    m.signLightBlueObjs.emplace_back(
        sprite(o, "LightBlue", "menu_sign_light_blue", {0, 0}, {160, 200}, BACK + 1));
    m.signAlreadyObjs.emplace_back(sprite(o, "Stamp", "menu_sign_stamp", {0, -10}, {120, 120}, MARK));
    eng::Object* burst = child(o, "Burst");
    auto* particles = burst->addComponent<eng::ParticleSystem>();
    particles->loop = false;
    particles->playOnAwake = false;
    particles->duration = 0.5f;
    particles->startLifetime = 0.8f;
    burst->setActive(false);
    m.signInParticles.emplace_back(particles);
}

void signPage(GameMenuPart& part, MenuEntertainment& m) {
    eng::Object* page = child(&part.slot, "SignPage");
    m.signObj = page;
    eng::Object* content = child(page, "SignContent", {0, 60});
    m.signContentObj = content;
    for (int day = 0; day < MenuEntertainment::SIGN_DAY_COUNT; ++day) {
        const bool top = day < 4;
        const float x = top ? -255 + 170 * static_cast<float>(day) : -170 + 170 * static_cast<float>(day - 4);
        signDay(content, m, day, {x, top ? 130.0f : -110.0f});
    }
    ui::Widget* info = ui::Builder::widget(page, "SignInfo", {0, -300}, {640, 60});
    m.signInfoWidget = info;
    m.signInfoLabel = label(&info->object(), "SignInfoLabel", {0, 0}, {640, 50}, kInk, 28);
}

} // namespace

void GameMenuParts::entertainment(GameMenuPart& part) {
    part.slot.addComponent<ui::Panel>()->setDepth(GameMenuPart::SUB_MENU_DEPTH);
    auto* menu = part.slot.addComponent<MenuEntertainment>();
    frame(part, *menu);
    mainPage(part, *menu);
    tapPages(part, *menu);
    mailPage(part, *menu);
    signPage(part, *menu);
    part.hub.menuEntertainment = menu;
}

} // namespace quiz
