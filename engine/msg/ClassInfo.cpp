#include "engine/msg/ClassInfo.h"

#include "engine/core/Component.h"

namespace eng {

std::unique_ptr<Component> ClassInfo::create() const { return create_ ? create_() : nullptr; }

bool ClassInfo::isA(const ClassInfo& other) const {
    for (const ClassInfo* c = this; c; c = c->parent_)
        if (c == &other) return true;
    return false;
}

const ClassInfo::Method* ClassInfo::find(std::string_view method) const {
    for (const ClassInfo* c = this; c; c = c->parent_) {
        auto it = c->methods_.find(method);
        if (it != c->methods_.end()) return &it->second;
    }
    return nullptr;
}

void ClassInfo::add(std::string_view name, Method m) { methods_.insert_or_assign(std::string(name), std::move(m)); }

} // namespace eng
