/*
 * Computes the quad's rectangle from its pivot and writes it into a mesh as two triangles.
 */
#include "scenekit/GQuadMesh.h"

#include "engine/render/Mesh.h"

eng::Rect GQuadMesh::span(int pivot, float width, float height) {
    if (pivot < 0 || pivot >= kPivots) pivot = 4;
    const int column = pivot % 3, row = pivot / 3;
    // Column 0 starts at the origin, 1 centres on it, 2 ends on it; rows likewise from the top.
    const float left = -width * 0.5f * column;
    // Pivot 5 with width 4 and height 2 is column 2, row 1: left is -4 and bottom -1, so the right
    // edge's middle is on the origin.
    const float bottom = -height + height * 0.5f * row;
    return {left, bottom, width, height};
}

void GQuadMesh::build(eng::Mesh& mesh, int pivot, float width, float height, eng::Color color) {
    const eng::Rect r = span(pivot, width, height);
    const float x0 = r.x, x1 = r.x + r.width, y0 = r.y, y1 = r.y + r.height;
    mesh.clear();
    mesh.setVertices({{x0, y1, 0}, {x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}});
    mesh.setUv({{0, 1}, {0, 0}, {1, 0}, {1, 1}});
    mesh.setColors({color, color, color, color});
    // Both triangles run clockwise with x right and y up; reversing one would flip its normal.
    mesh.setTriangles({0, 3, 1, 3, 2, 1});
    mesh.recalculateBounds();
    mesh.recalculateNormals();
}
