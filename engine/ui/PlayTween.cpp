/*
 * Restarts the tweeners of one group on a target object, on a click or when play is called.
 */
#include "engine/ui/PlayTween.h"

#include "engine/scene/FieldVisitor.h"
#include "engine/ui/Tweener.h"

namespace ui {

void PlayTween::play(bool forward) {
    // Unset means the own object; a target that is gone means nothing to play.
    eng::Object* target = tweenTarget.id().valid() ? tweenTarget.get() : &object();
    if (!target || target->destroyed()) return;
    // With includeChildren the search goes down the hierarchy. Tweeners of other groups are passed
    // over, so several animations on one object can be played separately.
    const auto tweeners =
        includeChildren ? target->getComponentsInChildren<Tweener>(true) : target->getComponents<Tweener>();
    for (Tweener* t : tweeners)
        if (t->tweenGroup == tweenGroup) t->restart(forward);
}

void PlayTween::onPointerClick(const Pointer&) {
    // Each click plays in the same direction, the one set in playForward; it does not alternate.
    if (trigger == Trigger::OnClick) play(playForward);
}

void PlayTween::visitFields(eng::FieldVisitor& v) {
    Super::visitFields(v);
    v("tweenTarget", tweenTarget);
    v("tweenGroup", tweenGroup);
    v("includeChildren", includeChildren);
    v("trigger", trigger);
    v("playForward", playForward);
}

} // namespace ui
