/*
 * Turns the colliders' current overlaps into enter, stay and exit hooks by comparing them with the
 * last run's pairs. Each run snapshots the world shapes, finds and sorts the pairs, splits them
 * against the previous list, and only then calls hooks. Since detection is finished before the
 * first handler runs, handlers cannot disturb the lists being built. The steps share the member
 * lists and depend on this order.
 */
#include "engine/physics/ContactPass.h"

#include "engine/core/Object.h"

#include <algorithm>

namespace eng {

void ContactPass::run(const std::vector<Collider*>& colliders) {
    // The last run's pairs become the ones to compare against, and the older list is emptied for
    // reuse.
    std::swap(previous_, pairs_);
    pairs_.clear();
    ended_.clear();
    // Pairs left from the last step keep the pass going even when no trigger remains, since their
    // exits are still due.
    if (previous_.empty() && !anyTrigger(colliders)) return;
    collect(colliders);
    findPairs();
    sortOutEnded();
    deliverExits();
    deliverContacts();
}

bool ContactPass::anyTrigger(const std::vector<Collider*>& colliders) const {
    for (const Collider* c : colliders)
        if (c->isTrigger && c->takesPart()) return true;
    return false;
}

void ContactPass::collect(const std::vector<Collider*>& colliders) {
    entries_.clear();
    order_.clear();
    for (Collider* c : colliders) {
        if (!c->takesPart()) continue;
        const Collider::Shape shape = c->worldShape();
        entries_.push_back({c, shape, Geometry::bounds(shape)});
        order_.emplace_back(entries_.back().bounds.lo.x, static_cast<uint32_t>(entries_.size() - 1));
    }
    // Sorting indices by low x leaves the larger entries in place.
    std::sort(order_.begin(), order_.end());
}

void ContactPass::findPairs() {
    for (size_t i = 0; i < order_.size(); ++i) {
        const Entry& a = entries_[order_[i].second];
        // Entries come by rising low x, so the first one beyond a's high x ends the search. If a
        // spans 0 to 2, an entry starting at 1.5 is tested and one starting at 2.5 stops the loop.
        for (size_t j = i + 1; j < order_.size() && order_[j].first <= a.bounds.hi.x; ++j) {
            const Entry& b = entries_[order_[j].second];
            if (!(a.collider->isTrigger || b.collider->isTrigger)) continue;
            if (&a.collider->object() == &b.collider->object()) continue;
            if (!a.bounds.overlaps(b.bounds) || !Geometry::overlap(a.shape, b.shape)) continue;
            // The sweep meets colliders in order of position, which changes as they move. Ordering
            // by creation gives the same two colliders the same key in every step.
            const bool aFirst = a.collider->creationOrder() < b.collider->creationOrder();
            Collider* first = aFirst ? a.collider : b.collider;
            Collider* second = aFirst ? b.collider : a.collider;
            pairs_.push_back({first->creationOrder(), second->creationOrder(), first, second, first, second});
        }
    }
    std::sort(pairs_.begin(), pairs_.end());
}

void ContactPass::sortOutEnded() {
    // Both lists are sorted: one walk tells new, continuing and ended pairs apart.
    size_t p = 0;
    // With previous pairs (1,2) and (1,5) and current pairs (1,2) and (3,4), the walk finds (1,2)
    // continuing, (1,5) ended and (3,4) fresh.
    for (Pair& pair : pairs_) {
        while (p < previous_.size() && previous_[p] < pair) ended_.push_back(previous_[p++]);
        if (p < previous_.size() && previous_[p].sameAs(pair))
            ++p;
        else
            pair.fresh = true;
    }
    while (p < previous_.size()) ended_.push_back(previous_[p++]);
}

void ContactPass::deliverExits() {
    for (const Pair& pair : ended_) {
        Collider* a = pair.aRef.get();
        Collider* b = pair.bRef.get();
        if (!a || !b || a->destroyed() || b->destroyed()) continue; // a destroy ends a pair silently
        // No takesPart check here: components on the object of a collider disabled since the last
        // step still hear the exit while that object is active.
        tell(*a, &Component::onTriggerExit, *b);
        tell(*b, &Component::onTriggerExit, *a);
    }
}

void ContactPass::deliverContacts() {
    // Colliders stay allocated until the end of the frame, so the step's own pointers hold throughout.
    auto toParticipant = [](Collider& receiver, Hook hook, Collider& other) {
        if (receiver.takesPart()) tell(receiver, hook, other);
    };
    for (const Pair& pair : pairs_) {
        Collider& a = *pair.a;
        Collider& b = *pair.b;
        if (pair.fresh) {
            toParticipant(a, &Component::onTriggerEnter, b);
            toParticipant(b, &Component::onTriggerEnter, a);
        }
        toParticipant(a, &Component::onTriggerStay, b);
        toParticipant(b, &Component::onTriggerStay, a);
    }
}

void ContactPass::tell(Collider& receiver, Hook hook, Collider& other) {
    Object& o = receiver.object();
    if (o.destroyed() || !o.activeInHierarchy()) return;
    // By index up to the count now: a handler may add components, which wait for the next step.
    const size_t n = o.components().size();
    for (size_t i = 0; i < n; ++i) {
        // Fetched from the object again each time, because a handler that adds a component may
        // move the list's storage.
        Component* c = o.components()[i].get();
        if (c->isActiveAndEnabled()) (c->*hook)(other);
    }
}

} // namespace eng
