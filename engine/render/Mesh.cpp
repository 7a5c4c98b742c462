/*
 * Checks each new list against those already held before moving it in, so a refused call leaves
 * the mesh as it was. Vertices go in first, because the other lists are measured against them. The
 * setters recompute neither bounds nor normals, so the recalculate calls belong after the edits.
 */
#include "engine/render/Mesh.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <string>

namespace eng {

Mesh* Mesh::create(Engine& engine) { return engine.createAsset<Mesh>(); }

template <class T>
bool Mesh::fitsVertices(const std::vector<T>& list, const char* what) const {
    // An empty list passes, which lets a caller remove an optional list.
    if (list.empty() || list.size() == vertices_.size()) return true;
    Log::write(std::string("Mesh: ") + what + " has " + std::to_string(list.size()) + " entries for " +
               std::to_string(vertices_.size()) + " vertices");
    return false;
}

bool Mesh::setVertices(std::vector<Vec3> vertices) {
    const auto highest = std::max_element(triangles_.begin(), triangles_.end());
    // The highest index must stay below the new count: an index of 5 needs at least six vertices.
    // To shrink a mesh further, replace its triangles first.
    if (highest != triangles_.end() && size_t(*highest) >= vertices.size()) {
        Log::write("Mesh: " + std::to_string(vertices.size()) + " vertices are too few for the triangles");
        return false;
    }
    const size_t count = vertices.size();
    vertices_ = std::move(vertices);
    // A list of matching length is kept, even though its entries were set for the old positions.
    if (uv_.size() != count) uv_.clear();
    if (colors_.size() != count) colors_.clear();
    if (normals_.size() != count) normals_.clear();
    return true;
}

bool Mesh::setUv(std::vector<Vec2> uv) {
    if (!fitsVertices(uv, "uv")) return false;
    uv_ = std::move(uv);
    return true;
}

bool Mesh::setColors(std::vector<Color> colors) {
    if (!fitsVertices(colors, "colors")) return false;
    colors_ = std::move(colors);
    return true;
}

bool Mesh::setTriangles(std::vector<int> triangles) {
    if (triangles.size() % 3 != 0) {
        Log::write("Mesh: " + std::to_string(triangles.size()) + " triangle indices are not whole triangles");
        return false;
    }
    const auto bad = std::find_if(triangles.begin(), triangles.end(),
                                  [&](int i) { return i < 0 || size_t(i) >= vertices_.size(); });
    if (bad != triangles.end()) {
        Log::write("Mesh: triangle index " + std::to_string(*bad) + " is outside the " +
                   std::to_string(vertices_.size()) + " vertices");
        return false;
    }
    triangles_ = std::move(triangles);
    return true;
}

void Mesh::clear() {
    vertices_.clear();
    uv_.clear();
    colors_.clear();
    normals_.clear();
    triangles_.clear();
    bounds_ = {};
}

void Mesh::recalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = {};
        return;
    }
    // Starting from a real vertex keeps the origin out of the box unless the mesh reaches it.
    Vec3 lo = vertices_.front(), hi = vertices_.front();
    for (const Vec3& v : vertices_) {
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    // With x running from 2 to 6, the centre is 4 and the extent 2.
    bounds_.center = (lo + hi) * 0.5f;
    bounds_.extents = (hi - lo) * 0.5f;
}

void Mesh::recalculateNormals() {
    std::vector<Vec3> sum(vertices_.size(), Vec3(0, 0, 0));
    for (size_t t = 0; t + 2 < triangles_.size(); t += 3) {
        // The setters keep these indices within the vertices, so none is checked here.
        const int a = triangles_[t], b = triangles_[t + 1], c = triangles_[t + 2];
        const Vec3 face = glm::cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
        const float length = glm::length(face);
        if (length <= 0) continue; // a degenerate face has no direction
        // Dividing by the length makes each face count equally, whatever its area.
        for (int i : {a, b, c}) sum[i] += face / length;
    }
    for (Vec3& n : sum) {
        const float length = glm::length(n);
        // Opposite faces can cancel to a zero sum, which must not be divided by.
        n = length > 0 ? n / length : Vec3(0, 0, 0);
    }
    normals_ = std::move(sum);
}

} // namespace eng
