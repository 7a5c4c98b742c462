// The steps the result panels of the ranked modes share: upload the game, lay out the ranking excerpt
// from the answer, count up the first values, burst the particles, show the title banner, fold the bonus
// into the total where the mode has one, fade the ranking in, and hand the menu back. A tap skips the
// count-ups. Each mode's panel names its own fields and says what differs.
#pragma once

#include "actions/CCActionTween.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "gameplay/results/MenuResult.h"
#include "toolkit/GLevel.h"

#include <memory>
#include <string>
#include <vector>

class CCFiniteTimeAction;
namespace ui {
class Label;
class Widget;
} // namespace ui

class ResultRankedPanel : public GLevel {
    ENG_COMPONENT(ResultRankedPanel, GLevel)
public:
    static constexpr int STATE_NONE = 0;
    static constexpr int STATE_ANIMATING = 1;
    static constexpr int STATE_BASE_SCORE = 2; // the first count-up, in every mode

    // What every panel's ranking row has; each panel's RankContent adds its value label under the
    // name of its mode.
    struct RankContentBase {
        eng::Ref<eng::Object> contentObj, lineObj;
        eng::Ref<ui::Label> rankLabel, nameLabel;

    protected:
        void visitFields(eng::FieldVisitor& v, const char* valueName, eng::Ref<ui::Label>& value);
        MenuResult::RankRow row(const eng::Ref<ui::Label>& value) const;
    };

    // ---- set in the scene ----
    eng::Ref<ui::Label> myRankingNameLabel;
    eng::Ref<eng::Object> rankingContentObj;

    ResultRankedPanel() = default;

    void onUploadScoreEnd(bool success);
    void onResultRefreshValue();
    void onFullScreenTouched();
    void fadeRankingWidget(float alpha);
    void onTimeLabelUpdate(std::shared_ptr<CCActionTween::Parameter> param);
    void onBaseScoreAnimateEnd();
    void onScoreEffectAnimateEnd();
    void onClearAnimateEnd();
    void onTotalScoreAnimateEnd();
    void onResultAnimateEnd();

    int state() const { return animatingState; }

    static void bindMethods(eng::ClassInfo& c);
    void visitFields(eng::FieldVisitor& v) override;

protected:
    using Action = std::shared_ptr<CCFiniteTimeAction>;

    void onLevelInitialize() override;
    void onLevelAdded() override;

    // ---- what each mode says ----
    virtual void upload() = 0;
    virtual void resetValueLabels() = 0;
    virtual void refreshCaptions() = 0;
    virtual std::vector<Action> baseCounts(float time) = 0;
    virtual void showBaseFinal() = 0;
    virtual std::vector<eng::Object*> particles() const = 0;
    virtual std::vector<MenuResult::RankRow> rankRows() const = 0; // previous, self, next
    virtual std::string rankingValue() const = 0;
    virtual bool rankingIsTime() const { return false; }
    virtual bool clearSucceeded() const { return true; }
    virtual std::string clearTitleKey() const { return "TEXT_CLEAR_RESULT"; }
    virtual int rankingState() const = 0;
    // The total-score phase after the title; a mode without it goes to the ranking at once.
    virtual int totalState() const { return -1; }
    bool hasTotalPhase() const { return totalState() >= 0; }
    virtual void startTotalPhase() {}
    virtual void skipTotalPhase() {}

    MenuResult* menu() const;
    // Counts `label` from `from` to `to` seconds, shown as time texts.
    Action countTime(float time, ui::Label* label, float from, float to);

    int animatingState = STATE_NONE;

private:
    std::vector<eng::Ref<ui::Widget>> rankingContentWidgets;
    std::vector<eng::Vec3> rowOrigins; // previous, self, next
};
