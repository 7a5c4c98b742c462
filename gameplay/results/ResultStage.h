// The result panel of stage mode, a child level of the results menu. It uploads the game, counts up the
// score and the bonuses the server granted, folds the bonuses into the final score, shows the stars and
// the title and, on a cleared stage, pours the experience and coins into the account with its level-ups.
// A tap skips the running phase.
#pragma once

#include "engine/core/Ref.h"
#include "toolkit/GLevel.h"

class MenuResult;
namespace ui {
class Label;
class Sprite;
} // namespace ui

class ResultStage : public GLevel {
    ENG_COMPONENT(ResultStage, GLevel)
public:
    static constexpr int STATE_NONE = 0;
    static constexpr int STATE_ANIMATING = 1;
    static constexpr int STATE_BASE_SCORE = 2;
    static constexpr int STATE_TOTAL_SCORE = 3;
    static constexpr int STATE_REWARD = 4;

    // ---- set in the scene ----
    eng::Ref<eng::Object> star01Obj, star02Obj, star03Obj;
    eng::Ref<eng::Object> star01Particle, star02Particle, star03Particle;
    eng::Ref<ui::Label> totalScoreLabel, levelScoreLabel, timeScoreLabel, itemScoreLabel, bestScoreLabel,
        expLabel, coinLabel;
    eng::Ref<ui::Label> levelBonusLabel, timeBonusLabel, itemBonusLabel;
    eng::Ref<ui::Label> scoreNameLabel, levelBonusNameLabel, timeBonusNameLabel, itemBonusNameLabel,
        bestScoreNameLabel;
    eng::Ref<eng::Object> sylaExpPotionObj;
    eng::Ref<ui::Label> sylaExpPercentLabel;
    eng::Ref<ui::Sprite> sylaExpSprite;
    eng::Ref<eng::Object> sylaExpEffectObj, sylaExpEffectParticle;

    ResultStage() = default;

    void onUploadScoreEnd(bool success);
    void onResultRefreshValue();
    void onFullScreenTouched();
    void onGuidesInfoEnd();
    void onGaugeCountStart();
    void onBaseScoreAnimateEnd();
    void onTotalScoreAnimateEnd();
    void onStarAnimateEnd();
    void onTitleAnimateEnd();
    void onRewardAnimateEnd();
    void onLevelUpAnimateEnd();
    void onResultAnimateEnd();
    void onUpdateExp(float value);
    void onUpdateCoin(float value);

    int state() const { return animatingState; }

    static void bindMethods(eng::ClassInfo& c);
    void visitFields(eng::FieldVisitor& v) override;

protected:
    void onLevelInitialize() override;
    void onLevelAdded() override;

private:
    MenuResult* menu() const;
    int gaugePercent() const;
    int starCount() const;
    bool checkLevelUp();
    void gainLevels();
    void showGaugeEnd(int percent);

    int animatingState = STATE_NONE;
    bool levelUpFlag = false;
    int expStamp = 0;
    int levelStamp = 0;
    int coinStamp = 0;
    int sylaExpStamp = 0;
};
