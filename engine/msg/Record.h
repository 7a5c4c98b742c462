// Base of the opaque records a message can carry (a tween's parameter, a {tag, texture} pair).
// Handlers take std::shared_ptr<TheirRecord>; the type is checked on delivery.
#pragma once

namespace eng {

class Record {
public:
    virtual ~Record() = default;
};

} // namespace eng
