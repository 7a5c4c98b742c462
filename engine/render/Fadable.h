// Something drawn with an alpha of its own that the clip player can key: the UI's widgets are.
// The clip player finds it among a track target's components.
#pragma once

namespace eng {

class Fadable {
public:
    virtual float alpha() const = 0;
    virtual void setAlpha(float alpha) = 0;

protected:
    ~Fadable() = default;
};

} // namespace eng
