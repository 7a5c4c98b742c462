// The loading view the loader shows: a picture that pops in and out, a full-screen mask and the
// "now loading" label. Made from the template "Prefabs/StructLoading", above the scene's own widgets
// and below the popup.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace ui {
class Label;
class Sprite;
} // namespace ui

class StructLoading : public eng::Component {
    ENG_COMPONENT(StructLoading, eng::Component)
public:
    // The template's panel: above a scene's own panels, below the popup's.
    static constexpr int PANEL_DEPTH = 9000;

    // Set in the template.
    eng::Ref<eng::Object> imageObj;
    eng::Ref<ui::Sprite> maskSprite;
    eng::Ref<ui::Label> loadTextLabel;

    // The label in the current language.
    void resetValue();

    void visitFields(eng::FieldVisitor& v) override;
};
