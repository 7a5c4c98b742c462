// Starts the tweeners of a target that belong to one tween group: play() restarts each of them from
// its beginning in the given direction. The target defaults to the trigger's own object; with
// includeChildren, the tweeners below it take part too. With trigger OnClick a click plays it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/EventHandler.h"

namespace ui {

class PlayTween : public eng::Component, public EventHandler {
    ENG_COMPONENT(PlayTween, eng::Component)
public:
    enum class Trigger { Manual, OnClick };

    eng::Ref<eng::Object> tweenTarget;
    int tweenGroup = 0;
    bool includeChildren = false;
    Trigger trigger = Trigger::Manual;
    bool playForward = true; // the direction of a click

    void play(bool forward = true);

    void onPointerClick(const Pointer&) override;
    void visitFields(eng::FieldVisitor& v) override;
};

} // namespace ui
