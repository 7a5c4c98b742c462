#include "engine/render/Shader.h"

#include <array>

namespace eng {

const Shader* Shader::find(std::string_view name) {
    // Built in and never changed, so one table serves every engine.
    static const std::array<Shader, 1> builtIn{Shader(std::string(kParticleAlphaBlended), true)};
    for (const Shader& s : builtIn)
        if (s.name() == name) return &s;
    return nullptr;
}

} // namespace eng
