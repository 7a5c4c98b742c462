// The controller of the first scene "GameInitial": keeps the screen awake, shows the splash (a press
// while it is fully shown skips the wait), logs in and opens the title through the loader.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class GTouch;

namespace ui {
class TextureWidget;
}

class GameInitial : public eng::Component {
    ENG_COMPONENT(GameInitial, eng::Component)
public:
    static constexpr int STATE_ANIMATING = 0;
    static constexpr int STATE_LOGO = 1; // fully shown: a press skips the rest

    // Set in the scene.
    eng::Ref<ui::TextureWidget> splashTexture;
    eng::Ref<GTouch> splashTouch;

    int state = STATE_ANIMATING;

    static void bindMethods(eng::ClassInfo& c);
    void setState(int value) { state = value; }
    void onSplashEnd();
    void onLoginSuccess();

    void visitFields(eng::FieldVisitor& v) override;

protected:
    void awake() override;
    void start() override;
    void update() override;
};
