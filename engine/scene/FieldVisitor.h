// Walks the fields that scenes and templates set on a component, in a fixed order. One visitor
// copies them (Instantiate), another reports required references left unset. Components list
// their fields once:
//
//   void visitFields(eng::FieldVisitor& v) override {
//       Super::visitFields(v);
//       v("btnObj", btnObj, eng::FieldVisitor::Required);
//       v("speed", speed);
//   }
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {

class FieldVisitor {
public:
    enum Need { Optional, Required };
    virtual ~FieldVisitor() = default;

    // True when the visitor changes the fields it visits (it then gives list sizes too).
    virtual bool writing() const = 0;

    virtual void value(const char* name, bool& v) = 0;
    virtual void value(const char* name, int& v) = 0;
    virtual void value(const char* name, int64_t& v) = 0;
    virtual void value(const char* name, float& v) = 0;
    virtual void value(const char* name, double& v) = 0;
    virtual void value(const char* name, std::string& v) = 0;
    virtual void value(const char* name, Vec2& v) = 0;
    virtual void value(const char* name, Vec3& v) = 0;
    virtual void value(const char* name, Vec4& v) = 0;
    virtual void value(const char* name, Color& v) = 0;
    virtual void value(const char* name, Rect& v) = 0;
    virtual void ref(const char* name, RefBase& r, Need need) = 0;
    virtual void listSize(const char* name, size_t& n) = 0;

    template <class T>
    void operator()(const char* name, T& field, Need need = Optional) {
        if constexpr (std::is_base_of_v<RefBase, T>) {
            ref(name, field, need);
        } else if constexpr (std::is_enum_v<T>) {
            int tmp = static_cast<int>(field);
            value(name, tmp);
            if (writing()) field = static_cast<T>(tmp);
        } else if constexpr (requires { field.visitFields(*this); }) {
            field.visitFields(*this);
        } else if constexpr (requires { field.resize(size_t{}); field.begin(); }) {
            if constexpr (std::is_same_v<T, std::string>) {
                value(name, field);
            } else {
                size_t n = field.size();
                listSize(name, n);
                if (writing()) field.resize(n);
                for (auto& e : field) (*this)(name, e, need);
            }
        } else if constexpr (requires { std::tuple_size<T>::value; field.begin(); }) {
            for (auto& e : field) (*this)(name, e, need);
        } else {
            value(name, field);
        }
    }
};

} // namespace eng
