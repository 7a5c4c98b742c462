// The roads a scripted player can walk, by name. A road's builder makes its steps over the kit of the
// run; roads register themselves at start-up, each in its own file, so that screens added later bring
// their own.
#pragma once

#include "apps/game/RoadKit.h"
#include "apps/game/RoadStep.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace quiz {

class Roads {
public:
    using Builder = std::function<std::vector<RoadStep>(RoadKit&)>;

    static void add(std::string name, Builder builder);
    static const Builder* find(std::string_view name);
    static std::vector<std::string> names();
    // A road that goes from a fresh install to the hub (RoadKit::toHub) and on with `stretch`, the steps
    // from the world at rest on; the stretch alone serves a road that is on the hub already.
    static void addFromHub(std::string name, Builder stretch);
    static const Builder* stretch(std::string_view name);

    // Registers at static initialisation.
    struct Entry {
        Entry(std::string name, Builder builder) { add(std::move(name), std::move(builder)); }
    };
    struct HubEntry {
        HubEntry(std::string name, Builder stretch) { addFromHub(std::move(name), std::move(stretch)); }
    };
};

} // namespace quiz
