/*
 * Runs the card as a chain of animations and callbacks by name. Opening stores the listener, fills
 * the texts and the top list from GameSystem and Networking, then grows the card while the mask
 * fades in. A button press starts either a page turn or the closing, and the end of the closing
 * sends the answer. One flag, isAnimating, goes up when a sequence starts and down in the callback
 * at its end; button presses are dropped while it is up.
 */
#include "gameplay/PopupModeInfo.h"

#include "actions/CCActionWidget.h"
#include "actions/CCCallFunc.h"
#include "actions/CCEaseBack.h"
#include "actions/CCScaleTo.h"
#include "actions/CCSequence.h"
#include "actions/CCSetActive.h"
#include "actions/CCSpawn.h"
#include "actions/CocosAction.h"
#include "core/CONST.h"
#include "core/GameSystem.h"
#include "core/Networking.h"
#include "engine/core/Log.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/ui/ClickListener.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "toolkit/GAudio.h"

namespace {

using Action = std::shared_ptr<CCFiniteTimeAction>;

constexpr float kCardTime = 0.5f;
constexpr float kMaskAlpha = 0.5f;
constexpr float kPageTime = 0.25f;

void setText(const eng::Ref<ui::Label>& label, const std::string& text) {
    if (label) label->setText(text);
}

} // namespace

// The sequences below find their end methods by these strings, so a rename has to be made in both
// places; otherwise isAnimating would stay up and the buttons would stop answering.
void PopupModeInfo::bindMethods(eng::ClassInfo& c) {
    c.bind("onButtonClicked", &PopupModeInfo::onButtonClicked);
    c.bind("onOpenEnd", &PopupModeInfo::onOpenEnd);
    c.bind("onPageChanged", &PopupModeInfo::onPageChanged);
    c.bind("onCloseEnd", &PopupModeInfo::onCloseEnd);
}

void PopupModeInfo::visitFields(eng::FieldVisitor& v) {
    Super::visitFields(v);
    constexpr auto R = eng::FieldVisitor::Required;
    v("btnCloseObj", btnCloseObj, R);
    v("btnPlayObj", btnPlayObj, R);
    v("btnInfoObj", btnInfoObj, R);
    v("btnOKObj", btnOKObj, R);
    v("titleLabel", titleLabel, R);
    v("playInfoLabel", playInfoLabel, R);
    v("weekPrizeLabel", weekPrizeLabel, R);
    v("weekPrizeValueLabel", weekPrizeValueLabel, R);
    v("costLabel", costLabel, R);
    v("costValueLabel", costValueLabel, R);
    v("btnOKLabel", btnOKLabel, R);
    v("prizeInfo01Label", prizeInfo01Label, R);
    v("prizeInfo02Label", prizeInfo02Label, R);
    v("playerNameLabel", playerNameLabel, R);
    v("playerScoreLabel", playerScoreLabel, R);
    v("playerRankLabel", playerRankLabel, R);
    v("rankLineObj", rankLineObj, R);
    v("rankNameLabel", rankNameLabel, R);
    v("rankScoreLabel", rankScoreLabel, R);
    v("maskWidget", maskWidget, R);
    v("infoObj", infoObj, R);
    v("page01Widget", page01Widget, R);
    v("page02Widget", page02Widget, R);
}

void PopupModeInfo::start() { init(); }

void PopupModeInfo::init() {
    // open may come before start. The guard then makes start do nothing, where it would otherwise
    // switch off a card that is already open.
    if (isInit) return;
    isInit = true;
    for (const eng::Ref<eng::Object>& b : {btnCloseObj, btnPlayObj, btnInfoObj, btnOKObj})
        if (b) ui::ClickListener::get(*b).setOnClick(this, &PopupModeInfo::onButtonClicked);
    // The scene supplies the colours: the second row's name carries the player's own colour, the
    // first row's the ordinary one. They must be read before fillTopList recolours the labels.
    if (rankNameLabel.size() >= 2 && rankNameLabel[0] && rankNameLabel[1]) {
        rankFocusColor = rankNameLabel[1]->color();
        rankNotFocusColor = rankNameLabel[0]->color();
    }
    object().setActive(false);
}

