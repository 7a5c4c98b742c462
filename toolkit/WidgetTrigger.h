// Bound to a UI event in the scene: shows or hides an object, or switches its tweeners on (which
// restarts them) or off.
#pragma once

#include "engine/core/Component.h"

class WidgetTrigger : public eng::Component {
    ENG_COMPONENT(WidgetTrigger, eng::Component)
public:
    enum class Action { ObjectActive, ObjectInactive, TweenerEnable, TweenerDisable };

    eng::Ref<eng::Object> target;
    Action action = Action::ObjectActive;

    static void bindMethods(eng::ClassInfo& c) { c.bind("TriggerAction", &WidgetTrigger::TriggerAction); }
    void TriggerAction();

    void visitFields(eng::FieldVisitor& v) override;
};
