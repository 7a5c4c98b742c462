// Anything a weak reference can point at: scene objects, components and assets. The engine
// hands out an id (slot index + generation) when it takes ownership; a freed slot's generation
// moves on, so every old id then finds nothing.
#pragma once

#include <cstdint>

namespace eng {

struct EntityId {
    uint32_t index = 0;
    uint32_t generation = 0; // 0 is never issued: a default id is "none"
    bool valid() const { return generation != 0; }
    bool operator==(const EntityId&) const = default;
};

class Entity {
public:
    Entity() = default;
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity() = default;

    EntityId entityId() const { return id_; }
    uint64_t engineSerial() const { return engineSerial_; }

private:
    friend class Engine;
    EntityId id_;
    uint64_t engineSerial_ = 0;
};

} // namespace eng
