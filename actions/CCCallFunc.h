// Calls a method by name on a scene object: the way a sequence hands control back to a screen.
// The receiver is independent of the object the action runs on; a receiver that is gone, or has no
// such method, makes the call do nothing, and so does an empty method name (a step with no follow-up).
#pragma once

#include "actions/CCActionInstant.h"
#include "engine/msg/Arg.h"

#include <memory>
#include <string>

class CCCallFunc : public CCActionInstant {
public:
    static std::shared_ptr<CCCallFunc> create(eng::Object* target, std::string methodName,
                                              eng::Arg value = {});

    void update(float /*time*/) override { execute(); }
    virtual bool initWithTarget(eng::Object* target);
    virtual void execute();

protected:
    eng::Ref<eng::Object> m_pSelectorTarget;
    std::string m_methodName;
    eng::Arg m_value;
};
