/*
 * Turns an entity pointer into the matching base reference when an argument is built, and decides
 * whether an argument counts as null, which convertArg asks before it looks at the held kind.
 */
#include "engine/msg/Arg.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {

Arg::Arg(Object* v) : value_(Ref<Object>(v)) {}
Arg::Arg(Component* v) : value_(Ref<Component>(v)) {}
Arg::Arg(Asset* v) : value_(Ref<Asset>(v)) {}

bool Arg::isNull() const {
    return std::visit(
        [](const auto& v) -> bool {
            using T = std::decay_t<decltype(v)>;
            // Plain values are never null, so an empty string still counts as sent.
            if constexpr (std::is_same_v<T, std::monostate>) return true;
            else if constexpr (std::is_same_v<T, Json>) return v.isNull();
            else if constexpr (std::is_same_v<T, std::shared_ptr<Record>>) return v == nullptr;
            else if constexpr (std::is_base_of_v<RefBase, T>) return !v.id().valid();
            else return false;
        },
        value_);
}

const char* Arg::kindName() const {
    // Picked by the variant's index, so the names must keep the order of Arg::Value's
    // alternatives: a Json is index 9, "json".
    static const char* const names[] = {"none",   "bool",       "int",         "int64",  "float",
                                        "double", "string",     "string list", "string table",
                                        "json",   "object",     "component",   "asset",  "record"};
    return names[value_.index()];
}

} // namespace eng
