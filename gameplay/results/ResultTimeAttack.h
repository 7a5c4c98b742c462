// The result panel of time attack: the time of this game and the best time, the success or failure title
// by whether every question was answered, then the ranking excerpt around the player's best time.
#pragma once

#include "gameplay/results/ResultRankedPanel.h"

class ResultTimeAttack : public ResultRankedPanel {
    ENG_COMPONENT(ResultTimeAttack, ResultRankedPanel)
public:
    static constexpr int STATE_CURRENT_TIME = STATE_BASE_SCORE;
    static constexpr int STATE_RANKING = 3;
    static constexpr int STATE_REWARD = 4; // declared for the family, never entered

    // One row of the ranking excerpt.
    struct RankContent : RankContentBase {
        eng::Ref<ui::Label> timeLable;

        void visitFields(eng::FieldVisitor& v) { RankContentBase::visitFields(v, "timeLable", timeLable); }
        MenuResult::RankRow row() const { return RankContentBase::row(timeLable); }
    };

    // ---- set in the scene ----
    eng::Ref<ui::Label> currentTimeLabel, bestTimeLabel, currentTimeNameLabel, bestTimeNameLabel;
    eng::Ref<eng::Object> timeParticle, starParticle01, starParticle02;
    RankContent previousContent, selfContent, nextContent;

    ResultTimeAttack() = default;

    void visitFields(eng::FieldVisitor& v) override;

protected:
    void upload() override;
    void resetValueLabels() override;
    void refreshCaptions() override;
    std::vector<Action> baseCounts(float time) override;
    void showBaseFinal() override;
    std::vector<eng::Object*> particles() const override;
    std::vector<MenuResult::RankRow> rankRows() const override;
    std::string rankingValue() const override;
    bool rankingIsTime() const override { return true; }
    bool clearSucceeded() const override;
    std::string clearTitleKey() const override;
    int rankingState() const override { return STATE_RANKING; }
};
