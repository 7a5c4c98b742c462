// quiz-game: the desktop program. Until the window and the game's scenes exist it runs a short
// headless engine session: it loads a small scene, steps it and says what it did.
#include <cstdio>
#include <string>

#include "engine/core/Engine.h"
#include "engine/scene/SceneRegistry.h"

namespace {

// Turns its object a little every frame and counts its updates.
class Spinner : public eng::Component {
    ENG_COMPONENT(Spinner, eng::Component)
public:
    int updates = 0;

protected:
    void update() override {
        ++updates;
        transform().rotate(eng::Vec3(0, 0, 90.0f * eng::Time::deltaTime()));
    }
};

const eng::SceneRegistry::Scene demoScene("Demo", [](eng::Engine& e) {
    eng::Object* root = e.createObject("Spinner");
    root->addComponent<Spinner>();
});

} // namespace

int main(int argc, char** argv) {
    std::string scene = "Demo";
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string(argv[i]) == "--scene") scene = argv[i + 1];

    eng::Engine engine;
    engine.loadScene(scene);
    engine.runFor(2.0f);
    eng::Object* spinner = engine.find("Spinner");
    auto* s = spinner ? spinner->getComponent<Spinner>() : nullptr;
    std::printf("headless session: scene '%s', %lld frames, %.2f s of game time\n", engine.sceneName().c_str(),
                engine.clock().frameCount, engine.clock().time);
    if (s)
        std::printf("the spinner updated %d times and turned to %.1f degrees\n", s->updates,
                    spinner->transform().localEulerAngles().z);
    for (const auto& line : engine.log().lines()) std::printf("log: %s\n", line.c_str());
    return 0;
}
