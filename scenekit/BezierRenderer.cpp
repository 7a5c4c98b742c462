/*
 * Builds the ribbon in two stages: the line defines become a chain of cross-sections, and the
 * chain becomes vertices, texture coordinates and triangles. stations() walks the defines with a
 * running position and heading, handing curves to addCurve. The later steps rely only on the
 * number and order of stations, two vertices to each. rebuildMesh runs the whole path and refills
 * the same mesh each time.
 */
#include "scenekit/BezierRenderer.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/FieldVisitor.h"

#include <algorithm>
#include <cmath>

namespace {

// Heading 0 is +x and 90 is +y, so positive turns are counterclockwise.
eng::Vec3 direction(float headingDegrees) {
    const float r = headingDegrees * eng::math::kDeg2Rad;
    return {std::cos(r), std::sin(r), 0};
}

// A negative count in a scene means none.
int segmentsOf(const BezierRenderer::LineDefine& d) { return std::max(d.curveSegments, 0); }

} // namespace

void BezierRenderer::LineDefine::visitFields(eng::FieldVisitor& v) {
    v("type", type);
    v("lineLength", lineLength);
    v("curveElevationAngle", curveElevationAngle);
    v("curveSegments", curveSegments);
}

void BezierRenderer::visitFields(eng::FieldVisitor& v) {
    Super::visitFields(v);
    v("image", image);
    v("imageColor", imageColor);
    v("lineWidth", lineWidth);
    v("lines", lines);
}

eng::Vec3 BezierRenderer::bezier(eng::Vec3 from, eng::Vec3 to, eng::Vec3 curve, float t) {
    // The three weights add up to 1; at t = 0.5 they are 0.25, 0.5 and 0.25.
    const float s = 1 - t;
    return s * s * from + 2 * t * s * curve + t * t * to;
}

// Must agree with stations(), at two vertices per station. The first define also pays for the
// opening station: a line followed by a curve of 8 segments gives 4 + 16 = 20.
int BezierRenderer::vertexCount() const {
    int n = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        const bool first = i == 0;
        if (lines[i].type == LineType::Line)
            n += first ? 4 : 2;
        else
            n += 2 * segmentsOf(lines[i]) + (first ? 2 : 0);
    }
    return n;
}

// A curve spends its length on a Bezier arc: halfway along the old heading to the control point,
// then halfway along the new one, so the ribbon leaves the arc in the turned direction.
void BezierRenderer::addCurve(std::vector<Station>& out, eng::Vec3& at, float& heading, const LineDefine& d) {
    // From the origin at heading 0, length 2 and a turn of 90 put the control point at (1, 0) and
    // the end at (1, 1); the middle of the arc is (0.75, 0.25).
    const eng::Vec3 control = at + direction(heading) * (d.lineLength * 0.5f);
    heading += d.curveElevationAngle;
    const eng::Vec3 end = control + direction(heading) * (d.lineLength * 0.5f);
    const int segments = segmentsOf(d);
    // Starts at 1 because t = 0 is the station the previous piece ended on. With no segments
    // nothing is added, yet position and heading still move on.
    for (int k = 1; k <= segments; ++k) {
        const float t = float(k) / float(segments);
        const eng::Vec3 tangent = 2 * (1 - t) * (control - at) + 2 * t * (end - control);
        const float length = glm::length(tangent);
        // The tangent vanishes for a zero length, or halfway through a turn of 180 degrees; the
        // new heading then stands in, avoiding a division by zero.
        out.push_back({bezier(at, end, control, t), length > 0 ? tangent / length : direction(heading)});
    }
    // Only after the loop, which still needs the arc's starting point.
    at = end;
}

std::vector<BezierRenderer::Station> BezierRenderer::stations() const {
    std::vector<Station> out;
    eng::Vec3 at{0, 0, 0};
    float heading = 0;
    for (const LineDefine& d : lines) {
        // Only the first define opens the chain; later ones continue from the last station.
        if (out.empty()) out.push_back({at, direction(heading)});
        if (d.type == LineType::Curve) {
            addCurve(out, at, heading, d);
            continue;
        }
        at += direction(heading) * d.lineLength;
        out.push_back({at, direction(heading)});
    }
    return out;
}

