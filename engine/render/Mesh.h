// Geometry for a mesh filter: vertices with optional texture coordinates, colours and normals, and
// triangles as vertex index triples. A mesh is an asset: destroying it takes effect at once. Bad
// data (a per-vertex list of the wrong length, an index outside the vertices) is refused with a log
// line rather than kept for the drawer to trip over.
#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Math.h"

#include <vector>

namespace eng {

class Engine;

class Mesh : public Asset {
public:
    // Axis-aligned box around the vertices.
    struct Bounds {
        Vec3 center{0, 0, 0};
        Vec3 extents{0, 0, 0}; // half the size
        Vec3 min() const { return center - extents; }
        Vec3 max() const { return center + extents; }
        Vec3 size() const { return extents * 2.0f; }
    };

    static Mesh* create(Engine& engine);

    const std::vector<Vec3>& vertices() const { return vertices_; }
    const std::vector<Vec2>& uv() const { return uv_; }
    const std::vector<Color>& colors() const { return colors_; }
    const std::vector<Vec3>& normals() const { return normals_; }
    const std::vector<int>& triangles() const { return triangles_; }
    const Bounds& bounds() const { return bounds_; }
    size_t vertexCount() const { return vertices_.size(); }

    // Refused while triangles point past the new count. Per-vertex lists that no longer fit are
    // dropped.
    bool setVertices(std::vector<Vec3> vertices);
    // Empty, or one entry per vertex.
    bool setUv(std::vector<Vec2> uv);
    bool setColors(std::vector<Color> colors);
    // A multiple of three indices, each naming a vertex.
    bool setTriangles(std::vector<int> triangles);
    // Empties every list and the bounds.
    void clear();

    void recalculateBounds();
    // Each vertex gets the normalised sum of the faces it belongs to; a vertex in no face gets zero.
    void recalculateNormals();

private:
    template <class T>
    bool fitsVertices(const std::vector<T>& list, const char* what) const;

    std::vector<Vec3> vertices_;
    std::vector<Vec2> uv_;
    std::vector<Color> colors_;
    std::vector<Vec3> normals_;
    std::vector<int> triangles_;
    Bounds bounds_;
};

} // namespace eng
