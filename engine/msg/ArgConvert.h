// How a message argument reaches a handler's parameter: the exact kind, or the parameter type's
// default when nothing or null was sent; anything else is a mismatch.
#pragma once

#include <type_traits>

#include "engine/msg/Arg.h"

namespace eng::detail {

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
    using Target = T;
};
template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {
    using Target = T;
};

// The held entity as a T, for pointer and reference parameters.
template <class T>
bool convertEntity(const Arg& arg, T*& out) {
    if (arg.isNull()) {
        out = nullptr;
        return true;
    }
    const RefBase* ref = nullptr;
    const auto& v = arg.value();
    if constexpr (std::is_base_of_v<Object, T>) {
        if (auto* r = std::get_if<Ref<Object>>(&v)) ref = r;
    } else if constexpr (std::is_base_of_v<Component, T>) {
        if (auto* r = std::get_if<Ref<Component>>(&v)) ref = r;
    } else if constexpr (std::is_base_of_v<Asset, T>) {
        if (auto* r = std::get_if<Ref<Asset>>(&v)) ref = r;
    }
    if (!ref) return false;
    Entity* e = ref->entity();
    out = dynamic_cast<T*>(e);
    return e == nullptr || out != nullptr; // a destroyed target arrives as null
}

template <class P>
bool convertArg(const Arg& arg, P& out) {
    if constexpr (std::is_same_v<P, Arg>) {
        out = arg;
        return true;
    } else if constexpr (std::is_pointer_v<P>) {
        return convertEntity(arg, out);
    } else if constexpr (IsRef<P>::value) {
        typename IsRef<P>::Target* p = nullptr;
        if (!convertEntity(arg, p)) return false;
        out = P(p);
        return true;
    } else if constexpr (IsSharedPtr<P>::value) {
        if (arg.isNull()) return true;
        auto* rec = std::get_if<std::shared_ptr<Record>>(&arg.value());
        if (!rec) return false;
        out = std::dynamic_pointer_cast<typename IsSharedPtr<P>::Target>(*rec);
        return out != nullptr;
    } else if constexpr (std::is_same_v<P, Json>) {
        if (arg.isNull()) return true;
        auto* j = std::get_if<Json>(&arg.value());
        if (!j) return false;
        out = *j;
        return true;
    } else {
        if (arg.isNull()) return true;
        auto* v = std::get_if<P>(&arg.value());
        if (!v) return false;
        out = *v;
        return true;
    }
}

} // namespace eng::detail
