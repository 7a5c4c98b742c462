// The one runner of actions: a component on the kept object "CCActionManager" that steps every
// running action once a frame, in the order they were run, and drops the finished ones and those
// whose target is gone. All operations are static and work on the single runner.
#pragma once

#include "actions/CCAction.h"
#include "engine/core/Component.h"
#include "engine/core/Singleton.h"

#include <memory>
#include <vector>

class CocosAction : public eng::Component {
    ENG_COMPONENT(CocosAction, eng::Component)
public:
    // The runner, made on first use and again if its object was destroyed.
    static CocosAction* Instance();

    // Starts the action on the target at once and appends it to the running list.
    static void RunAction(eng::Object* target, std::shared_ptr<CCAction> action);
    static void StopAllActions(eng::Object* target);
    static void StopActionByTag(eng::Object* target, int tag);
    // Stops that very action wherever it runs; the target is not consulted.
    static void StopAction(eng::Object* target, const std::shared_ptr<CCAction>& action);
    static std::shared_ptr<CCAction> GetActionByTag(eng::Object* target, int tag);
    static int NumberOfRunningActions(eng::Object* target);

protected:
    void update() override;

private:
    template <class Match>
    void stopWhere(Match match);
    // Where the action now is in the list, at `hint` or before it; -1 when it is no longer there.
    long indexOf(const CCAction* action, size_t hint) const;

    static eng::Singleton<CocosAction> single;

    std::vector<std::shared_ptr<CCAction>> actionsList;
    double realTimeStamp = 0; // real time since start-up at the previous pass
};
