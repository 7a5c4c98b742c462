// A widget that draws a whole texture (a splash picture), or the part of it in uvRect.
#pragma once

#include "engine/render/Texture.h"
#include "engine/ui/Widget.h"

namespace ui {

class TextureWidget : public Widget {
    ENG_COMPONENT(TextureWidget, Widget)
public:
    eng::Texture* mainTexture() const { return texture_.get(); }
    void setMainTexture(eng::Texture* texture) { texture_ = texture; }
    eng::Rect uvRect() const { return uvRect_; }
    void setUvRect(eng::Rect rect) { uvRect_ = rect; }

    void visitFields(eng::FieldVisitor& v) override;

private:
    eng::Ref<eng::Texture> texture_;
    eng::Rect uvRect_{0, 0, 1, 1};
};

} // namespace ui
