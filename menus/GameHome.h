// The title screen. Over the title music it plays a staged intro (groups of widgets fading in one after
// another, the heroine's rank group, the title zooming in), then waits for a tap, which opens the hub;
// the back key offers to quit. The scene tilts with the accelerometer, three costume hints float up the
// screen once the heroine has reached rank 5, and the intro plays again when the music ends while the
// screen waits.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <vector>

class GTouch;
namespace eng {
class ParticleSystem;
}
namespace ui {
class Sprite;
class Widget;
} // namespace ui

class GameHome : public eng::Component {
    ENG_COMPONENT(GameHome, eng::Component)
public:
    static constexpr int STATE_NONE = 0;      // waiting for a tap
    static constexpr int STATE_FADE_IN = 1;   // the intro's fades run; a tap skips them
    static constexpr int STATE_ANIMATING = 2; // input locked

    // One group of the intro: its widgets fade in together.
    struct FadeSetting {
        std::vector<eng::Ref<ui::Widget>> targets;

        void visitFields(eng::FieldVisitor& v);
    };

    // Set in the scene.
    eng::Ref<GTouch> touchDetector;
    eng::Ref<ui::Sprite> maskSprite;
    eng::Ref<eng::Object> worldObj;
    std::vector<FadeSetting> fadeSettings;
    std::vector<eng::Ref<eng::Object>> numberObjs; // per heroine rank 1-5; an entry may be empty
    std::vector<eng::Ref<eng::Object>> charaObjs;  // the heroine's figure per rank
    eng::Ref<eng::Object> startObj;
    eng::Ref<eng::Object> numberEffectObj;
    eng::Ref<ui::Widget> titleWidget;
    eng::Ref<eng::Object> titleZHTWObj, titleENUSObj;
    eng::Ref<eng::ParticleSystem> bubbleParticle;
    eng::Ref<eng::Object> shirtCommandObj, bikiniWhiteCommandObj, bikiniGreenCommandObj;

    GameHome();

    void onDelayStart();
    void onBGMPlayEnd();
    void onFadeSettingEnd();
    void onFadeNumberEnd();
    void onFadeTitleEnd();
    void enableWidgetTween(ui::Widget* widget);
    void setObjectsActive(bool active);
    void onExitGame(int selection);

    int state() const { return animateState; }
    const std::vector<eng::Ref<ui::Widget>>& rankWidgets() const { return numberWidgets; }

    static void bindMethods(eng::ClassInfo& c);
    void visitFields(eng::FieldVisitor& v) override;

protected:
    void start() override;
    void update() override;

private:
    // The rank as an index of the per-rank lists: a server rank outside 1-5 would run past them.
    static int rankIndex(int rank);
    bool pressed() const;
    void handleInput();
    void countHints();
    void showHint(const eng::Ref<eng::Object>& hint, eng::Vec3 origin);
    void tilt();
    static void setTweenersEnabled(ui::Widget& widget, bool enabled);

    int animateState = STATE_ANIMATING;
    eng::Vec2 minAngle;
    eng::Vec2 maxAngle;
    std::vector<eng::Ref<ui::Widget>> numberWidgets;
    float accelerationX = 0;
    float accelerationY = 0;
    eng::Vec3 shirtCommandOrigin{0, 0, 0};
    eng::Vec3 bikiniWhiteCommandOrigin{0, 0, 0};
    eng::Vec3 bikiniGreenCommandOrigin{0, 0, 0};
    float gimmickTimeCount = 0;
    eng::Vec3 titlePosition{0, 0, 0}; // the title as laid out, where its zoom ends
    eng::Vec3 titleScale{1, 1, 1};
};
