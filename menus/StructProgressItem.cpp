/*
 * Fills one mission or achievement row from a progress record. setItemData keeps the record in
 * dataStamp, then sets texts, stars, reward and progress in turn. refreshValue reads only the kept
 * record, so it can run again alone after a language change. The star count does double duty: it
 * is the number of tiers earned and also the index of the tier being worked on, in both the reward
 * and the target lists.
 */
#include "menus/StructProgressItem.h"

#include "actions/CCActionWidget.h"
#include "core/GameSystem.h"
#include "core/Networking.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/ui/ClickListener.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include <algorithm>
#include <string>

namespace {

void show(const eng::Ref<eng::Object>& part, bool visible) {
    if (eng::Object* o = part.get()) o->setActive(visible);
}

// Takes widget references and toggles the object that carries the widget. A reference to a plain
// Object picks the overload above, since a non-template wins an equal match.
template <class W>
void show(const eng::Ref<W>& widget, bool visible) {
    if (W* w = widget.get()) w->object().setActive(visible);
}

void showAmount(const eng::Ref<ui::Label>& label, int amount) {
    if (ui::Label* l = label.get()) {
        l->object().setActive(true);
        l->setText(CCActionWidget::formatThousands(amount));
    }
}

// A reward list shorter than the tiers the server sent counts as no reward for the missing tiers.
int rewardAt(const std::vector<int>& rewards, int tier) {
    return tier >= 0 && tier < static_cast<int>(rewards.size()) ? rewards[static_cast<size_t>(tier)] : 0;
}

// The targets alone define how many tiers there are; the reward lists may be shorter.
int tierCount(const ProgressItemData& data) { return static_cast<int>(data.amount.size()); }

} // namespace

void StructProgressItem::visitFields(eng::FieldVisitor& v) {
    Super::visitFields(v);
    constexpr auto R = eng::FieldVisitor::Required;
    v("itemType", itemType);
    v("btnObj", btnObj, R);
    v("progressBarObj", progressBarObj, R);
    v("completeObj", completeObj, R);
    v("star01Obj", star01Obj);
    v("star02Obj", star02Obj);
    v("star03Obj", star03Obj);
    v("nameLabel", nameLabel);
    v("titleZHTWLabel", titleZHTWLabel, R);
    v("titleENUSLabel", titleENUSLabel, R);
    v("progressLabel", progressLabel, R);
    v("coinIcon01Obj", coinIcon01Obj);
    v("diamondIcon01Obj", diamondIcon01Obj);
    v("diamondIcon02Obj", diamondIcon02Obj);
    v("amount01Label", amount01Label);
    v("amount02Label", amount02Label);
    v("progressSprite", progressSprite, R);
}

eng::Rect StructProgressItem::getItemRange() {
    if (!box) box = object().getComponentInChildren<eng::BoxCollider>();
    return colliderRange(box.get());
}

void StructProgressItem::setItemData(const std::shared_ptr<GMenuList::IDataItem>& data) {
    auto record = std::dynamic_pointer_cast<Data>(data);
    if (!record) {
        eng::Log::write("StructProgressItem: setItemData without a progress record");
        return;
    }
    // Must be stored before refreshValue, which works from dataStamp and not from an argument.
    dataStamp = record;
    dataIndex = record->dataIndex;
    if (eng::Object* button = btnObj.get()) ui::ClickListener::get(*button).setOnClick(record->clickDelegate);
    refreshValue();
    showStars(record->star);
    showReward(*record);
    showProgress(*record);
}

void StructProgressItem::refreshValue() {
    // A record without tiers keeps the old texts. The check also guards amount[0] below.
    if (!dataStamp || dataStamp->amount.empty()) return;
    const GameSystem& sys = *GameSystem::Sys();
    if (ui::Label* name = nameLabel.get()) name->setText(sys.getText(dataStamp->name));
    // Language 0 shows the ZHTW title; every other value shows the ENUS one.
    const bool chinese = sys.language() == 0;
    ui::Label* shown = (chinese ? titleZHTWLabel : titleENUSLabel).get();
    show(titleZHTWLabel, chinese);
    show(titleENUSLabel, !chinese);
    if (shown)
        shown->setText(
            Networking::replaced(sys.getText(dataStamp->title), std::to_string(dataStamp->amount[0])));
}

void StructProgressItem::showStars(int star) {
    show(star01Obj, star > 0);
    show(star02Obj, star > 1);
    show(star03Obj, star > 2);
}

// The reward of the tier the player works on. Only a tier that exists has one, so a star count at or past
// the tiers (a finished single-tier achievement, a count the server overshot) shows none; a tier
// without coins or diamonds shows none either, rather than what the row showed for its last record.
void StructProgressItem::showReward(const Data& data) {
    // With three tiers, star 1 reads the rewards at index 1, while star 3 has no next tier and
    // both amounts become 0.
    const bool nextTier = data.star >= 0 && data.star < tierCount(data);
    const int coin = nextTier ? rewardAt(data.rewardCoin, data.star) : 0;
    const int diamond = nextTier ? rewardAt(data.rewardDimond, data.star) : 0;
    show(coinIcon01Obj, coin >= 1);
    // The first slot goes to coins, or to diamonds when there are no coins. 100 coins and 5
    // diamonds fill both slots; 5 diamonds alone use the first.
    show(diamondIcon01Obj, coin < 1 && diamond >= 1);
    show(diamondIcon02Obj, coin >= 1 && diamond > 0);
    // showAmount only switches labels on, so both are hidden first to clear the previous record's
    // amounts.
    show(amount01Label, false);
    show(amount02Label, false);
    if (coin >= 1)
        showAmount(amount01Label, coin);
    else if (diamond >= 1)
        showAmount(amount01Label, diamond);
    if (coin >= 1 && diamond > 0) showAmount(amount02Label, diamond);
}

void StructProgressItem::showProgress(const Data& data) {
    const int tiers = tierCount(data);
    const bool reachedLast = tiers > 0 && data.progress >= data.amount.back();
    // A mission is complete once its last target is reached; an achievement also needs all its
    // stars. With targets 10, 50, 100, progress 120 and star 2, an achievement still shows
    // "120/100".
    const bool complete = reachedLast && (itemType == Type::Mission || data.star >= tiers);
    show(progressBarObj, !complete);
    show(completeObj, complete);
    if (complete) return;
    // The clamp keeps the index inside the list: star 3 of three tiers with progress 60 shows
    // "60/100". The test for tiers must come first, because std::clamp needs an upper bound not
    // below the lower one.
    const int target = tiers > 0 ? data.amount[static_cast<size_t>(std::clamp(data.star, 0, tiers - 1))] : 0;
    if (ui::Label* label = progressLabel.get())
        label->setText(std::to_string(data.progress) + "/" + std::to_string(target));
    if (ui::Sprite* fill = progressSprite.get()) {
        fill->object().setActive(data.progress > 0);
        // Both values are cast because integer division would give 0 for 30 of 40 instead of 0.75.
        // A target of 0 gives an empty bar rather than a division by zero.
        fill->setFillAmount(target > 0 ? static_cast<float>(data.progress) / static_cast<float>(target)
                                       : 0.0f);
    }
}