void PopupModeInfo::open(int mode, eng::Object* openListener, const std::string& openCallback) {
    init();
    ui::Widget* mask = maskWidget.get();
    ui::Widget* card = infoObj.get();
    // Tested before anything is stored, so a failed open keeps the previous listener and texts and
    // sends no answer.
    if (!mask || !card) {
        eng::Log::write("PopupModeInfo: open without its mask or card");
        return;
    }
    listener = openListener;
    callback = openCallback;
    fillTexts(mode);
    fillTopList();
    isAnimating = true;
    object().setActive(true);
    mask->setAlpha(0);
    // Each opening begins on the first page, whichever page was up when the card last closed.
    if (ui::Widget* page = page01Widget.get()) {
        page->object().setActive(true);
        page->setAlpha(1);
    }
    if (ui::Widget* page = page02Widget.get()) {
        page->object().setActive(false);
        page->setAlpha(0);
    }
    card->transform().setLocalScale({0, 0, 0});
    // Fade and growth run side by side for 0.5 s; the back easing carries the card a little past
    // full size before it settles at 1.
    Action together = CCSpawn::create({CCActionWidget::FadeWidget(kCardTime, mask, 0, kMaskAlpha),
                                       CCEaseBackOut::create(CCScaleTo::create(kCardTime, 1))});
    CocosAction::RunAction(&card->object(),
                           CCSequence::create({together, CCCallFunc::create(&object(), "onOpenEnd")}));
}

void PopupModeInfo::fillTexts(int mode) {
    const GameSystem& s = *GameSystem::Sys();
    const char* title = nullptr;
    const char* rules = nullptr;
    switch (mode) {
    case 1:
        title = CONST::TEXT_MODE_CHELLANGE;
        rules = CONST::TEXT_INFO_CHALLENGE;
        break;
    case 2:
        title = CONST::TEXT_MODE_TIME;
        rules = CONST::TEXT_INFO_TIME_ATTACK;
        break;
    case 4:
        title = CONST::TEXT_MODE_SURVIVAL;
        rules = CONST::TEXT_INFO_SURVIVAL;
        break;
    default:
        break;
    }
    // An unlisted mode, such as 3, leaves title null, and both labels keep what they showed
    // before.
    if (title) {
        setText(titleLabel, s.getText(title));
        setText(playInfoLabel, s.getText(rules));
    }
    setText(weekPrizeLabel, s.getText(CONST::TEXT_INFO_WEEK_PRIZE));
    setText(weekPrizeValueLabel, std::to_string(s.gamePrize));
    setText(costLabel, s.getText(CONST::TEXT_INFO_TICKET));
    setText(costValueLabel, std::to_string(s.gameTicketCost));
    setText(btnOKLabel, s.getText(CONST::TEXT_BTN_BACK));
    setText(prizeInfo01Label, s.getText(CONST::TEXT_INFO_PRIZE_INFO_01));
    setText(prizeInfo02Label, s.getText(CONST::TEXT_INFO_PRIZE_INFO_02));
    setText(playerNameLabel, Networking::GetPlayerName());
    setText(playerScoreLabel, s.gameBestResult);
    // A ranking of 0 means there is no rank to show, so the label is hidden; 12 reads NO.12.
    if (ui::Label* rank = playerRankLabel.get()) {
        rank->object().setActive(s.gameRanking != 0);
        if (s.gameRanking != 0) rank->setText("NO." + std::to_string(s.gameRanking));
    }
}

