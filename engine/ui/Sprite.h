// A widget that draws an image from the atlas by name. A filled sprite shows only `fillAmount` (0..1)
// of itself, for gauges.
#pragma once

#include "engine/ui/Widget.h"

#include <string>

namespace ui {

class Sprite : public Widget {
    ENG_COMPONENT(Sprite, Widget)
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillDirection { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    const std::string& spriteName() const { return spriteName_; }
    void setSpriteName(std::string name) { spriteName_ = std::move(name); }
    Type type() const { return type_; }
    void setType(Type type) { type_ = type; }
    FillDirection fillDirection() const { return fillDirection_; }
    void setFillDirection(FillDirection d) { fillDirection_ = d; }
    float fillAmount() const { return fillAmount_; }
    // Clamped to [0, 1]; a NaN reads as 0.
    void setFillAmount(float amount);
    bool invert() const { return invert_; }
    void setInvert(bool invert) { invert_ = invert; }

    void visitFields(eng::FieldVisitor& v) override;

private:
    std::string spriteName_;
    Type type_ = Type::Simple;
    FillDirection fillDirection_ = FillDirection::Horizontal;
    float fillAmount_ = 1;
    bool invert_ = false;
};

} // namespace ui
