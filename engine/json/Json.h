// A JSON value with the game's number rules: whole numbers read as 32-bit ints (64-bit when they do not
// fit), numbers with a point or exponent as 32-bit floats. Objects keep document / insertion order, so
// written forms and logs are deterministic. Reading and writing never throw.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace eng {

class Json {
public:
    // Double is only ever built by code, for writing; the reader makes Float.
    enum class Kind { Null, Bool, Int, Long, Float, Double, String, Array, Object };
    using Member = std::pair<std::string, Json>;
    using Items = std::vector<Json>;
    using Members = std::vector<Member>;
    struct Parsed;

    Json() = default;
    Json(std::nullptr_t) {}
    Json(bool v) : value_(v) {}
    Json(int32_t v) : value_(v) {}
    Json(int64_t v) : value_(v) {}
    Json(float v) : value_(v) {}
    Json(double v) : value_(v) {}
    Json(const char* v) : value_(std::string(v ? v : "")) {}
    Json(std::string_view v) : value_(std::string(v)) {}
    Json(std::string v) : value_(std::move(v)) {}
    static Json array();
    static Json object();

    // Accepts surrounding white space. Never throws. One odd value keeps the document: a number beyond
    // the float range reads as the largest float of its sign, an escaped surrogate without its partner
    // as U+FFFD, each with a log line.
    static Parsed parse(std::string_view text);
    // Compact UTF-8 with only the required escapes. A float always carries a point or an exponent, so
    // it reads back as a float; a non-finite number has no JSON form and is written as null (logged);
    // invalid UTF-8 in a string is written as U+FFFD (logged).
    std::string dump() const;

    Kind kind() const { return static_cast<Kind>(value_.index()); }
    bool isNull() const { return kind() == Kind::Null; }
    bool isBool() const { return kind() == Kind::Bool; }
    bool isInt() const { return kind() == Kind::Int; }
    bool isLong() const { return kind() == Kind::Long; }
    bool isFloat() const { return kind() == Kind::Float; }
    bool isDouble() const { return kind() == Kind::Double; }
    bool isNumber() const;
    bool isString() const { return kind() == Kind::String; }
    bool isArray() const { return kind() == Kind::Array; }
    bool isObject() const { return kind() == Kind::Object; }

    // Readers return `fallback` when the value does not hold the asked type. The integer readers never
    // truncate: asInt takes an Int, or a Long that fits; asLong takes an Int or a Long. asFloat and
    // asDouble take any number. asBool takes only a Bool and asString only a String.
    bool asBool(bool fallback = false) const;
    int32_t asInt(int32_t fallback = 0) const;
    int64_t asLong(int64_t fallback = 0) const;
    float asFloat(float fallback = 0) const;
    double asDouble(double fallback = 0) const;
    std::string asString(std::string_view fallback = {}) const;

    // Members of an object, items of an array; 0 for any other kind.
    size_t size() const;

    // Objects. find() gives nullptr for a missing key or a value that is no object. operator[] and set()
    // turn a null into an object; on another kind they replace it with an object and log the misuse.
    // A new key goes last; references into the object last until it next gains or loses a member.
    const Json* find(std::string_view key) const;
    Json* find(std::string_view key);
    bool contains(std::string_view key) const { return find(key) != nullptr; }
    Json& operator[](std::string_view key);
    void set(std::string_view key, Json value);
    bool erase(std::string_view key);
    // In order; empty for any other kind.
    const Members& members() const;

    // Arrays. push_back() turns a null into an array (another kind is replaced, and logged). at() gives a
    // null for an index out of range or a value that is no array.
    void push_back(Json value);
    const Json& at(size_t index) const;
    const Items& items() const;

    // Kind and value must match: Int 1, Long 1 and Float 1 differ. Objects compare regardless of order.
    friend bool operator==(const Json& a, const Json& b);

private:
    class Reader;

    Members& objectForWrite(const char* operation);
    Items& arrayForWrite();
    void writeTo(std::string& out) const;

    // Alternatives in the order of Kind.
    std::variant<std::monostate, bool, int32_t, int64_t, float, double, std::string, Items, Members> value_;
};

// What parse() found. `value` holds the document unless the outcome is NoValue. `error` is the reader's
// message for NoValue (it may quote the last token read) and an exception-like message for NotObject.
struct Json::Parsed {
    enum class Outcome { NoValue, NotObject, Object };
    Outcome outcome = Outcome::NoValue;
    Json value;
    std::string error;
};

} // namespace eng
