// Base of the toolkit's tweens: animates one value of its object from `from` to `to` over `duration`
// seconds after `delay`, played once, looped or ping-ponged, eased by `method` and then shaped by
// `curve` (keys of time and value, both 0..1; none = straight). Enabling a tweener restarts it from
// its beginning in its current direction; a Once tweener disables itself at its end and then runs
// `onFinished`. Play-tween triggers pick tweeners by `tweenGroup`.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/EventDelegate.h"

#include <vector>

namespace ui {

class Tweener : public eng::Component {
    ENG_COMPONENT(Tweener, eng::Component)
public:
    enum class Style { Once, Loop, PingPong };
    enum class Method { Linear, EaseIn, EaseOut, EaseInOut, BounceIn, BounceOut };

    Style style = Style::Once;
    Method method = Method::Linear;
    std::vector<eng::Vec2> curve;
    float duration = 1;
    float delay = 0;
    int tweenGroup = 0;
    bool ignoreTimeScale = true;
    std::vector<EventDelegate> onFinished;

    // How far along it is, 0 at the start and 1 at the end, whichever way it plays.
    float factor() const { return factor_; }
    bool playsForward() const { return forward_; }

    // Plays on from where it is, in the given direction (a disabled tweener is enabled, and so
    // restarts).
    void play(bool forward);
    void playForward() { play(true); }
    void playReverse() { play(false); }
    // Back to the start of the current direction, showing the start value.
    void resetToBeginning();
    // From the beginning, in the given direction.
    void restart(bool forward);
    // Shows the value at a point of the tween (eased and shaped as it plays).
    void sample(float factor);

    void visitFields(eng::FieldVisitor& v) override;

protected:
    // Shows the value at an eased position (usually 0..1; curves may go past).
    virtual void apply(float eased) = 0;

    void onEnable() override;
    void update() override;

private:
    float ease(float t) const;
    void finish();

    float factor_ = 0;
    float delayLeft_ = 0;
    bool forward_ = true;
};

} // namespace ui
