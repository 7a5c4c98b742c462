// An HTML form as the server reads it: (name, value) string fields, kept in the order they were added
// and sent as application/x-www-form-urlencoded UTF-8.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace eng {

class WebForm {
public:
    struct Field {
        std::string name;
        std::string value;
        bool operator==(const Field&) const = default;
    };

    void add(std::string name, std::string value);

    const std::vector<Field>& fields() const { return fields_; }
    bool empty() const { return fields_.empty(); }
    bool contains(std::string_view name) const;
    // The value of the first field of that name; "" when there is none.
    std::string value(std::string_view name) const;

    // "name=value&name=value", every byte outside A-Z a-z 0-9 - . _ ~ percent-encoded.
    std::string encode() const;

private:
    std::vector<Field> fields_;
};

} // namespace eng
