/*
 * Parses, holds, edits and writes JSON values. Parsing first patches text that the library would
 * refuse, then lets nlohmann's SAX parser call Reader, which builds the tree in place with a stack
 * of the open containers. Writing walks the tree recursively and leaves only the escaping of
 * strings to the library. Reading a value as the wrong kind gives a fallback or an empty result,
 * while adding to one replaces it with the container needed.
 */
#include "engine/json/Json.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <unordered_map>

namespace eng {

namespace {

// Deeper documents are refused: every walk over a value (copy, compare, write, destroy) recurses.
constexpr size_t kMaxDepth = 512;
// Numbers beyond the double range read again with a replacement, at most this many in one document.
constexpr int kMaxOverflows = 16;
// Below this many members a linear search for a repeated key is cheaper than an index.
constexpr size_t kIndexFrom = 16;

// The table is indexed by the enum's number, so its order must follow Json::Kind.
const char* kindName(Json::Kind kind) {
    static constexpr const char* names[] = {"null",   "bool",   "int",   "long",  "float",
                                            "double", "string", "array", "object"};
    return names[static_cast<size_t>(kind)];
}

Json::Members::iterator findMember(Json::Members& members, std::string_view key) {
    return std::find_if(members.begin(), members.end(),
                        [key](const Json::Member& m) { return m.first == key; });
}

// The strict dump throws on invalid UTF-8 before anything is appended to out, so the second
// attempt starts from the same text and puts the replacement character where the bad bytes are.
void writeString(std::string& out, const std::string& text) {
    try {
        out += nlohmann::json(text).dump();
    } catch (const nlohmann::json::type_error&) {
        out += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        Log::write("Json: invalid UTF-8 in a string was written as U+FFFD");
    }
}

template <typename Number>
void writeFloat(std::string& out, Number value) {
    // JSON has no form for NaN or infinity, so such a value comes back as Null.
    if (!std::isfinite(value)) {
        out += "null";
        Log::write("Json: a non-finite number was written as null");
        return;
    }
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    const std::string_view text(buffer, static_cast<size_t>(end - buffer));
    out += text;
    // "7" would read back as an Int.
    if (text.find_first_of(".e") == std::string_view::npos) out += ".0";
}

template <typename Integer>
void writeInteger(std::string& out, Integer value) {
    // The longest case, the minimum of int64_t, takes 20 characters, so the conversion cannot run
    // out of room.
    char buffer[24];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    out.append(buffer, end);
}

// Member order does not count: {"a":1,"b":2} equals {"b":2,"a":1}. Pointers are sorted by key
// instead of the members themselves, so neither object is copied or changed.
bool sameMembers(const Json::Members& a, const Json::Members& b) {
    if (a.size() != b.size()) return false;
    auto sorted = [](const Json::Members& members) {
        std::vector<const Json::Member*> order;
        order.reserve(members.size());
        for (const auto& m : members) order.push_back(&m);
        std::sort(order.begin(), order.end(), [](auto* x, auto* y) { return x->first < y->first; });
        return order;
    };
    const auto left = sorted(a);
    const auto right = sorted(b);
    for (size_t i = 0; i < left.size(); ++i)
        if (left[i]->first != right[i]->first || !(left[i]->second == right[i]->second)) return false;
    return true;
}

bool isHex(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

// The code unit of the escape "\\uXXXX" at `at`, or -1 when there is none.
int escapedUnit(std::string_view text, size_t at) {
    if (at + 6 > text.size() || text[at] != '\\' || text[at + 1] != 'u') return -1;
    int unit = 0;
    for (size_t i = at + 2; i < at + 6; ++i) {
        if (!isHex(text[i])) return -1;
        // Setting bit 0x20 makes a letter lower case, so 'F' and 'f' both give 15. The digits of
        // 00E9 add up to 233.
        unit = unit * 16 + (std::isdigit(static_cast<unsigned char>(text[i])) ? text[i] - '0'
                                                                              : (text[i] | 0x20) - 'a' + 10);
    }
    return unit;
}

bool isHigh(int unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool isLow(int unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// The text with every escaped surrogate that has no partner written as "\\uFFFD" (the same length),
// which the reader would otherwise refuse with the whole document; the text itself when there is none.
std::string_view withoutLoneSurrogates(std::string_view text, std::string& storage) {
    if (text.find("\\u") == std::string_view::npos) return text;
    bool inString = false;
    bool replaced = false;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '"') {
            inString = !inString;
            continue;
        }
        if (!inString || text[i] != '\\') continue;
        const int unit = escapedUnit(text, i);
        if (unit < 0) {
            ++i; // an escaped character, perhaps a quote
            continue;
        }
        // A full pair takes 12 characters: 11 here and one from the loop. At the end of the text
        // escapedUnit gives -1, which is not a low unit, so a high one there counts as lone.
        if (isHigh(unit) && isLow(escapedUnit(text, i + 6))) {
            i += 11;
            continue;
        }
        if (isHigh(unit) || isLow(unit)) {
            // The first hit copies the text and later ones edit that copy. The replacement also
            // has 6 characters, so an index into the untouched original fits the copy as well.
            if (!replaced) storage.assign(text);
            storage.replace(i, 6, "\\uFFFD");
            replaced = true;
        }
        i += 5;
    }
    if (!replaced) return text;
    Log::write("Json: a lone surrogate escape was read as U+FFFD");
    return storage;
}

} // namespace

// Builds a Json straight from nlohmann's SAX events, so that numbers are typed from their text and
// member order is the document's. A repeated key keeps its first place and takes the last value.
class Json::Reader {
public:
    using Sax = nlohmann::json;

