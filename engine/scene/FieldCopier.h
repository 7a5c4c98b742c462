// Copies the scene-set fields of every component of a tree onto its copy, re-pointing references
// that point inside the copied tree to their copies and keeping those that point outside.
#pragma once

#include <utility>
#include <vector>

#include "engine/core/Entity.h"

namespace eng {

class Object;
class Component;

class FieldCopier {
public:
    using Remap = std::vector<std::pair<EntityId, Entity*>>;
    // Both trees have the same shape (the copy was made from the original).
    static void copyTree(Object& original, Object& copy, const Remap& remap);
    static void copyComponent(Component& from, Component& to, const Remap& remap);
};

} // namespace eng
