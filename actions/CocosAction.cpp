#include "actions/CocosAction.h"

#include "engine/core/Engine.h"

#include <algorithm>

eng::Singleton<CocosAction> CocosAction::single{
    "CCActionManager", eng::Singleton<CocosAction>::Kept,
    [](CocosAction& runner) { runner.realTimeStamp = runner.engine().clock().realtimeSinceStartup; }};

CocosAction* CocosAction::Instance() { return &single.get(); }

void CocosAction::RunAction(eng::Object* target, std::shared_ptr<CCAction> action) {
    if (!action || !target || target->destroyed()) return;
    CocosAction* runner = Instance();
    action->startWithTarget(target);
    runner->actionsList.push_back(std::move(action));
}

template <class Match>
void CocosAction::stopWhere(Match match) {
    for (size_t i = 0; i < actionsList.size();) {
        if (!match(*actionsList[i])) {
            ++i;
            continue;
        }
        // Held while it stops: a stop may run code that changes the list.
        const std::shared_ptr<CCAction> action = actionsList[i];
        actionsList.erase(actionsList.begin() + static_cast<long>(i));
        action->stop();
    }
}

void CocosAction::StopAllActions(eng::Object* target) {
    if (!target) return;
    Instance()->stopWhere([target](const CCAction& a) { return a.getTarget() == target; });
}

void CocosAction::StopActionByTag(eng::Object* target, int tag) {
    if (!target) return;
    Instance()->stopWhere(
        [target, tag](const CCAction& a) { return a.getTag() == tag && a.getTarget() == target; });
}

void CocosAction::StopAction(eng::Object* /*target*/, const std::shared_ptr<CCAction>& action) {
    if (!action) return;
    Instance()->stopWhere([&action](const CCAction& a) { return &a == action.get(); });
}

std::shared_ptr<CCAction> CocosAction::GetActionByTag(eng::Object* target, int tag) {
    if (!target) return nullptr;
    for (const auto& a : Instance()->actionsList)
        if (a->getTag() == tag && a->getTarget() == target) return a;
    return nullptr;
}

int CocosAction::NumberOfRunningActions(eng::Object* target) {
    if (!target) return 0;
    int count = 0;
    for (const auto& a : Instance()->actionsList)
        if (a->getTarget() == target) ++count;
    return count;
}

long CocosAction::indexOf(const CCAction* action, size_t hint) const {
    // Entries only move towards the front while a step runs (removals); one found further back
    // would be the same action run again, which this pass reaches as a new entry.
    for (long i = std::min(static_cast<long>(hint), static_cast<long>(actionsList.size()) - 1); i >= 0; --i)
        if (actionsList[static_cast<size_t>(i)].get() == action) return i;
    return -1;
}

void CocosAction::update() {
    const eng::Clock& clock = engine().clock();
    const float rdt = static_cast<float>(clock.realtimeSinceStartup - realTimeStamp);
    realTimeStamp = clock.realtimeSinceStartup;
    const float dt = clock.deltaTime;

    // The count is re-read before each entry: actions run by callbacks inside a step are reached in
    // this same pass.
    for (size_t i = 0; i < actionsList.size();) {
        // Held while it steps: a callback inside the step may stop it and drop it from the list.
        const std::shared_ptr<CCAction> action = actionsList[i];
        eng::Object* target = action->getTarget();
        if (!target || target->destroyed()) {
            actionsList.erase(actionsList.begin() + static_cast<long>(i));
            action->stop();
            continue;
        }
        action->step(action->isIgnoreTimeScale() ? rdt : dt);
        const long at = indexOf(action.get(), i);
        if (at < 0) continue; // stopped and dropped by its own step; the next entry moved in
        i = static_cast<size_t>(at);
        if (action->isDone()) {
            actionsList.erase(actionsList.begin() + at);
            action->stop();
            continue;
        }
        ++i;
    }
}
