/*
 * Finds unset references by running a read-only visitor over the fields that components list in
 * visitFields. The engine-wide check goes through live objects and their live components, calls
 * the single-component check on each, and puts the object's path and the class name before the
 * field names it gets back.
 */
#include "engine/scene/RequiredFields.h"

#include "engine/core/Engine.h"
#include "engine/scene/FieldVisitor.h"

namespace eng {

namespace {

// Only ref() does any work. List elements arrive under the name and need of their list, so a
// required list with two null entries is reported twice and an empty one not at all.
class Checker final : public FieldVisitor {
public:
    std::vector<std::string> unset;
    bool writing() const override { return false; }
    void value(const char*, bool&) override {}
    void value(const char*, int&) override {}
    void value(const char*, int64_t&) override {}
    void value(const char*, float&) override {}
    void value(const char*, double&) override {}
    void value(const char*, std::string&) override {}
    void value(const char*, Vec2&) override {}
    void value(const char*, Vec3&) override {}
    void value(const char*, Vec4&) override {}
    void value(const char*, Color&) override {}
    void value(const char*, Rect&) override {}
    void listSize(const char*, size_t&) override {}
    void ref(const char* name, RefBase& r, Need need) override {
        if (need == Required && !r.entity()) unset.emplace_back(name);
    }
};

// Recurses up to the object without a parent, so names read from the root down: "Menu/Ok" for Ok
// under Menu.
std::string pathOf(const Object& o) {
    return o.parent() ? pathOf(*o.parent()) + "/" + o.name() : o.name();
}

} // namespace

std::vector<std::string> RequiredFields::missing(Component& component) {
    Checker checker;
    component.visitFields(checker);
    return checker.unset;
}

std::vector<std::string> RequiredFields::missing(Engine& engine) {
    std::vector<std::string> out;
    for (const auto& o : engine.objects()) {
        if (o->destroyed()) continue;
        for (const auto& c : o->components()) {
            if (c->destroyed()) continue;
            for (const auto& field : missing(*c))
                out.push_back(pathOf(*o) + ": " + c->classInfo().name() + "." + field);
        }
    }
    return out;
}

} // namespace eng
