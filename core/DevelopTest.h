// Development aid for a test scene: reports which button was clicked to the debug log. No game scene
// uses it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class DevelopTest : public eng::Component {
    ENG_COMPONENT(DevelopTest, eng::Component)
public:
    static void bindMethods(eng::ClassInfo& c);
    void onBtnClicked(eng::Ref<eng::Object> btnObj);
};
