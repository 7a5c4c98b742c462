// "Prefabs/TouchParticle": the small burst played where a finger touches (GameSystem's touch effect).
// Short, so that the pool of bursts stays small.
#pragma once

namespace eng {
class Engine;
class Object;
} // namespace eng

namespace quiz {

class TouchParticleTemplate {
public:
    static eng::Object* build(eng::Engine& engine);
};

} // namespace quiz
