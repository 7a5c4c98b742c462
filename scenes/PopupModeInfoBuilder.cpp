/*
 * Builds the mode popup under a given parent and wires its widgets into a PopupModeInfo. build
 * makes the panel, the mask, the card and the buttons common to both pages, then firstPage and
 * secondPage add their own content to the card. Labels that show changing data are left empty,
 * while fixed captions are set at once. The popup is returned active, with neither page hidden.
 */
#include "scenes/PopupModeInfoBuilder.h"

#include "engine/ui/Builder.h"
#include "gameplay/PopupModeInfo.h"

#include <string>

namespace quiz {

namespace {

const eng::Color kWhite{1, 1, 1, 1};
const eng::Color kInk{0.22f, 0.14f, 0.1f, 1};
const eng::Color kFocus{0.95f, 0.6f, 0.1f, 1}; // the player's own row of the top list

// Buttons share BODY with the ranking lines, and their captions share TEXT with the other labels,
// so text is drawn over its backing.
enum Depth { MASK = 0, CARD = 1, BODY = 2, TEXT = 3 };

ui::Label* text(eng::Object* parent, std::string name, eng::Vec2 position, eng::Vec2 size, int fontSize = 28,
                eng::Color color = kInk) {
    ui::Label* l = ui::Builder::label(parent, std::move(name), position, size, color, {}, fontSize);
    l->setDepth(TEXT);
    return l;
}

// Works in two ways. With label given, the empty caption label is stored there for later and
// caption is ignored, so it may be null, as for BtnOK. Without label, caption is set as a fixed
// text and has to be a real string.
eng::Object* button(eng::Object* parent, std::string name, std::string sprite, eng::Vec2 position,
                    eng::Vec2 size, const char* caption, eng::Ref<ui::Label>* label = nullptr) {
    eng::Object* o = &ui::Builder::button(parent, std::move(name), std::move(sprite), position, size, BODY)->object();
    ui::Label* l = text(o, "Label", {0, 0}, {size.x - 10, size.y - 10}, 28, kWhite);
    if (label)
        *label = l;
    else
        l->setText(caption);
    return o;
}

void firstPage(eng::Object* card, PopupModeInfo& p) {
    ui::Widget* page = ui::Builder::widget(card, "Page01", {0, 0}, {600, 900});
    p.page01Widget = page;
    eng::Object* o = &page->object();
    p.playInfoLabel = text(o, "PlayInfo", {0, 270}, {540, 110}, 24);
    // Names sit in a column around x = -130 and their values around 150, with the same y for each
    // pair.
    p.weekPrizeLabel = text(o, "WeekPrize", {-130, 190}, {260, 40});
    p.weekPrizeValueLabel = text(o, "WeekPrizeValue", {150, 190}, {240, 40});
    p.costLabel = text(o, "Cost", {-130, 140}, {260, 40});
    p.costValueLabel = text(o, "CostValue", {150, 140}, {240, 40});
    p.playerRankLabel = text(o, "PlayerRank", {-210, 70}, {140, 40});
    p.playerNameLabel = text(o, "PlayerName", {-20, 70}, {240, 40});
    p.playerScoreLabel = text(o, "PlayerScore", {190, 70}, {160, 40});
    // Rows are 70 apart and 60 high, which leaves gaps of 10: y is -10, -80 and -150. Line, name
    // and score go into three parallel lists, so one index addresses a whole row. Object names
    // count from 1, list indexes from 0.
    for (int i = 0; i < PopupModeInfoBuilder::TOP_ROWS; ++i) {
        const float y = -10.0f - 70.0f * static_cast<float>(i);
        const std::string row = std::to_string(i + 1);
        ui::Sprite* line = ui::Builder::sprite(o, "RankLine" + row, "popup_rank_empty", {0, y}, {520, 60}, BODY);
        p.rankLineObj.emplace_back(&line->object());
        // The second row's name is drawn in the colour of the player's own entry; the popup reads both.
        p.rankNameLabel.emplace_back(text(o, "RankName" + row, {-60, y}, {300, 40}, 26, i == 1 ? kFocus : kInk));
        p.rankScoreLabel.emplace_back(text(o, "RankScore" + row, {190, y}, {160, 40}, 26));
    }
    // BtnOK on the second page has the same place and size, so this corner of the card holds one
    // or the other depending on the page. Play is on the card itself and belongs to neither page.
    p.btnInfoObj = button(o, "BtnInfo", "popup_btn_info", {-150, -330}, {220, 90}, "?");
}

// Uses the same 600 x 900 frame as the first page, so swapping the pages does not move the card's
// layout.
void secondPage(eng::Object* card, PopupModeInfo& p) {
    ui::Widget* page = ui::Builder::widget(card, "Page02", {0, 0}, {600, 900});
    p.page02Widget = page;
    eng::Object* o = &page->object();
    p.prizeInfo01Label = text(o, "PrizeInfo01", {0, 200}, {540, 200}, 24);
    p.prizeInfo02Label = text(o, "PrizeInfo02", {0, -50}, {540, 200}, 24);
    p.btnOKObj = button(o, "BtnOK", "popup_btn_ok", {-150, -330}, {220, 90}, nullptr, &p.btnOKLabel);
}

} // namespace

PopupModeInfo* PopupModeInfoBuilder::build(eng::Object* parent) {
    ui::Panel* panel = ui::Builder::panel(parent, "PopupModeInfo", PANEL_DEPTH);
    eng::Object* o = &panel->object();
    auto* popup = o->addComponent<PopupModeInfo>();
    ui::Sprite* mask = ui::Builder::sprite(o, "Mask", "popup_mask", {0, 0}, {720, 1280}, MASK);
    ui::Builder::collider(*mask); // the screen beneath takes no press while the card is up
    popup->maskWidget = mask;
    ui::Sprite* card = ui::Builder::sprite(o, "Card", "popup_card", {0, 0}, {600, 900}, CARD);
    // Gives the card its own hit area above the mask, so a press on the card between its buttons
    // lands on the card and not on the mask behind it.
    ui::Builder::collider(*card);
    popup->infoObj = card;
    eng::Object* c = &card->object();
    popup->titleLabel = text(c, "Title", {0, 390}, {480, 60}, 36);
    popup->btnCloseObj = button(c, "BtnClose", "popup_btn_close", {260, 410}, {80, 80}, "X");
    popup->btnPlayObj = button(c, "BtnPlay", "popup_btn_play", {150, -330}, {220, 90}, "Play");
    // Comes after the card exists, because the pages are its children and move with it.
    firstPage(c, *popup);
    secondPage(c, *popup);
    return popup;
}

} // namespace quiz