    bool null() { return place(Json()); }
    bool boolean(bool v) { return place(Json(v)); }
    bool number_integer(Sax::number_integer_t v) { return place(integer(v)); }
    bool number_unsigned(Sax::number_unsigned_t v) {
        // From 9223372036854775808 on no integer kind can hold the value, so it becomes a Float
        // and may lose digits.
        if (v > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
            return place(Json(static_cast<float>(v)));
        return place(integer(static_cast<int64_t>(v)));
    }
    bool number_float(Sax::number_float_t v, const Sax::string_t& text) {
        float f = toFloat(v, text);
        // One odd value must not cost the whole document: it saturates, and says where it was.
        if (!std::isfinite(f)) {
            f = std::copysign(std::numeric_limits<float>::max(), f);
            Log::write("Json: \"" + key_ + "\" is beyond the float range, read as " + Json(f).dump());
        }
        return place(Json(f));
    }
    bool string(Sax::string_t& v) { return place(Json(std::move(v))); }
    bool binary(Sax::binary_t&) { return fail("binary values are not JSON"); }
    bool start_object(size_t) { return open(Json::object()); }
    bool key(Sax::string_t& k) {
        key_ = std::move(k);
        return true;
    }
    bool end_object() { return close(); }
    bool start_array(size_t) { return open(Json::array()); }
    bool end_array() { return close(); }
    // The position lies just after the token, so the token's start is found by subtracting its
    // length: in {"a":1e999} the 5 characters end at 10 and start at 5.
    bool parse_error(size_t position, const std::string& token, const nlohmann::detail::exception& e) {
        // A number beyond even the double range ends the reading (406); the caller puts a number
        // beyond the float range in its place and reads again.
        if (e.id == 406 && !token.empty() && position >= token.size())
            overflow_ = Overflow{position - token.size(), token.size(), token.front() == '-'};
        return fail(e.what());
    }

    struct Overflow {
        size_t at;
        size_t length;
        bool negative;
    };

    Json& root() { return root_; }
    const std::string& error() const { return error_; }
    const std::optional<Overflow>& overflow() const { return overflow_; }

private:
    struct Open {
        Json* value;
        std::unordered_map<std::string, size_t> index; // key -> member position, once the object is big
    };

    // The value alone picks the kind: 2147483647 is an Int, 2147483648 a Long.
    static Json integer(int64_t v) {
        if (v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max())
            return Json(static_cast<int32_t>(v));
        return Json(v);
    }

    // From the text, so the float is rounded once; the reader may have put the locale's decimal mark in.
    static float toFloat(double parsed, std::string text) {
        for (char& c : text)
            if (!std::isdigit(static_cast<unsigned char>(c)) && c != '-' && c != '+' && c != 'e' && c != 'E')
                c = '.';
        float f = 0;
        // from_chars ignores the locale, which is why the mark was set to '.' above. It refuses
        // values outside the float's range, and then the parsed double is narrowed: 1e-60 becomes
        // 0, and 1e39 becomes infinity, which number_float saturates.
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), f);
        if (ec == std::errc() && end == text.data() + text.size()) return f;
        return static_cast<float>(parsed);
    }

