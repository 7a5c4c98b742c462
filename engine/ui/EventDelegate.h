// A UI event wired in a scene to a method of a component by name, with an optional object argument
// (a button's click calling onBtnClicked(btnObj)). A missing target or method does nothing.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <string>
#include <vector>

namespace eng {
class FieldVisitor;
}

namespace ui {

class EventDelegate {
public:
    EventDelegate() = default;
    EventDelegate(eng::Component* target, std::string method, eng::Object* argument = nullptr)
        : target(target), method(std::move(method)), argument(argument) {}

    eng::Ref<eng::Component> target;
    std::string method;
    eng::Ref<eng::Object> argument;

    void execute() const;
    // Runs a copy of the list, so that a handler may change the list it was called from.
    static void executeAll(const std::vector<EventDelegate>& delegates);

    void visitFields(eng::FieldVisitor& v);
};

} // namespace ui
