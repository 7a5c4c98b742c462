/*
 * Visits the texture and its uv rectangle after the fields of Widget.
 */
#include "engine/ui/TextureWidget.h"

#include "engine/scene/FieldVisitor.h"

namespace ui {

void TextureWidget::visitFields(eng::FieldVisitor& v) {
    Super::visitFields(v);
    v("mainTexture", texture_);
    v("uvRect", uvRect_);
}

} // namespace ui
