// Draws a mesh renderer of a UI tree as its camera sees it: the triangles of its mesh with the
// material's picture, whose coordinates are scaled and offset by the material and repeat (so an offset
// scrolls the picture), tinted by the material's colour; flat in that colour without a picture.
#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace eng {

class Camera;
class Canvas;
class MeshRenderer;
class TextureCache;

class MeshPainter {
public:
    // A point of a polygon on the design screen with its texture coordinate.
    struct Corner {
        Vec2 screen;
        Vec2 uv;
    };

    static void draw(Canvas& canvas, const Camera& camera, const MeshRenderer& renderer,
                     TextureCache& textures);

    // The pieces of a polygon that lie in each whole texture cell, their coordinates moved into 0..1:
    // a picture that repeats drawn as copies of it. At most `maxCells` cells are walked.
    static std::vector<std::vector<Corner>> tiles(const std::vector<Corner>& polygon, int maxCells = 1024);
};

} // namespace eng