    // Keeps the first message. The false it returns is what makes the SAX parser stop.
    bool fail(std::string message) {
        if (error_.empty()) error_ = std::move(message);
        return false;
    }

    bool open(Json container) {
        // The stack counts the containers already open, so 512 levels are accepted and the 513th
        // is refused.
        if (stack_.size() >= kMaxDepth)
            return fail("nesting deeper than " + std::to_string(kMaxDepth) + " levels");
        // The empty container goes into its parent first and is then filled through this pointer,
        // so closing it only has to pop the stack.
        stack_.push_back({slot(std::move(container)), {}});
        return true;
    }

    bool close() {
        stack_.pop_back();
        return true;
    }

    bool place(Json value) {
        slot(std::move(value));
        return true;
    }

    // Stores the value where the document puts it. A parent does not grow while a child is open, so
    // the pointers on the stack stay valid.
    Json* slot(Json value) {
        if (stack_.empty()) {
            root_ = std::move(value);
            return &root_;
        }
        Open& top = stack_.back();
        if (top.value->isArray()) {
            auto& items = std::get<Items>(top.value->value_);
            items.push_back(std::move(value));
            return &items.back();
        }
        auto& members = std::get<Members>(top.value->value_);
        const size_t at = position(top, members);
        // A repeated key overwrites in place: {"a":1,"b":2,"a":3} becomes a = 3, b = 2, in that
        // order.
        if (at < members.size()) {
            members[at].second = std::move(value);
            return &members[at].second;
        }
        // Once the index exists it must learn of each new member, or a later repeat of the key
        // would be added as a second member.
        if (!top.index.empty()) top.index.emplace(key_, members.size());
        members.emplace_back(key_, std::move(value)); // key_ stays for the log line of a value inside
        return &members.back().second;
    }

    // Where key_ already is in the object, or members.size() when it is new.
    size_t position(Open& top, Members& members) {
        if (members.size() < kIndexFrom)
            return static_cast<size_t>(findMember(members, key_) - members.begin());
        // Built once, when a key arrives and 16 members are already there; slot() keeps it up to
        // date from then on.
        if (top.index.empty())
            for (size_t i = 0; i < members.size(); ++i) top.index.emplace(members[i].first, i);
        const auto found = top.index.find(key_);
        return found == top.index.end() ? members.size() : found->second;
    }

