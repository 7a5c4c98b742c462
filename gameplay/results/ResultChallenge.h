// The result panel of challenge mode: the score, its level bonus folded into the total, the best score and
// the ranking excerpt around the player's best.
#pragma once

#include "gameplay/results/ResultRankedPanel.h"

class ResultChallenge : public ResultRankedPanel {
    ENG_COMPONENT(ResultChallenge, ResultRankedPanel)
public:
    static constexpr int STATE_TOTAL_SCORE = 3;
    static constexpr int STATE_RANKING = 4;
    static constexpr int STATE_REWARD = 5; // declared for the family, never entered

    // One row of the ranking excerpt.
    struct RankContent : RankContentBase {
        eng::Ref<ui::Label> scoreLable;

        void visitFields(eng::FieldVisitor& v) { RankContentBase::visitFields(v, "scoreLable", scoreLable); }
        MenuResult::RankRow row() const { return RankContentBase::row(scoreLable); }
    };

    // ---- set in the scene ----
    eng::Ref<ui::Label> totalScoreLabel, levelScoreLabel, bestScoreLabel, levelBonusLabel;
    eng::Ref<ui::Label> scoreNameLabel, levelBonusNameLabel, bestScoreNameLabel;
    eng::Ref<eng::Object> scoreEffectParticle, scoreGetParticle01, scoreGetParticle02;
    RankContent previousContent, selfContent, nextContent;

    ResultChallenge() = default;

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
    int rankingState() const override { return STATE_RANKING; }
    int totalState() const override { return STATE_TOTAL_SCORE; }
    void startTotalPhase() override;
    void skipTotalPhase() override;

    static int scoreOfGame();
};
