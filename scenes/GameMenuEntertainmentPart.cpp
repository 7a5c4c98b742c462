// The entertainment part of "GameMenu": builds its menu into part.slot and sets the hub's
// menuEntertainment. The frame (background, title bar, Back), the main page of five buttons, the mail
// page with its recycled list and the sign-in page of seven days; the gift, wheel and pool pages are
// empty objects here, filled by their own builder (EntertainmentTapPages).
#include "engine/core/Engine.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Builder.h"
#include "engine/ui/DragForwarder.h"
#include "menus/GameMenu.h"
#include "menus/MenuEntertainment.h"
#include "menus/StructMailItem.h"
#include "scenes/EntertainmentTapPages.h"
#include "scenes/GameMenuParts.h"
#include "toolkit/WidgetScrollView.h"

#include <string>

namespace quiz {

namespace {

using ui::Label;
using P = GameMenuPart;

const eng::Color kWhite{1, 1, 1, 1};
const eng::Color kInk{0.22f, 0.14f, 0.1f, 1};
const eng::Color kGrey{0.32f, 0.26f, 0.24f, 1};

constexpr eng::Vec2 kMainButton{520, 120};
// Buttons are 120 high, so a step of 150 leaves 30 between neighbours.
constexpr float kMainButtonStep = 150;
// The mail list: from under the title bar down to the receive-all button, above the hub's bottom bar.
constexpr float kReceiveAllY = -450;
// Gives -395. The receive-all button is 80 high around -450, so its top edge is at -410 and 15
// units stay free under the list.
constexpr float kMailListBottom = kReceiveAllY + 55;
constexpr eng::Vec2 kMailRow{660, 140};
constexpr float kMailRowSpace = 12;

enum Depth { BACK = 0, BODY = 2, ICON = 3, TEXT = 4, MARK = 5 };

// Puts the depth before the alignment, the other way round from P::label, and defaults to centred
// text at TEXT, which is what most labels here use.
Label* label(eng::Object* parent, std::string name, eng::Vec2 position, eng::Vec2 size, eng::Color color,
             int fontSize, int depth = TEXT, Label::Alignment alignment = Label::Alignment::Center) {
    return P::label(parent, std::move(name), position, size, color, fontSize, alignment, depth);
}

// A picture pair of one caption: the traditional Chinese picture and the English one.
void picturePair(eng::Object* parent, const std::string& picture, eng::Vec2 size, const char* zhtw,
                 const char* enus, eng::Ref<eng::Object>& zhtwObj, eng::Ref<eng::Object>& enusObj) {
    // Both pictures are built on the same spot and left active; the caller gets them through the
    // two references and has to hide the one whose language is not in use.
    zhtwObj = P::sprite(parent, "ZHTW", picture + "_zhtw", {0, 0}, size, ICON);
    label(zhtwObj.get(), "Caption", {0, 0}, size, kWhite, 28, TEXT)->setText(zhtw);
    enusObj = P::sprite(parent, "ENUS", picture + "_enus", {0, 0}, size, ICON);
    label(enusObj.get(), "Caption", {0, 0}, size, kWhite, 28, TEXT)->setText(enus);
}

// A main-page button with its name and, when asked, a badge.
eng::Object* mainButton(eng::Object* page, const std::string& name, float y, eng::Ref<Label>& nameLabel,
                        eng::Ref<eng::Object>* badge, eng::Ref<Label>* badgeLabel) {
    // The name also completes the sprite names: "mail" gives BtnMail's counterpart "Btnmail", the
    // picture "menu_fun_mail" and the icon "menu_fun_icon_mail", so it must match the artwork in
    // lower case.
    ui::Button* b = ui::Builder::button(page, "Btn" + name, "menu_fun_" + name, {0, y}, kMainButton, BODY);
    eng::Object* o = &b->object();
    P::sprite(o, "Icon", "menu_fun_icon_" + name, {-200, 0}, {90, 90}, ICON);
    nameLabel = label(o, "NameLabel", {20, 0}, {320, 50}, kInk, 34);
    // badge and badgeLabel go together: just the first is tested, so a caller must pass both or
    // neither. The wheel and pool buttons pass neither.
    if (badge) {
        *badge = P::sprite(o, "Badge", "menu_badge", {220, 38}, {80, 40}, MARK);
        *badgeLabel = label(badge->get(), "BadgeLabel", {0, 0}, {76, 36}, kWhite, 24, MARK + 1);
    }
    return o;
}

void mainPage(GameMenuPart& part, MenuEntertainment& m) {
    eng::Object* page = P::node(&part.slot, "MainPage", {0, 0});
    m.mainPageObj = page;
    // The first button is at 300 - 40 = 260. Each later call lowers y before using it, giving 110,
    // -40, -190 and -340, so the order of the calls is the order on the screen.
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
    // Must run before EntertainmentTapPages::build, which gets nothing but the menu and so reaches
    // these objects through the fields set here.
    m.btnClickDetectObj = P::node(&part.slot, "BtnClickDetect", {0, 0});
    m.presentPageObj = P::node(&part.slot, "PresentPage", {0, 0});
    m.roulettePageObj = P::node(&part.slot, "RoulettePage", {0, 0});
    m.magicPoolPageObj = P::node(&part.slot, "MagicPoolPage", {0, 0});
}

void mailRowTexts(eng::Object* o, StructMailItem& row) {
    // The left edge of the text column. Labels are placed by their middle, so a width of 380 needs
    // left + 190 = 20, and the text then runs from -170 to 210, between the icon's edge at -220
    // and the prize's at 215.
    const float left = -170;
    row.titleLabel =
        label(o, "TitleLabel", {left + 190, 38}, {380, 40}, kInk, 28, TEXT, Label::Alignment::Left);
    // The one-line form of the content. It shares its space with the two-line form below, so just
    // one of the two labels can be shown legibly at a time.
    Label* plain =
        label(o, "ContentLabel01", {left + 190, -22}, {380, 36}, kGrey, 24, TEXT, Label::Alignment::Left);
    plain->setOverflow(Label::Overflow::ClampContent);
    plain->setMaxLineCount(1);
    row.contentLabel01 = plain;
    // The two-line form: at font size 24 it needs the greater height of 64, and it sits 8 lower to
    // stay clear of the title.
    Label* fitted =
        label(o, "ContentLabel02", {left + 190, -30}, {380, 64}, kGrey, 24, TEXT, Label::Alignment::Left);
    fitted->setOverflow(Label::Overflow::ClampContent);
    fitted->setMaxLineCount(2);
    row.contentLabel02 = fitted;
    row.prizeLabel = label(o, "PrizeLabel", {265, 0}, {100, 44}, kInk, 30, TEXT, Label::Alignment::Right);
}

// The template row; the list places it and clones it.
StructMailItem* mailRow(eng::Object* content, ui::ScrollView& scroll) {
    // The whole row is a button, so a tap anywhere on it counts; btnObj therefore points at the
    // row itself.
    ui::Button* b = ui::Builder::button(content, "MailItem", "menu_mail_row", {0, 0}, kMailRow, BODY);
    eng::Object* o = &b->object();
    // The button takes the touches that would otherwise reach the list, so drags have to be handed
    // on for scrolling to work.
    o->addComponent<ui::DragForwarder>()->scrollView = &scroll;
    auto* row = o->addComponent<StructMailItem>();
    row->btnObj = o;
    // The five icons are stacked here and left active; the row has to show the one that fits the
    // mail.
    const eng::Vec2 icon{-265, 0};
    row->diamondObj = P::sprite(o, "DiamondIcon", "menu_icon_diamond", icon, {90, 90}, ICON);
    row->coinObj = P::sprite(o, "CoinIcon", "menu_icon_coin", icon, {90, 90}, ICON);
    row->heartObj = P::sprite(o, "HeartIcon", "menu_icon_heart", icon, {90, 90}, ICON);
    row->dailyObj = P::sprite(o, "DailyIcon", "menu_mail_daily", icon, {90, 90}, ICON);
    row->announceObj = P::sprite(o, "AnnounceIcon", "menu_mail_announce", icon, {90, 90}, ICON);
    mailRowTexts(o, *row);
    // MARK puts the dot above the texts and icons, in the upper right corner of the row.
    row->clickObj = P::sprite(o, "UnreadMark", "menu_mail_unread", {300, 50}, {30, 30}, MARK);
    return row;
}

void mailPage(GameMenuPart& part, MenuEntertainment& m) {
    // mailRow is handed over as the builder of the template row, and kMailRow.y has to be the
    // height it really builds. With the space of 12, rows repeat every 152 units.
    const P::ListPage list = P::listPage(&part.slot, "MailPage", P::SUB_MENU_LIST_TOP, kMailListBottom,
                                         kMailRow.y, kMailRowSpace, &mailRow);
    eng::Object* page = list.page;
    m.mailObj = page;
    m.mailScrollView = list.list;
    // One row height, taken from kMailRow so that it follows a change of the row's size.
    list.list->additionVisual = kMailRow.y;
    // Hangs on the page and not in the list's content, so it can be shown while the list has no
    // rows.
    eng::Object* none = P::node(page, "NoMail", {0, 200});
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
    // day counts from 0 while the object's name and the label count from 1: day 0 is "Day1".
    ui::Button* b =
        ui::Builder::button(content, "Day" + std::to_string(day + 1), "menu_sign_day", at, {150, 190}, BODY);
    eng::Object* o = &b->object();
    label(o, "DayLabel", {0, 65}, {140, 40}, kInk, 28)->setText(std::to_string(day + 1));
    m.signButtonObjs.emplace_back(o);
    // Both highlights lie at depth 1, behind the button at 2, and are 10 larger in width and
    // height, so a rim of 5 shows around the day.
    m.signLightYellowObjs.emplace_back(
        P::sprite(o, "LightYellow", "menu_sign_light_yellow", {0, 0}, {160, 200}, BACK + 1));
    m.signLightBlueObjs.emplace_back(
        P::sprite(o, "LightBlue", "menu_sign_light_blue", {0, 0}, {160, 200}, BACK + 1));
    m.signAlreadyObjs.emplace_back(P::sprite(o, "Stamp", "menu_sign_stamp", {0, -10}, {120, 120}, MARK));
    // The burst neither loops nor plays by itself and its object is inactive, so it has to be
    // activated before it is played.
    eng::Object* burst = P::node(o, "Burst", {0, 0});
    auto* particles = burst->addComponent<eng::ParticleSystem>();
    particles->loop = false;
    particles->playOnAwake = false;
    particles->duration = 0.5f;
    particles->startLifetime = 0.8f;
    burst->setActive(false);
    m.signInParticles.emplace_back(particles);
}

void signPage(GameMenuPart& part, MenuEntertainment& m) {
    eng::Object* page = P::node(&part.slot, "SignPage", {0, 0});
    m.signObj = page;
    eng::Object* content = P::node(page, "SignContent", {0, 40});
    m.signContentObj = content;
    // The days are built in ascending order, which keeps signButtonObjs, the two light lists,
    // signAlreadyObjs and signInParticles in step: one index means the same day in them all.
    for (int day = 0; day < MenuEntertainment::SIGN_DAY_COUNT; ++day) {
        const bool top = day < 4;
        // Four days on top at -255, -85, 85 and 255, the rest below at -170, 0 and 170. Both rows
        // are centred on 0; this holds for seven days, and an eighth would stand at 340.
        const float x = top ? -255 + 170 * static_cast<float>(day) : -170 + 170 * static_cast<float>(day - 4);
        signDay(content, m, day, {x, top ? 130.0f : -110.0f});
    }
    ui::Widget* info = ui::Builder::widget(page, "SignInfo", {0, -300}, {640, 60});
    m.signInfoWidget = info;
    m.signInfoLabel = label(&info->object(), "SignInfoLabel", {0, 0}, {640, 50}, kInk, 28);
}

} // namespace

// The component comes first because the helpers store their objects in it, and tapPages comes
// before the builder that fills its pages. The hub gets the menu last, when its fields are set.
void GameMenuParts::entertainment(GameMenuPart& part) {
    part.slot.addComponent<ui::Panel>()->setDepth(GameMenuPart::SUB_MENU_DEPTH);
    auto* menu = part.slot.addComponent<MenuEntertainment>();
    P::subMenuFrame(*menu, &part.slot, "menu_sub_back");
    mainPage(part, *menu);
    tapPages(part, *menu);
    EntertainmentTapPages::build(*menu);
    mailPage(part, *menu);
    signPage(part, *menu);
    part.hub.menuEntertainment = menu;
}

} // namespace quiz
