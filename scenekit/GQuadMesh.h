// The four-vertex quad shared by the image and flip-book components: top-left, bottom-left,
// bottom-right, top-right at z = 0, placed so that the pivot lies on the origin.
#pragma once

#include "engine/core/Math.h"

namespace eng {
class Mesh;
}

class GQuadMesh {
public:
    // Pivots in reading order: top row left to right (0..2), middle row (3..5), bottom row (6..8).
    static constexpr int kPivots = 9;

    // The quad's span for a pivot; an unknown pivot counts as the centre.
    static eng::Rect span(int pivot, float width, float height);
    // Clears the mesh and refills it with the quad, then recalculates its bounds and normals.
    static void build(eng::Mesh& mesh, int pivot, float width, float height, eng::Color color);
};
