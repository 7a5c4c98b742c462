/*
 * Drives the phases shared by the ranked result panels, while subclasses supply the numbers,
 * labels and upload. Adding the panel starts the upload; its answer lays out the ranking and
 * starts the base count, followed by particles, the menu's title banner, an optional total phase
 * and the fade-in of the ranking. The steps are linked by method names given to timers and
 * actions, and animatingState tells a tap which phase is running. The parent must be a MenuResult
 * for the banner and for handing control back at the end.
 */
#include "gameplay/results/ResultRankedPanel.h"

#include "actions/CCCallFunc.h"
#include "actions/CCDelayTime.h"
#include "actions/CCSequence.h"
#include "actions/CCSpawn.h"
#include "actions/CocosAction.h"
#include "core/GameSystem.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "toolkit/GAudio.h"

namespace {

constexpr float kPhaseDelay = 0.5f;
constexpr float kBaseCountTime = 2;
constexpr float kScoreEffectTime = 0.5f;
constexpr float kRankingFadeTime = 1;

} // namespace

// Bound once for the family: subclasses and MenuResult address these methods by string, for
// example in ResultChallenge::upload, so the names must stay as they are.
void ResultRankedPanel::bindMethods(eng::ClassInfo& c) {
    c.bind("onUploadScoreEnd", &ResultRankedPanel::onUploadScoreEnd);
    c.bind("onResultRefreshValue", &ResultRankedPanel::onResultRefreshValue);
    c.bind("onFullScreenTouched", &ResultRankedPanel::onFullScreenTouched);
    c.bind("fadeRankingWidget", &ResultRankedPanel::fadeRankingWidget);
    c.bind("onTimeLabelUpdate", &ResultRankedPanel::onTimeLabelUpdate);
    c.bind("onBaseScoreAnimateEnd", &ResultRankedPanel::onBaseScoreAnimateEnd);
    c.bind("onScoreEffectAnimateEnd", &ResultRankedPanel::onScoreEffectAnimateEnd);
    c.bind("onClearAnimateEnd", &ResultRankedPanel::onClearAnimateEnd);
    c.bind("onTotalScoreAnimateEnd", &ResultRankedPanel::onTotalScoreAnimateEnd);
    c.bind("onResultAnimateEnd", &ResultRankedPanel::onResultAnimateEnd);
}

void ResultRankedPanel::visitFields(eng::FieldVisitor& v) {
    Super::visitFields(v);
    constexpr auto R = eng::FieldVisitor::Required;
    v("myRankingNameLabel", myRankingNameLabel, R);
    v("rankingContentObj", rankingContentObj, R);
}

// The value field has a different name in each kind of row, so the subclass passes in the name
// along with the reference.
void ResultRankedPanel::RankContentBase::visitFields(eng::FieldVisitor& v, const char* valueName,
                                                     eng::Ref<ui::Label>& value) {
    constexpr auto R = eng::FieldVisitor::Required;
    v("contentObj", contentObj, R);
    v("lineObj", lineObj, R);
    v("rankLabel", rankLabel, R);
    v("nameLabel", nameLabel, R);
    v(valueName, value, R);
}

MenuResult::RankRow ResultRankedPanel::RankContentBase::row(const eng::Ref<ui::Label>& value) const {
    return {contentObj.get(), lineObj.get(), rankLabel.get(), nameLabel.get(), value.get()};
}

// Null when the parent is some other level; the callers here check before use.
MenuResult* ResultRankedPanel::menu() const { return dynamic_cast<MenuResult*>(Parent()); }

// The tween reports each value to onTimeLabelUpdate and carries the label along as its component,
// so one method can serve several labels. A missing label leaves a wait of equal length.
ResultRankedPanel::Action ResultRankedPanel::countTime(float time, ui::Label* label, float from, float to) {
    if (!label) return CCDelayTime::create(time);
    return CCActionTween::create(time, &object(), "onTimeLabelUpdate", eng::Ref<eng::Component>(label), from,
                                 to, false);
}

// ---- hooks ----

void ResultRankedPanel::onLevelInitialize() {
    animatingState = STATE_NONE;
    resetValueLabels();
    rankingContentWidgets.clear();
    if (eng::Object* ranking = rankingContentObj.get())
        for (ui::Widget* w : ranking->getComponentsInChildren<ui::Widget>(true))
            rankingContentWidgets.emplace_back(w);
    rowOrigins.clear();
    // Taken before ResetRanking moves rows between slots. A row without an object still adds an
    // entry, which keeps the indexes in line with rankRows.
    for (const MenuResult::RankRow& row : rankRows())
        rowOrigins.push_back(row.contentObj ? row.contentObj->transform().localPosition()
                                            : eng::Vec3(0, 0, 0));
}

void ResultRankedPanel::onLevelAdded() {
    animatingState = STATE_ANIMATING;
    object().setActive(true);
    if (rankingContentObj) rankingContentObj->setActive(false);
    for (eng::Object* p : particles())
        if (p) p->setActive(false);
    onResultRefreshValue();
    // Comes last, when the panel is already in its starting look; the answer drives what follows.
    upload();
}

