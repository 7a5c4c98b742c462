/*
 * Matches input step by step against three sequences that share one position, commandIndex. Each
 * update runs the timer down, waits until a press on the swipe area arms detection, reads one
 * command and tests it against the sequences still in the running. A match or a mismatch disarms
 * detection, so one held swipe cannot count as several steps.
 */
#include "toolkit/GimmickDetector.h"

#include "engine/core/Engine.h"
#include "engine/scene/FieldVisitor.h"
#include "toolkit/GTouch.h"
#include "toolkit/GTouchScroll.h"

void GimmickDetector::awake() { resetCommand(); }

// Leaves isCommandDetectable alone: a swipe still held after a reset must not be read again as a
// first step.
void GimmickDetector::resetCommand() {
    commandCountDown = 0;
    gimmickState = -1;
    commandIndex = 0;
    commandTrigger.fill(true);
}

int GimmickDetector::checkCommand() const {
    if (const GTouchScroll* swipe = gimmickTouch.get()) {
        const eng::Vec3 cm = swipe->getDraggedRangeSincePressedInCM();
        // Vertical is tested first, so a diagonal of 2 cm up and 2 cm right reads as up. A swipe
        // also wins over a click in the same frame.
        if (cm.y >= kSwipeCM) return CMD_UP;
        if (cm.y <= -kSwipeCM) return CMD_DOWN;
        if (cm.x <= -kSwipeCM) return CMD_LEFT;
        if (cm.x >= kSwipeCM) return CMD_RIGHT;
    }
    if (const GTouch* a = gimmickBtnATouch.get(); a && a->getState() == GTouch::TOUCH_CLICK) return CMD_A;
    if (const GTouch* b = gimmickBtnBTouch.get(); b && b->getState() == GTouch::TOUCH_CLICK) return CMD_B;
    return CMD_NONE;
}

void GimmickDetector::update() {
    commandCountDown -= engine().clock().deltaTime;
    if (commandCountDown <= 0) resetCommand();

    const GTouchScroll* swipe = gimmickTouch.get();
    if (swipe && swipe->getState() == GTouch::TOUCH_PRESS)
        isCommandDetectable = true;
    else if (!isCommandDetectable)
        return;

    const int command = checkCommand();
    std::array<bool, 3> matched{};
    bool anyMatched = false;
    for (size_t s = 0; s < COMMANDS.size(); ++s) {
        const std::vector<int>& sequence = COMMANDS[s];
        if (!commandTrigger[s] || static_cast<int>(sequence.size()) <= commandIndex) continue;
        if (command == sequence[static_cast<size_t>(commandIndex)]) {
            matched[s] = anyMatched = true;
            commandCountDown = kStepSeconds;
            isCommandDetectable = false;
        } else if (command != CMD_NONE) {
            // No command yet drops nothing and stays armed, which gives a swipe time to reach its
            // length. With the default sequences, left as the first step drops the first and third
            // and keeps the second.
            commandTrigger[s] = false;
            isCommandDetectable = false;
        }
    }
    // Advances once however many sequences matched, and before the completion check, which
    // compares this count with the sequence length.
    if (anyMatched) ++commandIndex;
    // Complete only once the last step itself has been read, not on the press that follows the
    // step before it.
    if (const int done = completedSequence(matched)) {
        // The reset must come first because it clears gimmickState. It also zeroes the countdown,
        // so the next update resets again and the result lasts a single update.
        resetCommand();
        gimmickState = done;
        return;
    }
    bool candidateLeft = false;
    for (bool candidate : commandTrigger) candidateLeft = candidateLeft || candidate;
    if (!candidateLeft) resetCommand();
}

int GimmickDetector::completedSequence(const std::array<bool, 3>& matched) const {
    for (size_t s = 0; s < COMMANDS.size(); ++s)
        if (matched[s] && static_cast<int>(COMMANDS[s].size()) == commandIndex)
            return static_cast<int>(s) + 1;
    return 0;
}

void GimmickDetector::visitFields(eng::FieldVisitor& v) {
    Super::visitFields(v);
    v("gimmickTouch", gimmickTouch);
    v("gimmickBtnATouch", gimmickBtnATouch);
    v("gimmickBtnBTouch", gimmickBtnBTouch);
    v("COMMANDS", COMMANDS);
}
