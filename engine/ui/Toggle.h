// An on / off switch. A click flips it before the object's click listeners run, so they see the new
// value. Toggles that share a group other than 0 are radio buttons: switching one on switches the
// others off, and clicking the one that is on does nothing unless optionCanBeNone. Every change of
// the value, from a click or from code, runs the `onChange` events.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/EventDelegate.h"
#include "engine/ui/EventHandler.h"
#include "engine/ui/Widget.h"

#include <vector>

namespace ui {

class Toggle : public eng::Component, public EventHandler {
    ENG_COMPONENT(Toggle, eng::Component)
public:
    int group = 0;
    bool optionCanBeNone = false;
    // Shown (alpha 1) while on, hidden (alpha 0) while off.
    eng::Ref<Widget> activeSprite;
    std::vector<EventDelegate> onChange;

    bool value() const { return value_; }
    void setValue(bool on);

    int eventOrder() const override { return 0; }
    void onPointerClick(const Pointer&) override;
    void visitFields(eng::FieldVisitor& v) override;

protected:
    void awake() override;

private:
    void showState();

    bool value_ = false;
};

} // namespace ui