void ResultRankedPanel::onResultRefreshValue() {
    if (myRankingNameLabel) myRankingNameLabel->setText(GameSystem::Sys()->getText("TEXT_CLEAR_MY_RANKING"));
    refreshCaptions();
}

// ---- the answer and the first count-up ----

void ResultRankedPanel::onUploadScoreEnd(bool success) {
    // Without an answer there is no ranking to show, so the counting is left out and the menu is
    // released at once for the player to leave.
    if (!success) {
        animatingState = STATE_NONE;
        if (MenuResult* results = menu()) results->notifyStateToNormal();
        return;
    }
    const std::vector<MenuResult::RankRow> rows = rankRows();
    // The layout needs one stored slot for each of the three rows; with another count it is left
    // out and the counting goes on.
    if (rows.size() == 3 && rowOrigins.size() == 3)
        MenuResult::ResetRanking(rows[0], rows[1], rows[2], rowOrigins[0], rowOrigins[1], rowOrigins[2],
                                 rankingValue(), rankingIsTime());
    // The same number serves as state and as action tag, which lets a tap find and stop the
    // running phase.
    animatingState = STATE_BASE_SCORE;
    MenuResult::RunCountPhase(*this, STATE_BASE_SCORE, kPhaseDelay,
                              {CCSpawn::create(baseCounts(kBaseCountTime))}, "onBaseScoreAnimateEnd");
}

// Reached from the end of the count and from a skip. The loop is stopped here for the normal end
// too, and the state leaves STATE_BASE_SCORE so that another tap can't skip the same phase twice.
void ResultRankedPanel::onBaseScoreAnimateEnd() {
    MenuResult::StopCountLoop();
    animatingState = STATE_ANIMATING;
    for (eng::Object* p : particles()) {
        if (!p) continue;
        p->setActive(true);
        if (auto* system = p->getComponent<eng::ParticleSystem>()) system->play();
    }
    GAudio::playSFX("Sound/decision4");
    invoke("onScoreEffectAnimateEnd", kScoreEffectTime);
}

void ResultRankedPanel::onScoreEffectAnimateEnd() {
    if (MenuResult* results = menu())
        results->clearAnimation(clearSucceeded(), clearTitleKey(), &object(), "onClearAnimateEnd");
}

void ResultRankedPanel::onClearAnimateEnd() {
    // Panels without a total phase go straight to the ranking by calling the end method
    // themselves.
    if (hasTotalPhase())
        startTotalPhase();
    else
        onTotalScoreAnimateEnd();
}

// ---- the ranking ----

void ResultRankedPanel::onTotalScoreAnimateEnd() {
    MenuResult::StopCountLoop();
    animatingState = rankingState();
    // Alpha goes to 0 before the object is switched on, otherwise the ranking would flash at its
    // previous alpha before the fade.
    fadeRankingWidget(0);
    if (rankingContentObj) rankingContentObj->setActive(true);
    GAudio::playSFX("Sound/decision4");
    auto fade = CCSequence::create({
        CCActionTween::create(kRankingFadeTime, &object(), "fadeRankingWidget", 0, 1, false),
        CCCallFunc::create(&object(), "onResultAnimateEnd"),
    });
    fade->setTag(rankingState());
    CocosAction::RunAction(&object(), fade);
}

// Called directly with 0 and then repeatedly by the tween with values from 0 to 1. It uses the
// widget list gathered in onLevelInitialize, so widgets added later don't fade.
void ResultRankedPanel::fadeRankingWidget(float alpha) {
    for (const eng::Ref<ui::Widget>& w : rankingContentWidgets)
        if (w) w->setAlpha(alpha);
}

void ResultRankedPanel::onTimeLabelUpdate(std::shared_ptr<CCActionTween::Parameter> param) {
    if (!param) return;
    // The tween's value is in seconds and becomes a time text on each step.
    if (auto* label = param->component<ui::Label>()) label->setText(GameSystem::ConvertTime(param->value));
}

// Last step of the panel: its own state is cleared before the menu is made operable.
void ResultRankedPanel::onResultAnimateEnd() {
    MenuResult::StopCountLoop();
    animatingState = STATE_NONE;
    if (MenuResult* results = menu()) results->notifyStateToNormal();
}

// ---- skip ----

void ResultRankedPanel::onFullScreenTouched() {
    // A skip has a fixed order: stop the phase, write its final values, then call the end method
    // that the stopped sequence would have called. Taps in other states, such as the banner or the
    // ranking fade, change nothing here.
    if (animatingState == STATE_BASE_SCORE) {
        MenuResult::StopCountPhase(*this, STATE_BASE_SCORE);
        showBaseFinal();
        onBaseScoreAnimateEnd();
    } else if (hasTotalPhase() && animatingState == totalState()) {
        skipTotalPhase();
        onTotalScoreAnimateEnd();
    }
}
