// The hub's header, the badges of its bar and its queue of toast notices.
#include "actions/CCActionTween.h"
#include "actions/CCActionWidget.h"
#include "actions/CCCallFunc.h"
#include "actions/CCDelayTime.h"
#include "actions/CCEaseRateAction.h"
#include "actions/CCMoveBy.h"
#include "actions/CCMoveTo.h"
#include "actions/CCSequence.h"
#include "actions/CCSpawn.h"
#include "actions/CocosAction.h"
#include "core/CONST.h"
#include "core/GameSystem.h"
#include "core/Networking.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "menus/GameMenu.h"
#include "menus/MenuBehaviour.h"
#include "menus/MenuWorld.h"
#include "toolkit/GAudio.h"

#include <algorithm>
#include <cstdio>

namespace {

using Action = std::shared_ptr<CCFiniteTimeAction>;

// All times here are in seconds, since they are set against summed frame deltas or passed as
// action durations.
constexpr float kCountTime = 0.2f;
constexpr float kHeartFillTime = 0.5f;
constexpr float kHeartLineEmptyOffset = -0.665f; // the line's texture offset at an empty gauge
// The gap equals kNoticeSlideTime, so the rows pushed up by one notice have about finished their
// slide when the next one may appear.
constexpr float kNoticeGap = 0.2f;
constexpr float kNoticeRise = 120;
constexpr float kNoticeSlideTime = 0.2f;
constexpr float kNoticeStayTime = 2;
constexpr float kNoticeMargin = 20;
constexpr float kEaseRate = 2;
constexpr float kBadgeCycle = 4;
constexpr float kBadgeFadeTime = 0.5f;

// The pointer is dereferenced unchecked, so a GameSystem must exist before any header method that
// reads it runs.
GameSystem& sys() { return *GameSystem::Sys(); }

// Scene slots may be empty; this helper and setActive skip those, which lets the callers pass
// their refs unchecked.
void setText(const eng::Ref<ui::Label>& label, const std::string& text) {
    if (ui::Label* l = label.get()) l->setText(text);
}

void setActive(const eng::Ref<eng::Object>& object, bool active) {
    if (eng::Object* o = object.get()) o->setActive(active);
}

// part / whole as a gauge fill; a whole of 0 or less (no account record, a zero setting) is empty.
float fillOf(float part, float whole) { return whole > 0 ? eng::math::clamp01(part / whole) : 0.0f; }

// Pads to two places and never cuts: 5 gives "05" and 125 gives "125", so a wait of 100 minutes or
// more only widens the clock.
std::string twoDigits(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

} // namespace

// ---- values ----

void GameMenu::resetValueLabel() { resetValueLabel(true); }

// `smooth` reaches only the currency counts and the heart gauge; the experience is set at once.
// The loop at the end uses each pointer unchecked, so subMenus() has to leave empty slots out.
void GameMenu::resetValueLabel(bool smooth) {
    resetCoinLabel(smooth);
    resetExpLabel();
    resetHeartLabel(smooth);
    const GameSystem& s = sys();
    setText(entertainmentLabel, s.getText(CONST::TEXT_ENTERTAINMENT));
    setText(shopLabel, s.getText(CONST::TEXT_SHOP));
    setText(missionLabel, s.getText(CONST::TEXT_MISSION));
    setText(communityLabel, s.getText(CONST::TEXT_COMMUNITY));
    // The settings button's caption, in the language the hub shows.
    if (btnMenuSettingObj)
        if (ui::Label* caption = btnMenuSettingObj->getComponentInChildren<ui::Label>())
            caption->setText(s.getText("TEXT_GUIDES_SETTING"));
    setActive(communityNumberObj, false);
    setActive(missionNumberObj, s.hasNewMission());
    if (s.hasNewMission()) setText(missionNumberLabel, "New");
    setActive(shopNumberObj, s.hasNewDiscount());
    if (s.hasNewDiscount()) setText(shopNumberLabel, "Sale");
    // Passes the phase the badge is in now, so a general refresh redraws it without disturbing the
    // alternation run by updateEntertainmentBadge.
    refreshEntertainment(isEntertainmentShowWithNumber);
    if (MenuWorld* world = menuWorld.get()) world->refreshValue();
    for (MenuBehaviour* menu : subMenus()) menu->refreshValue();
}

// A smooth refresh counts from the stamp, which is the number last written to the label, not the
// last target. If coins go from 100 to 300 and another refresh comes while the label reads 180,
// the new count starts at 180 and does not jump.
void GameMenu::resetCoinLabel(bool smooth) {
    const GameSystem& s = sys();
    if (!smooth) {
        updateDiamondStamp(static_cast<float>(s.diamond()));
        updateCoinStamp(static_cast<float>(s.coin()));
        return;
    }
    // The tween runs on the label's object but calls the hub by method name. Stopping the label's
    // actions therefore ends just the earlier count of that label and leaves the other currency
    // and the hub's own actions alone.
    const auto count = [this](const eng::Ref<ui::Label>& label, const char* receiver, int from, int to) {
        ui::Label* l = label.get();
        if (!l) return;
        CocosAction::StopAllActions(&l->object());
        CocosAction::RunAction(&l->object(), CCActionTween::create(kCountTime, &object(), receiver,
                                                                   static_cast<float>(from),
                                                                   static_cast<float>(to), false));
    };
    count(diamondLabel, "updateDiamondStamp", diamondStamp, s.diamond());
    count(coinLabel, "updateCoinStamp", coinStamp, s.coin());
}

// Reached both directly and by name from the tween. Storing the stamp on each call is what lets an
// interrupted count resume from the visible number.
void GameMenu::updateDiamondStamp(float value) {
    diamondStamp = CCActionTween::wholePart(value);
    setText(diamondLabel, CCActionWidget::formatThousands(diamondStamp));
}

void GameMenu::updateCoinStamp(float value) {
    coinStamp = CCActionTween::wholePart(value);
    setText(coinLabel, CCActionWidget::formatThousands(coinStamp));
}

void GameMenu::resetHeartLabel(bool smooth) {
    const GameSystem& s = sys();
    const int heart = s.heart();
    const int maxHeart = s.maxHeart();
    const float recovery = s.heartRecovery();
    setText(heartLabel, std::to_string(heart) + "/" + std::to_string(maxHeart));
    std::string clock = "--:--";
    // The clock shows dashes when the hearts are full or no recovery time is left.
    if (recovery > 0 && heart < maxHeart) {
        // With 65.7 seconds left, seconds is 65 and the doubled value 131 is odd, giving "01:05";
        // at 65.2 the doubled value is 130, giving "01 05". The colon can only blink if this
        // method is called again at least every half second.
        const int seconds = static_cast<int>(recovery);
        // The colon blinks once a second.
        const char* joint = static_cast<int>(2 * recovery) % 2 == 1 ? ":" : " ";
        clock = twoDigits(seconds / 60) + joint + twoDigits(seconds % 60);
    }
    setText(heartRecoveryTimeLabel, clock);

    // Hearts above the maximum stay visible in the text, such as "7/5", while the gauge stops at
    // full.
    const float fill = fillOf(static_cast<float>(heart), static_cast<float>(maxHeart));
    ui::Sprite* gauge = heartSprite.get();
    if (!smooth || !gauge) {
        fadeHeartValue(fill);
        return;
    }
    // Ends the previous fill first, so that two tweens do not write the gauge in turn. The new one
    // starts from the fill on screen.
    CocosAction::StopAllActions(&gauge->object());
    CocosAction::RunAction(
        &gauge->object(),
        CCActionTween::create(kHeartFillTime, &object(), "fadeHeartValue", gauge->fillAmount(), fill, false));
}

// Sets the gauge and the line from one value, so both stay in step through a tween; either slot
// may be empty.
void GameMenu::fadeHeartValue(float value) {
    if (ui::Sprite* gauge = heartSprite.get()) gauge->setFillAmount(value);
    if (eng::MeshRenderer* line = heartLineRenderer.get())
        line->material().mainTextureOffset = {0, eng::math::lerp(0, kHeartLineEmptyOffset, value)};
}

// Experience is a running total, so the gauge measures only the stretch between the previous
// level's limit and the next one. With limits of 100 and 300 and a total of 150, it shows 50 /
// 200, which is "25%". The percentage is cut, not rounded, so 99.9% still reads "99%".
void GameMenu::resetExpLabel() {
    const GameSystem& s = sys();
    const auto lo = static_cast<double>(GameSystem::GetMaxExp(s.level() - 1));
    // The difference is taken in double because float holds whole numbers exactly only up to
    // 16,777,216; large totals would lose the small part that matters here.
    const auto part = static_cast<float>(static_cast<double>(s.exp()) - lo);
    const auto whole = static_cast<float>(static_cast<double>(s.nextExp()) - lo);
    const float p = fillOf(part, whole);
    setText(expLabel, std::to_string(std::clamp(static_cast<int>(p * 100), 0, 100)) + "%");
    if (ui::Sprite* gauge = expSprite.get()) gauge->setFillAmount(p);
    setText(levelLabel, std::to_string(s.level()));
}

// ---- the entertainment badge ----

namespace {

// The sign-in is done and the gift box is not ready yet.
bool nothingNew() {
    const GameSystem& s = sys();
    return s.gameTodaySigned && s.gamePresentCooldown > 0;
}

} // namespace

// True only when both texts have a reason to be shown, which is the one case where the badge
// alternates.
bool GameMenu::isEntertainmentHasNumberAndNew() const {
    return Networking::GetUnreadMailCount() > 0 && !nothingNew();
}

// `numberFirst` matters only when there is unread mail and something new as well. With 3 mails:
// nothing new gives "3", something new gives "3" or "New" by the flag. Without mail the badge
// reads "New" or is hidden.
void GameMenu::refreshEntertainment(bool numberFirst) {
    const int mails = Networking::GetUnreadMailCount();
    ui::Widget* badge = entertainmentNumberWidget.get();
    const auto show = [&](bool shown, const std::string& text) {
        if (badge) badge->object().setActive(shown);
        if (shown) setText(entertainmentNumberLabel, text);
    };
    if (mails > 0 && (nothingNew() || numberFirst))
        show(true, std::to_string(mails));
    else if (nothingNew())
        show(false, {});
    else
        show(true, "New");
}

// The phase flips only when a full cycle has passed and both texts apply; otherwise the flag keeps
// its value. The flip comes before the check for the widget, so the phase goes on even without a
// badge.
void GameMenu::updateEntertainmentBadge(float deltaTime) {
    entertainmentTimeCount += deltaTime;
    if (entertainmentTimeCount < kBadgeCycle) return;
    entertainmentTimeCount = 0;
    if (!isEntertainmentHasNumberAndNew()) return;
    isEntertainmentShowWithNumber = !isEntertainmentShowWithNumber;
    ui::Widget* badge = entertainmentNumberWidget.get();
    if (!badge) return;
    // The text is swapped in the middle, when the badge has faded to 0, so the change itself is
    // not seen. Both fades take 1 second together, well inside the 4 second cycle, so one swap
    // ends before the next begins.
    CocosAction::RunAction(&badge->object(),
                           CCSequence::create({CCActionWidget::FadeWidget(kBadgeFadeTime, badge, 1, 0),
                                               CCCallFunc::create(&object(), "refreshEntertainment",
                                                                  isEntertainmentShowWithNumber),
                                               CCActionWidget::FadeWidget(kBadgeFadeTime, badge, 0, 1)}));
}

// ---- head icon ----

void GameMenu::refreshHeadIcon() { setHeadIcon(sys().useingHeadIcon()); }

// refreshHeadIcon passes the icon already in use and so redraws at once. Another icon is first
// requested through Networking, and the header changes only when onSetHeadIconClient is told of
// success; on failure the old picture stays.
void GameMenu::setHeadIcon(int iconType) {
    if (iconType == sys().useingHeadIcon())
        setHeadIconClient();
    else
        Networking::SetUsingHeadIcon(iconType, &object(), "onSetHeadIconClient");
}

void GameMenu::onSetHeadIconClient(bool success) {
    if (success) setHeadIconClient();
}

void GameMenu::setHeadIconClient() {
    const eng::Ref<eng::Texture> picture = Networking::GetPlayerImage();
    eng::MeshRenderer* renderer = headIconRenderer.get();
    // A missing picture also falls back to the portrait, so the header is not left blank when the
    // player's own image is selected but not available.
    const bool portrait = sys().useingHeadIcon() == CONST::HEAD_DEFAULT || !picture;
    // Rank 0 (no heroine record) matches no portrait and shows none.
    const int rankIndex = sys().gameSylaRank - 1;
    // Switches every portrait, not just the matching one, so the one of an earlier rank goes off.
    // Rank 3 shows index 2.
    for (size_t i = 0; i < headIconSprites.size(); ++i)
        if (ui::Sprite* s = headIconSprites[i].get())
            s->object().setActive(portrait && static_cast<int>(i) == rankIndex);
    if (!renderer) return;
    renderer->object().setActive(!portrait);
    if (portrait) return;
    // The picture takes the first portrait's width and height as its scale, so it fills the same
    // space whatever the texture's own size.
    renderer->material().mainTexture = picture;
    if (ui::Sprite* first = headIconSprites.empty() ? nullptr : headIconSprites.front().get())
        renderer->transform().setLocalScale(
            {static_cast<float>(first->width()), static_cast<float>(first->height()), 1});
}

void GameMenu::placeHeadIconRenderer() {
    eng::MeshRenderer* renderer = headIconRenderer.get();
    ui::Sprite* first = headIconSprites.empty() ? nullptr : headIconSprites.front().get();
    if (!renderer || !first) return;
    // The parent must be set first: the local position copied next is relative to it, and would
    // land elsewhere under another parent.
    renderer->object().setParent(first->object().parent());
    renderer->transform().setLocalPosition(first->transform().localPosition());
}

void GameMenu::placeHeartLine() {
    eng::MeshRenderer* line = heartLineRenderer.get();
    const ui::Sprite* gauge = heartSprite.get();
    // World position is used here, so the line and the gauge need not share a parent.
    if (line && gauge) line->transform().setPosition(gauge->transform().position());
}

// ---- notices ----

void GameMenu::scheduleNotice(int iconType, std::string message, float delay) {
    noticeDataList.push_back({iconType, std::move(message)});
    // The delay goes to the one shared countdown, not to this notice: two calls with 0.5 lengthen
    // it by 1 in all. Notices leave the queue in the order they came.
    noticeCDCount += delay;
}

// Shows at most one notice per call, however many are queued.
void GameMenu::updateNotices(float deltaTime) {
    noticeCDCount -= deltaTime;
    if (!noticeDataList.empty() && noticeCDCount <= 0) showNextNotice();
}

// If no row can be had, it returns before touching the queue or the countdown, so the notice is
// kept and tried again on the next update.
void GameMenu::showNextNotice() {
    StructNoticeItem* row = freeNoticeRow();
    if (!row) return;
    GAudio::playSFX(CONST::SFX_STAR_GET);
    // Being active is what marks a row as taken; freeNoticeRow hands out only inactive ones.
    row->object().setActive(true);
    row->setData(noticeDataList.front());
    // Erased only after setData has read it, because erasing destroys the front entry.
    noticeDataList.erase(noticeDataList.begin());
    noticeCDCount = kNoticeGap;

    // Makes room at the bottom by pushing the visible rows up one place. After three quick notices
    // the oldest stands at 240, the second at 120 and the new one at 0.
    for (const eng::Ref<StructNoticeItem>& other : noticeItemList) {
        StructNoticeItem* o = other.get();
        if (!o || o == row || !o->object().activeSelf()) continue;
        CocosAction::RunAction(&o->object(), CCMoveBy::create(kNoticeSlideTime, {0, kNoticeRise, 0}));
    }

    ui::Widget* widget = row->mainWidget.get();
    const float width = widget ? static_cast<float>(widget->width()) : 0.0f;
    // Starts the row fully to the left of its place: a width of 300 puts it at x = -320. Setting y
    // to 0 also brings down a reused row that later notices had pushed up.
    row->transform().setLocalPosition({-width - kNoticeMargin, 0, 0});
    if (widget) widget->setAlpha(0);
    Action slideIn = CCEaseOut::create(CCMoveTo::create(kNoticeSlideTime, {0, 0, 0}), kEaseRate);
    Action arrive =
        widget
            ? Action(CCSpawn::create({slideIn, CCActionWidget::FadeWidget(kNoticeSlideTime, widget, 0, 1)}))
            : slideIn;
    // Without a widget there is nothing to fade, so a plain delay takes the same time and the row
    // still lives 0.2 + 2 + 0.2 = 2.4 seconds.
    Action leave = widget ? Action(CCActionWidget::FadeWidget(kNoticeSlideTime, widget, 1, 0))
                          : Action(CCDelayTime::create(kNoticeSlideTime));
    CocosAction::RunAction(
        &row->object(),
        CCSequence::create({arrive, CCDelayTime::create(kNoticeStayTime), leave,
                            CCCallFunc::create(&object(), "onNoticeItemDisable", &row->object())}));
}

// Rows are reused once inactive, so the list grows only when all of its rows are on screen. A copy
// is made under the template's parent, which keeps the local positions of all rows comparable.
StructNoticeItem* GameMenu::freeNoticeRow() {
    for (const eng::Ref<StructNoticeItem>& row : noticeItemList)
        if (StructNoticeItem* r = row.get(); r && !r->object().activeSelf()) return r;
    StructNoticeItem* templ = noticeItem.get();
    if (!templ) return nullptr;
    eng::Object* copy = engine().instantiate(&templ->object(), templ->object().parent());
    StructNoticeItem* row = copy ? copy->getComponent<StructNoticeItem>() : nullptr;
    if (!row) return nullptr;
    copy->transform().setLocalScale({1, 1, 1});
    row->adoptLayout(*templ);
    noticeItemList.emplace_back(row);
    return row;
}

// Called by name at the end of a row's sequence. Stopping the actions also ends an upward push
// still under way, which could otherwise shift the row at its next use; going inactive returns it
// to freeNoticeRow.
void GameMenu::onNoticeItemDisable(eng::Object* row) {
    if (!row) return;
    CocosAction::StopAllActions(row);
    row->setActive(false);
}
