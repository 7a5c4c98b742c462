// The result panel of survival mode: the challenge panel's steps, with the time the player lasted.
#pragma once

#include "gameplay/results/ResultChallenge.h"

class ResultSurvival : public ResultChallenge {
    ENG_COMPONENT(ResultSurvival, ResultChallenge)
public:
    // ---- set in the scene, besides the challenge panel's ----
    eng::Ref<ui::Label> timeSpentNameLabel, timeSpentLabel;

    ResultSurvival() = default;

    void visitFields(eng::FieldVisitor& v) override;

protected:
    void upload() override;
    void resetValueLabels() override;
    void refreshCaptions() override;
    std::vector<Action> baseCounts(float time) override;
    void showBaseFinal() override;
};