    Json root_;
    std::vector<Open> stack_;
    std::string key_;
    std::string error_;
    std::optional<Overflow> overflow_;
};

Json Json::array() {
    Json j;
    j.value_ = Items{};
    return j;
}

Json Json::object() {
    Json j;
    j.value_ = Members{};
    return j;
}

// An object gives Outcome::Object without an error. Any other value except null is still returned,
// but with NotObject and a message. Text that cannot be read and a null document give only an
// error.
Json::Parsed Json::parse(std::string_view original) {
    Parsed result;
    std::string storage;
    std::string_view text = withoutLoneSurrogates(original, storage);
    Reader reader;
    // Each turn reads the whole text again with one more number replaced. After 16 replacements
    // the next such number makes the parse fail.
    for (int replaced = 0;; ++replaced) {
        try {
            if (nlohmann::json::sax_parse(text.data(), text.data() + text.size(), &reader)) break;
        } catch (const std::exception& e) {
            result.error = e.what();
            return result;
        }
        const auto& overflow = reader.overflow();
        if (!overflow || replaced >= kMaxOverflows) {
            result.error = reader.error().empty() ? "invalid JSON" : reader.error();
            return result;
        }
        // The new text is built apart from storage, because text may be a view of storage. 1e39
        // fits a double but not a float, so the next reading gets as far as number_float, which
        // saturates it and logs its key.
        std::string next(text);
        next.replace(overflow->at, overflow->length, overflow->negative ? "-1e39" : "1e39");
        storage = std::move(next);
        text = storage;
        // A fresh reader drops the half-built tree, the open containers and the error of the
        // stopped reading.
        reader = Reader();
    }
    Json& value = reader.root();
    if (value.isNull()) {
        result.error = "the document is null";
        return result;
    }
    if (value.isObject()) {
        result.outcome = Parsed::Outcome::Object;
    } else {
        result.outcome = Parsed::Outcome::NotObject;
        result.error = std::string("type must be object, but is ") + kindName(value.kind());
    }
    result.value = std::move(value);
    return result;
}

std::string Json::dump() const {
    std::string out;
    writeTo(out);
    return out;
}

// Appends to one shared string all the way down, so nested values need no strings of their own.
// The output has no spaces, and members keep their stored order.
void Json::writeTo(std::string& out) const {
    switch (kind()) {
    case Kind::Null:
        out += "null";
        break;
    case Kind::Bool:
        out += std::get<bool>(value_) ? "true" : "false";
        break;
    case Kind::Int:
        writeInteger(out, std::get<int32_t>(value_));
        break;
    case Kind::Long:
        writeInteger(out, std::get<int64_t>(value_));
        break;
    case Kind::Float:
        writeFloat(out, std::get<float>(value_));
        break;
    case Kind::Double:
        writeFloat(out, std::get<double>(value_));
        break;
    case Kind::String:
        writeString(out, std::get<std::string>(value_));
        break;
    case Kind::Array: {
        out += '[';
        for (size_t i = 0; const Json& item : std::get<Items>(value_)) {
            if (i++ > 0) out += ',';
            item.writeTo(out);
        }
        out += ']';
        break;
    }
    case Kind::Object: {
        out += '{';
        for (size_t i = 0; const auto& [key, item] : std::get<Members>(value_)) {
            if (i++ > 0) out += ',';
            writeString(out, key);
            out += ':';
            item.writeTo(out);
        }
        out += '}';
        break;
    }
    }
}

bool Json::isNumber() const {
    const Kind k = kind();
    return k == Kind::Int || k == Kind::Long || k == Kind::Float || k == Kind::Double;
}

bool Json::asBool(bool fallback) const {
    const bool* v = std::get_if<bool>(&value_);
    return v ? *v : fallback;
}

// A Long is accepted only if it fits, so 3000000000 gives the fallback instead of a wrapped
// number. Float and Double give the fallback too, even for whole values.
int32_t Json::asInt(int32_t fallback) const {
    if (const auto* v = std::get_if<int32_t>(&value_)) return *v;
    if (const auto* v = std::get_if<int64_t>(&value_))
        if (*v >= std::numeric_limits<int32_t>::min() && *v <= std::numeric_limits<int32_t>::max())
            return static_cast<int32_t>(*v);
    return fallback;
}

int64_t Json::asLong(int64_t fallback) const {
    if (const auto* v = std::get_if<int32_t>(&value_)) return *v;
    if (const auto* v = std::get_if<int64_t>(&value_)) return *v;
    return fallback;
}

// The test for a number comes first, so asDouble() never has to use its own fallback here.
float Json::asFloat(float fallback) const {
    if (const auto* v = std::get_if<float>(&value_)) return *v;
    return isNumber() ? static_cast<float>(asDouble()) : fallback;
}

double Json::asDouble(double fallback) const {
    switch (kind()) {
    case Kind::Int:
        return std::get<int32_t>(value_);
    case Kind::Long:
        return static_cast<double>(std::get<int64_t>(value_));
    case Kind::Float:
        return std::get<float>(value_);
    case Kind::Double:
        return std::get<double>(value_);
    default:
        return fallback;
    }
}

std::string Json::asString(std::string_view fallback) const {
    const auto* v = std::get_if<std::string>(&value_);
    return v ? *v : std::string(fallback);
}

size_t Json::size() const {
    if (const auto* items = std::get_if<Items>(&value_)) return items->size();
    if (const auto* members = std::get_if<Members>(&value_)) return members->size();
    return 0;
}

const Json* Json::find(std::string_view key) const { return const_cast<Json*>(this)->find(key); }

Json* Json::find(std::string_view key) {
    auto* members = std::get_if<Members>(&value_);
    if (!members) return nullptr;
    const auto found = findMember(*members, key);
    return found == members->end() ? nullptr : &found->second;
}

// A missing key is added at the end with a null value, so even a plain read through this operator
// can change the object; find() does not. Adding or erasing members later may move them, so do not
// keep the reference across that.
Json& Json::operator[](std::string_view key) {
    Members& members = objectForWrite("operator[]");
    const auto found = findMember(members, key);
    if (found != members.end()) return found->second;
    return members.emplace_back(std::string(key), Json()).second;
}

void Json::set(std::string_view key, Json value) {
    Members& members = objectForWrite("set");
    const auto found = findMember(members, key);
    if (found != members.end())
        found->second = std::move(value);
    else
        members.emplace_back(std::string(key), std::move(value));
}

// The other members keep their order. False means that the key was missing or that the value is no
// object.
bool Json::erase(std::string_view key) {
    auto* members = std::get_if<Members>(&value_);
    if (!members) return false;
    const auto found = findMember(*members, key);
    if (found == members->end()) return false;
    members->erase(found);
    return true;
}

// A value that is no object gives one shared empty list, so a loop over it runs zero times and
// needs no check of the kind.
const Json::Members& Json::members() const {
    static const Members none;
    const auto* members = std::get_if<Members>(&value_);
    return members ? *members : none;
}

void Json::push_back(Json value) { arrayForWrite().push_back(std::move(value)); }

// An index past the end, or a value that is no array, gives a shared null.
const Json& Json::at(size_t index) const {
    static const Json null;
    const auto* items = std::get_if<Items>(&value_);
    return items && index < items->size() ? (*items)[index] : null;
}

const Json::Items& Json::items() const {
    static const Items none;
    const auto* items = std::get_if<Items>(&value_);
    return items ? *items : none;
}

// Null turns into an object silently, so nested objects can be built from an empty value. Any
// other kind loses its content, which is why that is logged.
Json::Members& Json::objectForWrite(const char* operation) {
    if (!isObject()) {
        if (!isNull())
            Log::write(std::string("Json: ") + operation + " on a " + kindName(kind()) +
                       " replaced it with an object");
        value_ = Members{};
    }
    return std::get<Members>(value_);
}

// Follows the same rule as objectForWrite: null becomes an array silently, another kind is
// replaced and logged.
Json::Items& Json::arrayForWrite() {
    if (!isArray()) {
        if (!isNull())
            Log::write(std::string("Json: push_back on a ") + kindName(kind()) +
                       " replaced it with an array");
        value_ = Items{};
    }
    return std::get<Items>(value_);
}

// Two objects are compared without regard to member order. All else goes by the stored type as
// well as the value, so Int 1 and Float 1.0 differ. Arrays compare item by item through this same
// operator, so objects inside them ignore order too.
bool operator==(const Json& a, const Json& b) {
    if (a.isObject() && b.isObject()) return sameMembers(a.members(), b.members());
    return a.value_ == b.value_;
}

} // namespace eng
