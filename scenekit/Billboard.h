// Turns its object's back toward a target after all updates of each frame.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Billboard : public eng::Component {
    ENG_COMPONENT(Billboard, eng::Component)
public:
    eng::Ref<eng::Object> lookTarget; // its transform is the target

    void visitFields(eng::FieldVisitor& v) override;

protected:
    void lateUpdate() override;
};
