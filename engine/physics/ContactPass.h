// Trigger contacts, at the end of each fixed step: which colliders overlap now, against the pairs of
// the step before. A pair is two colliders that take part (Collider::takesPart), on different objects,
// at least one a trigger. Ended pairs get onTriggerExit first, on each side whose object can still run
// hooks; then new pairs get onTriggerEnter and onTriggerStay, continuing ones onTriggerStay. Pairs go
// in the creation order of their first collider, then of the second, each side told of the other.
// A pair with a destroyed collider ends with no exit: the other side sees the destroy through its weak
// references. Handlers may change anything: the pass delivers from its own list, skips a receiver that
// no longer takes part, and sees the changes at the next step. Broad phase: sort and sweep along x over
// world bounds; lists keep their storage, so a steady pass allocates nothing.
#pragma once

#include "engine/core/Ref.h"
#include "engine/physics/Geometry.h"

#include <cstdint>
#include <vector>

namespace eng {

class ContactPass {
public:
    void run(const std::vector<Collider*>& colliders);
    // The pairs the last run found overlapping.
    size_t pairCount() const { return pairs_.size(); }

private:
    struct Entry {
        Collider* collider;
        Collider::Shape shape;
        Geometry::Bounds bounds;
    };
    struct Pair {
        uint64_t first, second; // creation orders: first < second
        Collider* a;
        Collider* b;              // valid in the step that found the pair
        Ref<Collider> aRef, bRef; // for the next step, which may find them destroyed
        bool fresh = false;
        bool operator<(const Pair& o) const { return first != o.first ? first < o.first : second < o.second; }
        bool sameAs(const Pair& o) const { return first == o.first && second == o.second; }
    };
    using Hook = void (Component::*)(Collider&);

    bool anyTrigger(const std::vector<Collider*>& colliders) const;
    void collect(const std::vector<Collider*>& colliders);
    void findPairs();
    void sortOutEnded();
    void deliverExits();
    void deliverContacts();
    // Calls the hook on the enabled components of the receiver's object, if that object is active.
    static void tell(Collider& receiver, Hook hook, Collider& other);

    std::vector<Entry> entries_;
    std::vector<std::pair<float, uint32_t>> order_; // entries by the low x of their bounds
    std::vector<Pair> pairs_, previous_, ended_;
};

} // namespace eng
