// Plays two actions together; the shorter one is padded with a delay so that both end together.
// Longer lists fold into nested pairs as a sequence's do.
#pragma once

#include "actions/CCActionInterval.h"

#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

class CCSpawn : public CCActionInterval {
public:
    using Action = std::shared_ptr<CCFiniteTimeAction>;

    // Null when either action is missing.
    static std::shared_ptr<CCSpawn> createWithTwoActions(Action one, Action two);
    // The actions up to the first null; one action is played alone. Null for an empty list or a
    // null first action.
    static std::shared_ptr<CCSpawn> create(std::initializer_list<Action> actions);
    static std::shared_ptr<CCSpawn> createWithVariableList(std::span<const Action> actions);
    // Every entry of the list; null for an empty list or one holding a null entry.
    static std::shared_ptr<CCSpawn> create(const std::vector<Action>& list);

    bool initWithTwoActions(Action one, Action two);

    void startWithTarget(eng::Object* target) override;
    void stop() override;
    void update(float t) override;
    std::shared_ptr<CCFiniteTimeAction> reverse() const override;

private:
    void padInstants();

    Action m_pOne;
    Action m_pTwo;
};
