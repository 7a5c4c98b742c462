// Base of resources that live outside the scene tree (textures, meshes, clips). Destroying one
// takes effect at once; weak references to it then read as missing.
#pragma once

#include "engine/core/Entity.h"

namespace eng {

class Asset : public Entity {
public:
    ~Asset() override = default;
};

} // namespace eng
