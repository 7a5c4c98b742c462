// The components of one class that are enabled on active objects, in creation order, kept by the
// engine for the systems that walk them every frame (cameras, colliders) instead of searching the
// tree. A class keeps its list from its own enable and disable hooks:
//
//   void Collider::onEnable() { ActiveList<Collider>::of(engine()).add(this); }
//   void Collider::onDisable() { ActiveList<Collider>::of(engine()).remove(this); }
//
// The disable hook runs whenever a component stops being active and enabled: disabled, its object
// (or an ancestor) deactivated, or destroyed (before it is freed). So the list never holds a freed
// component; one that is marked destroyed this frame stays listed until the destroy pass, and readers
// still check isActiveAndEnabled() where that matters. Adding and removing cost O(n); reading is a
// plain vector, with no allocation.
#pragma once

#include "engine/core/Engine.h"

#include <algorithm>
#include <vector>

namespace eng {

template <class T>
class ActiveList {
public:
    static ActiveList& of(Engine& engine) { return engine.service<ActiveList>(); }

    const std::vector<T*>& items() const { return items_; }

    void add(T* c) {
        auto at = std::lower_bound(items_.begin(), items_.end(), c, [](const T* a, const T* b) {
            return a->creationOrder() < b->creationOrder();
        });
        if (at == items_.end() || *at != c) items_.insert(at, c);
    }
    void remove(T* c) { std::erase(items_, c); }

private:
    std::vector<T*> items_;
};

} // namespace eng
