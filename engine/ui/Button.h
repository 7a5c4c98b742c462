// A clickable widget: a click runs the scene-wired `onClick` events. While the Button component is
// disabled its object receives no UI events at all, click listeners included, and its target widget
// (when set) takes the disabled colour.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/EventDelegate.h"
#include "engine/ui/EventHandler.h"
#include "engine/ui/Widget.h"

#include <vector>

namespace ui {

class Button : public eng::Component, public EventHandler {
    ENG_COMPONENT(Button, eng::Component)
public:
    std::vector<EventDelegate> onClick;
    eng::Ref<Widget> tweenTarget;
    eng::Color disabledColor{0.5f, 0.5f, 0.5f, 1};

    void onPointerClick(const Pointer&) override;
    void visitFields(eng::FieldVisitor& v) override;

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    eng::Color defaultColor_;
    bool haveDefault_ = false;
};

} // namespace ui
