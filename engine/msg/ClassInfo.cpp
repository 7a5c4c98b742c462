/*
 * Places a class in its inheritance chain and finds its methods by name, nearest class first, so a
 * derived binding hides a base's.
 */
#include "engine/msg/ClassInfo.h"

#include "engine/core/Component.h"

namespace eng {

std::unique_ptr<Component> ClassInfo::create() const { return create_ ? create_() : nullptr; }

ClassInfo::ClassInfo(std::string name, const ClassInfo* parent, std::unique_ptr<Component> (*create)())
    : name_(std::move(name)), parent_(parent), create_(create) {
    if (parent) {
        // A base's index is its depth: a grandchild of the root holds {root, parent}, so isA()
        // checks one slot.
        bases_ = parent->bases_;
        bases_.push_back(parent);
    }
}

const ClassInfo::Method* ClassInfo::find(std::string_view method) const {
    for (const ClassInfo* c = this; c; c = c->parent_) {
        auto it = c->methods_.find(method);
        if (it != c->methods_.end()) return &it->second;
    }
    return nullptr;
}

void ClassInfo::add(std::string_view name, Method m) {
    methods_.insert_or_assign(std::string(name), std::move(m));
}

} // namespace eng
