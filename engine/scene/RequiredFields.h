// The scene contract check: lists every required reference field left unset (or pointing at
// something gone) on the live objects of the engine, as "object path: Class.field".
#pragma once

#include <string>
#include <vector>

namespace eng {

class Engine;
class Component;

class RequiredFields {
public:
    static std::vector<std::string> missing(Engine& engine);
    static std::vector<std::string> missing(Component& component);
};

} // namespace eng
