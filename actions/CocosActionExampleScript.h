// Shows the action system at work on two scene objects, in three chained stages: one when the
// component starts, then one from each of the two callbacks its own sequences call by name. It
// writes the callbacks' messages and every tween value to the debug log.
#pragma once

#include "engine/core/Component.h"

#include <string>

class CocosActionExampleScript : public eng::Component {
    ENG_COMPONENT(CocosActionExampleScript, eng::Component)
public:
    eng::Ref<eng::Object> actionTarget1;
    eng::Ref<eng::Object> actionTarget2;

    static void bindMethods(eng::ClassInfo& c);
    void callback1(std::string message);
    void callback2(std::string message);
    void updateTweenAction(float value);

    void visitFields(eng::FieldVisitor& v) override;

protected:
    void start() override;
};
