// Per-class table of the methods reachable by name, bound once per component class (its static
// bindMethods), with the parameter type taken from the member function. A class also reaches
// the methods its base classes bound. The table also knows how to make a fresh instance, which
// Instantiate uses to copy components.
#pragma once

#include "engine/msg/Arg.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace eng {

class Component;
class Object;

namespace detail {
// Converts a message argument into a handler's parameter; false when the kinds do not match.
template <class P>
bool convertArg(const Arg& arg, P& out);
} // namespace detail

class ClassInfo {
public:
    struct Method {
        std::function<bool(Component*, const Arg&)> call; // false: argument type mismatch
        const char* paramKind = "none";
    };

    ClassInfo(std::string name, const ClassInfo* parent, std::unique_ptr<Component> (*create)());

    // The per-frame hooks a class overrides (itself or a base below Component): the frame calls only
    // those. `type` is the class the table describes; a component of another class (one without a
    // table of its own) is called for every hook.
    enum Hook : unsigned { kUpdate = 1, kLateUpdate = 2, kFixedUpdate = 4, kAllHooks = 7 };
    unsigned hooks() const { return hooks_; }
    const std::type_info* type() const { return type_; }
    template <class U, class L, class F>
    static constexpr unsigned hooksOf(U, L, F) {
        using Plain = void (Component::*)();
        return (std::is_same_v<U, Plain> ? 0u : kUpdate) | (std::is_same_v<L, Plain> ? 0u : kLateUpdate) |
               (std::is_same_v<F, Plain> ? 0u : kFixedUpdate);
    }

    const std::string& name() const { return name_; }
    const ClassInfo* parent() const { return parent_; }
    // This class or one of its bases: a comparison or two, as each class keeps its bases by depth.
    bool isA(const ClassInfo& other) const {
        return &other == this ||
               (other.bases_.size() < bases_.size() && bases_[other.bases_.size()] == &other);
    }
    std::unique_ptr<Component> create() const;

    // The handler for a name, searching the base classes too; null when none.
    const Method* find(std::string_view method) const;

    template <class T, class R>
    void bind(std::string_view name, R (T::*fn)()) {
        add(name, {[fn](Component* c, const Arg&) {
                       (static_cast<T*>(c)->*fn)();
                       return true;
                   },
                   "none"});
    }

    template <class T, class R, class P>
    void bind(std::string_view name, R (T::*fn)(P)) {
        using Param = std::remove_cvref_t<P>;
        add(name, {[fn](Component* c, const Arg& arg) {
                       Param value{};
                       if (!detail::convertArg(arg, value)) return false;
                       (static_cast<T*>(c)->*fn)(std::move(value));
                       return true;
                   },
                   typeid(Param).name()});
    }

    template <class T, class Base>
    static ClassInfo make(const char* name, unsigned hooks) {
        std::unique_ptr<Component> (*create)() = nullptr;
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
            create = [] { return std::unique_ptr<Component>(new T()); };
        ClassInfo info(name, &Base::staticClassInfo(), create);
        info.hooks_ = hooks;
        info.type_ = &typeid(T);
        if (&T::bindMethods != &Base::bindMethods) T::bindMethods(info);
        return info;
    }

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    void add(std::string_view name, Method m);

    std::string name_;
    const ClassInfo* parent_;
    std::unique_ptr<Component> (*create_)();
    std::vector<const ClassInfo*> bases_; // the root class first, the parent last
    unsigned hooks_ = kAllHooks;
    const std::type_info* type_ = nullptr;
    std::unordered_map<std::string, Method, Hash, std::equal_to<>> methods_;
};

} // namespace eng

// Declares a component class: its class table and its place under its base class.
#define ENG_COMPONENT(Type, Base)                                                                            \
public:                                                                                                      \
    using Super [[maybe_unused]] = Base;                                                                     \
    static const ::eng::ClassInfo& staticClassInfo() {                                                       \
        static const ::eng::ClassInfo info = ::eng::ClassInfo::make<Type, Base>(                             \
            #Type, ::eng::ClassInfo::hooksOf(&Type::update, &Type::lateUpdate, &Type::fixedUpdate));         \
        return info;                                                                                         \
    }                                                                                                        \
    const ::eng::ClassInfo& classInfo() const override { return staticClassInfo(); }                         \
                                                                                                             \
private:

#include "engine/msg/ArgConvert.h"
