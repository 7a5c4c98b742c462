// Static helpers of the toolkit: the layer of an object tree, percentage and weighted dice,
// quadratic and cubic Bezier points, a power-of-two helper and an unbiased in-place shuffle. Every
// draw comes from the current engine's seeded generator, so runs repeat.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Random.h"

#include <algorithm>
#include <span>
#include <utility>
#include <vector>

namespace eng {
class Object;
}

class GUtil {
public:
    // The object's layer and, with withChildren, that of every descendant (depth first).
    static void SetLayer(eng::Object* obj, int layer, bool withChildren);

    // True with `probability` percent; 0 and 100 decide without a draw.
    static bool Dice100(float probability);
    // An index drawn in proportion to its weight; -1 when there is none or every weight is 0.
    static int DiceWeight(std::span<const float> weights);
    // An element of args drawn by its weight (every one weighs 1 without weights); null when nothing
    // can be drawn. Weights past the end of args are not used.
    template <class T>
    static T* DiceObject(std::span<T> args, const std::vector<float>* weights = nullptr);
    template <class T>
    static T* DiceObject(std::vector<T>& args, const std::vector<float>* weights = nullptr) {
        return DiceObject(std::span<T>(args), weights);
    }

    static eng::Vec2 Bezier(eng::Vec2 from, eng::Vec2 to, eng::Vec2 curve, float t);
    static eng::Vec3 Bezier(eng::Vec3 from, eng::Vec3 to, eng::Vec3 curve, float t);
    static eng::Vec2 Bezier(eng::Vec2 from, eng::Vec2 to, eng::Vec2 curve1, eng::Vec2 curve2, float t);
    static eng::Vec3 Bezier(eng::Vec3 from, eng::Vec3 to, eng::Vec3 curve1, eng::Vec3 curve2, float t);

    // The smallest power of two not below value / 2 (integer halving): 100 -> 64, 65 -> 32.
    static int LastPowerOfTwo(int value);

    // Fisher-Yates: every permutation is equally likely.
    template <class T>
    static void Shuffle(std::span<T> array);
    template <class T>
    static void Shuffle(std::vector<T>& array) {
        Shuffle(std::span<T>(array));
    }

private:
    template <class V>
    static V quadratic(V from, V to, V curve, float t);
    template <class V>
    static V cubic(V from, V to, V curve1, V curve2, float t);
};

template <class T>
T* GUtil::DiceObject(std::span<T> args, const std::vector<float>* weights) {
    if (args.empty()) return nullptr;
    int index = -1;
    if (weights) {
        const size_t usable = std::min(args.size(), weights->size());
        index = DiceWeight(std::span<const float>(weights->data(), usable));
    } else {
        const std::vector<float> even(args.size(), 1.0f);
        index = DiceWeight(even);
    }
    return index < 0 ? nullptr : &args[static_cast<size_t>(index)];
}

template <class T>
void GUtil::Shuffle(std::span<T> array) {
    const int n = static_cast<int>(array.size());
    for (int i = 0; i + 1 < n; ++i) {
        const int j = eng::Random::Range(i, n);
        std::swap(array[static_cast<size_t>(i)], array[static_cast<size_t>(j)]);
    }
}

template <class V>
V GUtil::quadratic(V from, V to, V curve, float t) {
    const float u = 1 - t;
    return u * u * from + 2 * t * u * curve + t * t * to;
}

template <class V>
V GUtil::cubic(V from, V to, V curve1, V curve2, float t) {
    const float u = 1 - t;
    return u * u * u * from + 3 * t * u * u * curve1 + 3 * t * t * u * curve2 + t * t * t * to;
}
