// Recognises hidden command sequences, like a game-pad code, entered with swipes on a touch
// scroller (up, down, left, right: at least 1.5 cm since the press) and clicks on two button areas
// (A and B). Each step needs its own press on the swipe area and must come within 1.5 s of the one
// before; a wrong command drops the sequences it does not fit, and sequences sharing a beginning
// advance together. getGimmickState() gives 1, 2 or 3 for the one update in which that sequence's
// last step matched, else -1. The sequences are scene data with built-in defaults.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <array>
#include <vector>

class GTouch;
class GTouchScroll;

class GimmickDetector : public eng::Component {
    ENG_COMPONENT(GimmickDetector, eng::Component)
public:
    static constexpr int CMD_NONE = -1;
    static constexpr int CMD_UP = 0;
    static constexpr int CMD_DOWN = 1;
    static constexpr int CMD_LEFT = 2;
    static constexpr int CMD_RIGHT = 3;
    static constexpr int CMD_A = 4;
    static constexpr int CMD_B = 5;
    static constexpr float kSwipeCM = 1.5f;
    static constexpr float kStepSeconds = 1.5f;

    // Set in the scene.
    eng::Ref<GTouchScroll> gimmickTouch;
    eng::Ref<GTouch> gimmickBtnATouch, gimmickBtnBTouch;
    std::array<std::vector<int>, 3> COMMANDS{{
        {CMD_UP, CMD_UP, CMD_DOWN, CMD_DOWN, CMD_LEFT, CMD_RIGHT, CMD_LEFT, CMD_RIGHT, CMD_B, CMD_A},
        {CMD_LEFT, CMD_RIGHT, CMD_LEFT, CMD_RIGHT, CMD_A},
        {CMD_DOWN, CMD_UP, CMD_DOWN, CMD_UP, CMD_B},
    }};

    int getGimmickState() const { return gimmickState; }
    void resetCommand();
    int getCommandIndex() const { return commandIndex; }

    void visitFields(eng::FieldVisitor& v) override;

protected:
    void awake() override;
    void update() override;

private:
    // The command shown this frame: a swipe of the driving pointer since its press, or a click.
    int checkCommand() const;
    // Index + 1 of the sequence that the step just completed, else 0.
    int completedSequence(const std::array<bool, 3>& matched) const;

    int gimmickState = -1;
    int commandIndex = 0;
    float commandCountDown = 0;
    std::array<bool, 3> commandTrigger{true, true, true}; // still a candidate
    bool isCommandDetectable = false;
};
