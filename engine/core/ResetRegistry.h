// The game's singletons and static settings register a reset here; every new engine runs them
// all, so each test (and each "second run" over the same preference store) starts clean.
#pragma once

#include <functional>

namespace eng {

class ResetRegistry {
public:
    static void add(std::function<void()> reset);
    static void runAll();

    // Registers at static initialisation: `static eng::ResetRegistry::Hook hook([] { s_instance = {}; });`
    struct Hook {
        explicit Hook(std::function<void()> reset) { add(std::move(reset)); }
    };
};

} // namespace eng
