/*
 * Turns the triangles of a mesh into screen polygons and hands them to the canvas, flat-coloured
 * or textured. With a texture, draw projects the corners, tiles cuts the triangle along
 * whole-number texture coordinates with clipAxis, and each piece is painted with coordinates
 * within 0..1. Screen position and texture coordinate travel together in a Corner, so a cut
 * interpolates both. Nothing is kept between calls.
 */
#include "engine/desktop/MeshPainter.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/desktop/Canvas.h"
#include "engine/desktop/TextureCache.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

#include <cmath>

namespace eng {

namespace {

// Keeps the part of a convex polygon where the texture coordinate's `axis` is on the kept side of
// `bound` (at or above it with `keepAbove`, else at or below).
std::vector<MeshPainter::Corner> clipAxis(const std::vector<MeshPainter::Corner>& in, int axis, float bound,
                                          bool keepAbove) {
    std::vector<MeshPainter::Corner> out;
    const auto inside = [&](const MeshPainter::Corner& c) {
        return keepAbove ? c.uv[axis] >= bound : c.uv[axis] <= bound;
    };
    for (size_t i = 0; i < in.size(); ++i) {
        const MeshPainter::Corner& a = in[i];
        // The modulo pairs the last corner with the first, so the closing edge is clipped too.
        const MeshPainter::Corner& b = in[(i + 1) % in.size()];
        if (inside(a)) out.push_back(a);
        // An edge that crosses the bound adds the crossing point. Its ends lie on different sides,
        // so their coordinates differ and the division is never by zero. From 0.5 to 1.5 with the
        // bound at 1, t is 0.5 and the new corner lies halfway on screen as well.
        if (inside(a) != inside(b)) {
            const float t = (bound - a.uv[axis]) / (b.uv[axis] - a.uv[axis]);
            out.push_back({a.screen + (b.screen - a.screen) * t, a.uv + (b.uv - a.uv) * t});
        }
    }
    return out;
}

} // namespace

std::vector<std::vector<MeshPainter::Corner>> MeshPainter::tiles(const std::vector<Corner>& polygon,
                                                                 int maxCells) {
    std::vector<std::vector<Corner>> pieces;
    // Fewer than three corners enclose no area, and the bounds below need a first corner to start
    // from.
    if (polygon.size() < 3) return pieces;
    Vec2 lo = polygon[0].uv, hi = polygon[0].uv;
    for (const Corner& c : polygon) {
        lo = glm::min(lo, c.uv);
        hi = glm::max(hi, c.uv);
    }
    // Rounding outwards covers each cell touched: coordinates from -0.25 to 1.5 give -1 and 2, so
    // cells -1, 0 and 1 are walked.
    const int u0 = static_cast<int>(std::floor(lo.x)), u1 = static_cast<int>(std::ceil(hi.x));
    const int v0 = static_cast<int>(std::floor(lo.y)), v1 = static_cast<int>(std::ceil(hi.y));
    int cells = 0;
    // When all corners share one whole coordinate, floor and ceil agree and the range would be
    // empty; the max keeps one cell, so a triangle whose coordinates are all (0, 0) is still
    // drawn.
    for (int u = u0; u < std::max(u1, u0 + 1); ++u)
        for (int v = v0; v < std::max(v1, v0 + 1); ++v) {
            // Reaching the limit returns the pieces found so far. A polygon spanning 40 by 40
            // cells stops at the default 1024 after 25 full columns and 24 cells of the next.
            if (++cells > maxCells) return pieces;
            std::vector<Corner> piece = polygon;
            piece = clipAxis(piece, 0, static_cast<float>(u), true);
            piece = clipAxis(piece, 0, static_cast<float>(u + 1), false);
            piece = clipAxis(piece, 1, static_cast<float>(v), true);
            piece = clipAxis(piece, 1, static_cast<float>(v + 1), false);
            // The cells come from the bounding box, so a slanted triangle misses some of them.
            if (piece.size() < 3) continue;
            // Subtracting the cell's corner keeps the fraction: 2.25 in cell 2 becomes 0.25, while
            // the cell's far edge becomes 1 rather than wrapping to 0.
            for (Corner& c : piece) c.uv -= Vec2(static_cast<float>(u), static_cast<float>(v));
            pieces.push_back(std::move(piece));
        }
    return pieces;
}

void MeshPainter::draw(Canvas& canvas, const Camera& camera, const MeshRenderer& renderer,
                       TextureCache& textures) {
    const Mesh* mesh = renderer.mesh();
    if (!mesh || !renderer.hasMaterial()) return;
    const Renderer::Material& material = renderer.material();
    const Transform& t = renderer.transform();
    const std::vector<Vec3>& vertices = mesh->vertices();
    const std::vector<Vec2>& uv = mesh->uv();
    const std::vector<int>& triangles = mesh->triangles();
    Texture* picture = material.mainTexture.get();
    // Null both without a picture and when its upload fails; either way the triangles are filled
    // with the plain colour.
    SDL_Texture* texture = picture ? textures.get(*picture) : nullptr;
    // Reads the vertex unchecked, so the index must have passed the range test in the loop. A
    // vertex without a texture coordinate counts as (0, 0) and ends up at the material's offset.
    const auto corner = [&](int index) -> Corner {
        const auto i = static_cast<size_t>(index);
        const Vec2 coordinate = i < uv.size() ? uv[i] : Vec2(0, 0);
        return {Vec2(camera.worldToScreenPoint(t.transformPoint(vertices[i]))),
                coordinate * material.mainTextureScale + material.mainTextureOffset};
    };
    // Comparing k + 2 ignores one or two leftover indices at the end and copes with an empty list.
    for (size_t k = 0; k + 2 < triangles.size(); k += 3) {
        const int a = triangles[k], b = triangles[k + 1], c = triangles[k + 2];
        const auto count = static_cast<int>(vertices.size());
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue;
        const std::vector<Corner> triangle{corner(a), corner(b), corner(c)};
        if (!texture) {
            const Vec2 points[3] = {triangle[0].screen, triangle[1].screen, triangle[2].screen};
            canvas.fillPolygon(points, material.color);
            continue;
        }
        for (const std::vector<Corner>& piece : tiles(triangle)) {
            std::vector<Vec2> screen, coordinates;
            for (const Corner& p : piece) {
                screen.push_back(p.screen);
                coordinates.push_back(p.uv);
            }
            canvas.drawTexturedPolygon(texture, screen, coordinates, material.color);
        }
    }
}

} // namespace eng