void PopupModeInfo::fillTopList() {
    const GameSystem& s = *GameSystem::Sys();
    const std::optional<std::string> me = Networking::GetPlayerUID();
    for (size_t i = 0; i < rankLineObj.size(); ++i) {
        // With 3 names and 5 rows, rows 0 to 2 show their labels and rows 3 and 4 their
        // placeholders. Names beyond the last row are not shown.
        const bool filled = i < s.gameTopsName.size();
        if (eng::Object* line = rankLineObj[i].get()) line->setActive(!filled);
        ui::Label* name = i < rankNameLabel.size() ? rankNameLabel[i].get() : nullptr;
        ui::Label* score = i < rankScoreLabel.size() ? rankScoreLabel[i].get() : nullptr;
        // Without a player UID no row is marked. The tests in front keep the index in range and
        // the optional filled when they are read.
        const bool mine = filled && me && i < s.gameTopsUID.size() && s.gameTopsUID[i] == *me;
        const eng::Color color = mine ? rankFocusColor : rankNotFocusColor;
        for (ui::Label* label : {name, score}) {
            if (!label) continue;
            label->object().setActive(filled);
            if (filled) label->setColor(color);
        }
        if (!filled) continue;
        if (name) name->setText(s.gameTopsName[i]);
        if (score && i < s.gameTopsResult.size()) score->setText(s.gameTopsResult[i]);
    }
}

void PopupModeInfo::onButtonClicked(eng::Object* btnObj) {
    // The null test also matters for the comparisons below: a null button would equal the first
    // unset button reference and count as a press of it.
    if (isAnimating || !btnObj) return;
    GAudio::playSFX(CONST::SFX_BTN_WEAK);
    if (btnObj == btnCloseObj.get())
        close(ANSWER_CLOSE);
    else if (btnObj == btnPlayObj.get())
        close(ANSWER_PLAY);
    else if (btnObj == btnInfoObj.get())
        turnPage(page01Widget.get(), page02Widget.get());
    else if (btnObj == btnOKObj.get())
        turnPage(page02Widget.get(), page01Widget.get());
}

void PopupModeInfo::close(int selection) {
    ui::Widget* mask = maskWidget.get();
    ui::Widget* card = infoObj.get();
    if (!mask || !card) return;
    isAnimating = true;
    // The back easing swells the card slightly before it shrinks to 0. The selection travels with
    // the last step of the sequence to onCloseEnd.
    Action together = CCSpawn::create({CCActionWidget::FadeWidget(kCardTime, mask, kMaskAlpha, 0),
                                       CCEaseBackIn::create(CCScaleTo::create(kCardTime, 0))});
    CocosAction::RunAction(&card->object(),
                           CCSequence::create({together, CCCallFunc::create(&object(), "onCloseEnd", selection)}));
}

void PopupModeInfo::turnPage(ui::Widget* from, ui::Widget* to) {
    if (!from || !to) return;
    isAnimating = true;
    from->setAlpha(1);
    to->setAlpha(0);
    // The pages change places while both are at alpha 0, so the swap is not seen: one fades out
    // for 0.25 s, then the other fades in for 0.25 s.
    CocosAction::RunAction(
        &object(), CCSequence::create({CCActionWidget::FadeWidget(kPageTime, from, 1, 0),
                                       CCSetActive::create(&from->object(), false),
                                       CCSetActive::create(&to->object(), true),
                                       CCActionWidget::FadeWidget(kPageTime, to, 0, 1),
                                       CCCallFunc::create(&object(), "onPageChanged")}));
}

void PopupModeInfo::onOpenEnd() { isAnimating = false; }

void PopupModeInfo::onPageChanged() { isAnimating = false; }

void PopupModeInfo::onCloseEnd(int selection) {
    // The card is hidden and the flag lowered before the answer goes out, so a listener that opens
    // the card again from its callback does not have that undone here.
    object().setActive(false);
    isAnimating = false;
    eng::Object* to = listener.get();
    if (to && !callback.empty()) to->sendMessage(callback, selection);
}
