// A shader the drawer knows by name. Only built-in shaders exist; materials keep the name.
#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace eng {

class Shader {
public:
    // The name of the built-in shader for alpha-blended particles and quads.
    static constexpr std::string_view kParticleAlphaBlended = "Particles/Alpha Blended";

    // The built-in shader with this name; null when there is none.
    static const Shader* find(std::string_view name);

    const std::string& name() const { return name_; }
    bool alphaBlended() const { return alphaBlended_; }

private:
    Shader(std::string name, bool alphaBlended) : name_(std::move(name)), alphaBlended_(alphaBlended) {}

    std::string name_;
    bool alphaBlended_;
};

} // namespace eng
