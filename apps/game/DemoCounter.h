// The demonstration's button and back key at work: counts the button's clicks into a label, and says
// so in another when Escape (the desktop's back key) goes down.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Label.h"

namespace quiz {

class DemoCounter : public eng::Component {
    ENG_COMPONENT(DemoCounter, eng::Component)
public:
    eng::Ref<ui::Label> countLabel;
    eng::Ref<ui::Label> statusLabel;

    static void bindMethods(eng::ClassInfo& c) { c.bind("onTap", &DemoCounter::onTap); }
    void onTap();
    int taps() const { return taps_; }

    void visitFields(eng::FieldVisitor& v) override;

protected:
    void update() override;

private:
    int taps_ = 0;
};

} // namespace quiz
