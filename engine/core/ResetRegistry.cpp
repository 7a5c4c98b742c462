/*
 * Keeps reset callbacks in one process-wide list, created on first use, and runs them in the order
 * added.
 */
#include "engine/core/ResetRegistry.h"

#include <vector>

namespace eng {

namespace {
std::vector<std::function<void()>>& hooks() {
    static std::vector<std::function<void()>> list;
    return list;
}
} // namespace

void ResetRegistry::add(std::function<void()> reset) { hooks().push_back(std::move(reset)); }

void ResetRegistry::runAll() {
    for (auto& h : hooks()) h();
}

} // namespace eng
