// How a sequence or a spawn is made from a list: folded pairwise from the left, stopping at the
// first missing entry; a single action is paired with an empty one so the result is still a T.
#pragma once

#include "actions/CCFiniteTimeAction.h"
#include "actions/ExtraAction.h"

#include <memory>
#include <span>
#include <vector>

namespace ActionFold {

using Action = std::shared_ptr<CCFiniteTimeAction>;

template <class T>
std::shared_ptr<T> fold(std::span<const Action> actions) {
    if (actions.empty() || !actions[0]) return nullptr;
    Action result = actions[0];
    bool joined = false;
    for (size_t i = 1; i < actions.size() && actions[i]; ++i) {
        result = T::createWithTwoActions(result, actions[i]);
        joined = true;
    }
    if (!joined) return T::createWithTwoActions(result, ExtraAction::createExtra());
    return std::static_pointer_cast<T>(result);
}

// A list object: every entry must be there.
template <class T>
std::shared_ptr<T> foldAll(const std::vector<Action>& list) {
    if (list.empty()) return nullptr;
    for (const Action& a : list)
        if (!a) return nullptr;
    return fold<T>(list);
}

} // namespace ActionFold
