// A flat textured ribbon along a chain of straight lines and curves, built while the scene is
// made and stored with it; at run time the component does nothing. The ribbon starts at the
// origin, runs along the local x axis and lies in the local x-y plane; each curve bends the chain
// about the local z axis.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Texture.h"

#include <vector>

namespace eng {
class Mesh;
class MeshFilter;
class MeshRenderer;
} // namespace eng

class BezierRenderer : public eng::Component {
    ENG_COMPONENT(BezierRenderer, eng::Component)
public:
    enum class LineType { Line = 0, Curve = 1 };

    struct LineDefine {
        LineType type = LineType::Line;
        float lineLength = 0;          // units
        float curveElevationAngle = 0; // degrees, the turn of a curve
        int curveSegments = 0;

        void visitFields(eng::FieldVisitor& v);
    };

    eng::Ref<eng::Texture> image;
    eng::Color imageColor{1, 1, 1, 1};
    float lineWidth = 0;
    std::vector<LineDefine> lines;

    // Rebuilds the mesh and the material from the settings (the scene builder calls it, as an
    // editor would on every change).
    void rebuildMesh();
    // The number of vertices the defines make.
    int vertexCount() const;

    // The quadratic Bezier point from `from` to `to` bent toward `curve`, at t in [0, 1].
    static eng::Vec3 bezier(eng::Vec3 from, eng::Vec3 to, eng::Vec3 curve, float t);

    void visitFields(eng::FieldVisitor& v) override;

private:
    // A cross-section of the ribbon: its centre and the unit direction it runs in.
    struct Station {
        eng::Vec3 center;
        eng::Vec3 along;
    };

    std::vector<Station> stations() const;
    static void addCurve(std::vector<Station>& out, eng::Vec3& at, float& heading, const LineDefine& d);
    std::vector<eng::Vec3> vertices(const std::vector<Station>& stations) const;
    static std::vector<eng::Vec2> uvs(int count);
    static std::vector<int> triangles(int count);
    eng::Mesh& sharedMesh();
    void prepareMaterial();
};
