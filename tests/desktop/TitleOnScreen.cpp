/*
 * Brings up a fresh engine logged in over the scripted server and steps it until the title stands
 * still. The login must be through before the home scene loads, and the label getters read the
 * home object found there, so they need a successful openTitle first.
 */
#include "tests/desktop/TitleOnScreen.h"

#include "core/CONST.h"
#include "core/GameSystem.h"
#include "core/Networking.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Label.h"
#include "tests/support/EngineFixture.h"

namespace quiz::test {

bool TitleOnScreen::openTitle(eng::SystemLanguage language, bool draw) {
    // The pictures were built on the engine, so they go before it.
    pictures.reset();
    engine.reset();
    eng::EngineConfig config = headlessConfig();
    serve(config);
    engine = std::make_unique<eng::Engine>(config);
    e().platform().systemLanguage = language;
    if (draw) pictures = std::make_unique<HeadlessPicture>(e());
    scriptLogin(json(R"({"uid":"u-1"})"));
    ui::Builder::root(e()); // the connecting mask stands under it
    Networking::Login(nullptr, "");
    if (!e().runUntil([] { return Networking::IsLogin(); }, 600)) return false;
    e().loadScene(CONST::SCENE_HOME);
    e().step(1.0f / 60);
    home = e().findFirst<GameHome>();
    // A missing home ends the check here, before prompt() would follow the null pointer.
    return home &&
           e().runUntil(
               [&] { return home->state() == GameHome::STATE_NONE && prompt()->finalAlpha() >= 0.99f; },
               60 * 60);
}

const ui::Label* TitleOnScreen::prompt() const { return home->startObj->getComponent<ui::Label>(); }

const ui::Label* TitleOnScreen::title() const {
    const bool chinese = GameSystem::Sys()->language() == 0;
    return (chinese ? home->titleZHTWObj : home->titleENUSObj)->getComponent<ui::Label>();
}

} // namespace quiz::test