// Station m owns vertices 2m and 2m + 1; the side order flips every station so that each group of
// four has its +width side at 0 and 3.
std::vector<eng::Vec3> BezierRenderer::vertices(const std::vector<Station>& stations) const {
    std::vector<eng::Vec3> out;
    out.reserve(stations.size() * 2);
    for (size_t m = 0; m < stations.size(); ++m) {
        // The direction turned a quarter to the left, half the width long.
        const eng::Vec3 side = eng::Vec3(-stations[m].along.y, stations[m].along.x, 0) * (lineWidth * 0.5f);
        const eng::Vec3 plus = stations[m].center + side, minus = stations[m].center - side;
        if (m % 2 == 0) {
            out.push_back(plus);
            out.push_back(minus);
        } else {
            out.push_back(minus);
            out.push_back(plus);
        }
    }
    return out;
}

std::vector<eng::Vec2> BezierRenderer::uvs(int count) {
    std::vector<eng::Vec2> out;
    // The number of gaps between stations, so u runs from 0 to 1. Six vertices give 0, 0, 0.5,
    // 0.5, 1, 1: the texture is shared out by station, not by distance.
    const int last = (count - 2) / 2;
    for (int k = 0; k < count; ++k) {
        const bool plusSide = k % 4 == 0 || k % 4 == 3;
        out.push_back({float(k / 2) / float(last), plusSide ? 1.0f : 0.0f});
    }
    return out;
}

std::vector<int> BezierRenderer::triangles(int count) {
    // Two gaps between three stations, four triangles with the same winding. The pattern repeats
    // every four vertices because the side order does.
    static constexpr int kBlock[12] = {0, 3, 1, 3, 2, 1, 3, 4, 2, 4, 5, 2};
    const size_t total = size_t(3) * size_t(count - 2);
    std::vector<int> out;
    out.reserve(total);
    // The last block may be cut in half: 4 vertices need 6 indices, 8 need 18.
    for (int base = 0; out.size() < total; base += 4)
        for (int i = 0; i < 12 && out.size() < total; ++i) out.push_back(base + kBlock[i]);
    return out;
}

eng::Mesh& BezierRenderer::sharedMesh() {
    eng::MeshFilter* filter = object().getComponent<eng::MeshFilter>();
    if (!filter) filter = object().addComponent<eng::MeshFilter>();
    if (!filter->mesh()) filter->setMesh(eng::Mesh::create(engine()));
    return *filter->mesh();
}

void BezierRenderer::prepareMaterial() {
    eng::MeshRenderer* renderer = object().getComponent<eng::MeshRenderer>();
    if (!renderer) renderer = object().addComponent<eng::MeshRenderer>();
    // A material already present is kept, and only its texture changes when an image is set.
    if (!renderer->hasMaterial()) {
        if (const eng::Shader* shader = eng::Shader::find(eng::Shader::kParticleAlphaBlended))
            renderer->setMaterial(*shader);
        else
            eng::Log::write("BezierRenderer: no built-in particle shader");
    }
    if (image) renderer->material().mainTexture = image;
}

void BezierRenderer::rebuildMesh() {
    prepareMaterial();
    eng::Mesh& mesh = sharedMesh();
    mesh.clear();
    const std::vector<Station> chain = stations();
    const int n = int(chain.size()) * 2;
    // No defines, or a lone curve without segments, leave the mesh empty. Stopping here also keeps
    // uvs from dividing by zero.
    if (n < 3) return;
    mesh.setVertices(vertices(chain));
    mesh.setUv(uvs(n));
    mesh.setColors(std::vector<eng::Color>(size_t(n), imageColor));
    mesh.setTriangles(triangles(n));
}
