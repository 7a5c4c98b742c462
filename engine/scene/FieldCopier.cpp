/*
 * Copies fields in two passes over the same visitFields code: Reader records the values of the
 * original in a flat list, then Writer plays the list back onto the copy. Names are ignored, so a
 * value finds its field by position alone, and both visits must go through the fields in the same
 * order. copyTree pairs up the components and children of two trees and calls copyComponent for
 * each pair. The remap list passes through unchanged to Writer, which uses it for references.
 */
#include "engine/scene/FieldCopier.h"

#include <variant>

#include "engine/core/Object.h"
#include "engine/scene/FieldVisitor.h"

namespace eng {

namespace {

using FieldValue = std::variant<bool, int, int64_t, float, double, std::string, Vec2, Vec3, Vec4, Color, Rect,
                                RefBase, size_t>;

// Reads every field of the original, in visiting order.
class Reader final : public FieldVisitor {
public:
    std::vector<FieldValue> values;
    bool writing() const override { return false; }
    void value(const char*, bool& v) override { values.emplace_back(v); }
    void value(const char*, int& v) override { values.emplace_back(v); }
    void value(const char*, int64_t& v) override { values.emplace_back(v); }
    void value(const char*, float& v) override { values.emplace_back(v); }
    void value(const char*, double& v) override { values.emplace_back(v); }
    void value(const char*, std::string& v) override { values.emplace_back(v); }
    void value(const char*, Vec2& v) override { values.emplace_back(v); }
    void value(const char*, Vec3& v) override { values.emplace_back(v); }
    void value(const char*, Vec4& v) override { values.emplace_back(v); }
    void value(const char*, Color& v) override { values.emplace_back(v); }
    void value(const char*, Rect& v) override { values.emplace_back(v); }
    void ref(const char*, RefBase& r, Need) override { values.emplace_back(r); }
    // The size is recorded ahead of the elements, as FieldVisitor visits them. A list of three
    // ints becomes four values, 3 and then the ints, and the copy is resized to 3 before its
    // elements are written.
    void listSize(const char*, size_t& n) override { values.emplace_back(n); }
};

// Writes them onto the copy in the same order.
class Writer final : public FieldVisitor {
public:
    Writer(const std::vector<FieldValue>& v, const FieldCopier::Remap& remap) : values_(v), remap_(remap) {}
    bool writing() const override { return true; }
    void value(const char*, bool& v) override { take(v); }
    void value(const char*, int& v) override { take(v); }
    void value(const char*, int64_t& v) override { take(v); }
    void value(const char*, float& v) override { take(v); }
    void value(const char*, double& v) override { take(v); }
    void value(const char*, std::string& v) override { take(v); }
    void value(const char*, Vec2& v) override { take(v); }
    void value(const char*, Vec3& v) override { take(v); }
    void value(const char*, Vec4& v) override { take(v); }
    void value(const char*, Color& v) override { take(v); }
    void value(const char*, Rect& v) override { take(v); }
    void listSize(const char*, size_t& n) override { take(n); }
    // The original's reference is assigned first and stays if no pair matches, which keeps
    // references that point outside the tree. An invalid id is never matched, so an unset
    // reference remains unset. The first matching pair wins.
    void ref(const char*, RefBase& r, Need) override {
        RefBase src;
        take(src);
        r = src;
        for (const auto& [from, to] : remap_)
            if (from == src.id() && src.id().valid()) {
                r = RefBase(to);
                break;
            }
    }

private:
    template <class T>
    void take(T& out) {
        // A field whose recorded value has another type, or that lies past the end of the list,
        // keeps what it had. The position still moves on, so one mismatch does not shift the
        // fields after it.
        if (next_ < values_.size())
            if (const T* v = std::get_if<T>(&values_[next_])) out = *v;
        ++next_;
    }
    const std::vector<FieldValue>& values_;
    const FieldCopier::Remap& remap_;
    size_t next_ = 0;
};

} // namespace

void FieldCopier::copyComponent(Component& from, Component& to, const Remap& remap) {
    Reader reader;
    from.visitFields(reader);
    // Writer keeps references to the values and the remap list, so both must outlive it.
    Writer writer(reader.values, remap);
    to.visitFields(writer);
}

void FieldCopier::copyTree(Object& original, Object& copy, const Remap& remap) {
    size_t j = 0;
    for (const auto& c : original.components()) {
        if (c->destroyed()) continue;
        if (j >= copy.components().size()) break;
        // j moves on only after a match. If the original has A, B, C and the copy A, C, then B is
        // compared with C and skipped, and C still meets C.
        Component& dst = *copy.components()[j];
        // Components that could not be made were left out of the copy.
        if (&dst.classInfo() != &c->classInfo()) continue;
        copyComponent(*c, dst, remap);
        ++j;
    }
    size_t k = 0;
    // Children are paired purely by order: a destroyed original uses up no place in the copy, and
    // a live one uses exactly one.
    for (Object* ch : original.children()) {
        if (ch->destroyed()) continue;
        if (k >= copy.children().size()) break;
        copyTree(*ch, *copy.children()[k++], remap);
    }
}

} // namespace eng
