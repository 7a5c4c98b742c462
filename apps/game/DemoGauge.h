// Keeps a filled sprite's fill moving back and forth, so the demonstration shows fills drawn live.
#pragma once

#include "engine/core/Component.h"

namespace quiz {

class DemoGauge : public eng::Component {
    ENG_COMPONENT(DemoGauge, eng::Component)
public:
    float period = 4; // seconds for empty -> full -> empty

    void visitFields(eng::FieldVisitor& v) override;

protected:
    void update() override;
};

} // namespace quiz
