// The one argument a message by name may carry.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "engine/json/Json.h"
#include "engine/msg/Record.h"

namespace eng {

class Object;
class Component;

class Arg {
public:
    using StringList = std::vector<std::string>;
    using StringTable = std::vector<std::vector<std::string>>;
    using Value = std::variant<std::monostate, bool, int, int64_t, float, double, std::string, StringList,
                               StringTable, Json, Ref<Object>, Ref<Component>, Ref<Asset>,
                               std::shared_ptr<Record>>;

    Arg() = default;
    Arg(bool v) : value_(v) {}
    Arg(int v) : value_(v) {}
    Arg(int64_t v) : value_(v) {}
    Arg(float v) : value_(v) {}
    Arg(double v) : value_(v) {}
    Arg(const char* v) : value_(std::string(v)) {}
    Arg(std::string v) : value_(std::move(v)) {}
    Arg(StringList v) : value_(std::move(v)) {}
    Arg(StringTable v) : value_(std::move(v)) {}
    Arg(Json v) : value_(std::move(v)) {}
    Arg(Object* v);
    Arg(Component* v);
    Arg(Asset* v);
    // A reference to an object, a component or an asset, kept as the matching base reference.
    template <class T>
    Arg(const Ref<T>& v);
    template <class R>
        requires std::is_base_of_v<Record, R>
    Arg(std::shared_ptr<R> v) : value_(std::shared_ptr<Record>(std::move(v))) {}

    const Value& value() const { return value_; }
    // None, a JSON null, a null record or a reference that was made from null.
    bool isNull() const;
    // Name of the held kind, for log lines.
    const char* kindName() const;

private:
    Value value_;
};

template <class T>
Arg::Arg(const Ref<T>& v) {
    if constexpr (std::is_same_v<T, Object>) value_ = v;
    else if constexpr (std::is_base_of_v<Asset, T>) value_ = Ref<Asset>(v);
    else value_ = Ref<Component>(v);
}

} // namespace eng
