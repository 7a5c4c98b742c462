// Plays two actions one after the other; longer lists are folded into nested pairs, so
// [a, b, c] is ((a then b) then c). Children are started lazily, each when its turn comes, and are
// only updated, never stepped. An instant child fires exactly once.
#pragma once

#include "actions/CCActionInterval.h"

#include <array>
#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

class CCSequence : public CCActionInterval {
public:
    using Action = std::shared_ptr<CCFiniteTimeAction>;

    // Null when either action is missing.
    static std::shared_ptr<CCSequence> createWithTwoActions(Action one, Action two);
    // The actions up to the first null; one action is played alone. Null for an empty list or a
    // null first action.
    static std::shared_ptr<CCSequence> create(std::initializer_list<Action> actions);
    static std::shared_ptr<CCSequence> createWithVariableList(std::span<const Action> actions);
    // Every entry of the list, in order; null for an empty list or one holding a null entry.
    static std::shared_ptr<CCSequence> create(const std::vector<Action>& list);

    bool initWithTwoActions(Action one, Action two);

    void startWithTarget(eng::Object* target) override;
    void stop() override;
    void update(float t) override;
    std::shared_ptr<CCFiniteTimeAction> reverse() const override;

private:
    void finishFirst();

    std::array<Action, 2> m_pActions;
    float m_split = 0;
    int m_last = -1; // child updated last: -1 none, 0, 1
};
