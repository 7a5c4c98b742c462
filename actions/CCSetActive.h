// Activates or deactivates a scene object, which need not be the one the action runs on.
#pragma once

#include "actions/CCActionInstant.h"

#include <memory>

class CCSetActive : public CCActionInstant {
public:
    static std::shared_ptr<CCSetActive> create(eng::Object* target, bool value);

    void update(float /*time*/) override { execute(); }
    virtual bool initWithTarget(eng::Object* target);
    virtual void execute();

protected:
    eng::Ref<eng::Object> m_pSelectorTarget;
    bool m_value = false;
};
