// Destroys a scene object (at the end of the frame, as every destroy).
#pragma once

#include "actions/CCActionInstant.h"

#include <memory>

class CCDestroy : public CCActionInstant {
public:
    static std::shared_ptr<CCDestroy> create(eng::Object* target);

    void update(float /*time*/) override { execute(); }
    virtual bool initWithTarget(eng::Object* target);
    virtual void execute();

protected:
    eng::Ref<eng::Object> m_pSelectorTarget;
};
