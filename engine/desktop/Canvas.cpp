#include "engine/desktop/Canvas.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <vector>

namespace eng {

namespace {
constexpr int kArcSegments = 6;

Uint8 channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// One corner's arc: centre c, from angle a0 over a quarter turn, in the quad's own (s, t) frame.
void arc(std::vector<Vec2>& out, Vec2 c, float r, float a0) {
    for (int i = 0; i <= kArcSegments; ++i) {
        const float a = a0 + static_cast<float>(i) / kArcSegments * 0.5f * glm::pi<float>();
        out.push_back(c + r * Vec2(std::cos(a), std::sin(a)));
    }
}
struct ClipVertex {
    Vec2 p; // window pixels
    Vec2 t; // texture coordinates
};

// The part of a convex polygon on the side of one window edge where `inside` is not negative, its
// texture coordinates carried along.
template <class Inside>
std::vector<ClipVertex> clipEdge(const std::vector<ClipVertex>& polygon, Inside inside) {
    std::vector<ClipVertex> out;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const ClipVertex& a = polygon[i];
        const ClipVertex& b = polygon[(i + 1) % polygon.size()];
        const float da = inside(a.p), db = inside(b.p);
        if (da >= 0) out.push_back(a);
        if ((da >= 0) != (db >= 0)) {
            const float k = da / (da - db);
            out.push_back({a.p + (b.p - a.p) * k, a.t + (b.t - a.t) * k});
        }
    }
    return out;
}

// The polygon cut to the window (with a pixel to spare): the renderer's rasteriser goes wrong on
// triangles reaching far outside it, such as a title zoomed in from twenty times its size.
std::vector<ClipVertex> clipToWindow(std::vector<ClipVertex> polygon, float width, float height) {
    constexpr float kSpare = 1;
    polygon = clipEdge(polygon, [](Vec2 p) { return p.x + kSpare; });
    polygon = clipEdge(polygon, [width](Vec2 p) { return width + kSpare - p.x; });
    polygon = clipEdge(polygon, [](Vec2 p) { return p.y + kSpare; });
    return clipEdge(polygon, [height](Vec2 p) { return height + kSpare - p.y; });
}
} // namespace

Canvas::Canvas(SDL_Renderer* renderer, Letterbox letterbox) : renderer_(renderer), letterbox_(letterbox) {}

void Canvas::clearWindow() {
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
}

void Canvas::fillRect(Rect d, Color color) {
    const Vec2 pts[4] = {
        {d.x, d.y}, {d.x, d.y + d.height}, {d.x + d.width, d.y + d.height}, {d.x + d.width, d.y}};
    fillPolygon(pts, color);
}

void Canvas::fillPolygon(std::span<const Vec2> design, Color color) { geometry(nullptr, design, {}, color); }

void Canvas::fillRoundedQuad(const Quad& q, float radius, Color color) {
    const Vec2 u = q[3] - q[0], v = q[1] - q[0];
    const float w = glm::length(u), h = glm::length(v);
    if (w <= 0 || h <= 0) return;
    const float r = std::min({radius, w * 0.5f, h * 0.5f});
    if (r < 0.5f) {
        fillPolygon(q, color);
        return;
    }
    std::vector<Vec2> local;
    local.push_back({w * 0.5f, h * 0.5f});
    const float pi = glm::pi<float>();
    arc(local, {w - r, r}, r, -0.5f * pi);
    arc(local, {w - r, h - r}, r, 0);
    arc(local, {r, h - r}, r, 0.5f * pi);
    arc(local, {r, r}, r, pi);
    local.push_back(local[1]);
    std::vector<Vec2> design;
    design.reserve(local.size());
    // Bilinear over all four corners: a quad seen in perspective is a trapezoid, not a parallelogram.
    for (const Vec2 p : local) {
        const float s = p.x / w, t = p.y / h;
        design.push_back(q[0] * ((1 - s) * (1 - t)) + q[1] * ((1 - s) * t) + q[2] * (s * t) +
                         q[3] * (s * (1 - t)));
    }
    fillPolygon(design, color);
}

void Canvas::drawTexture(SDL_Texture* texture, const Quad& corners, const Quad& uv, Color tint) {
    if (texture && copyUpright(texture, corners, uv, tint)) return;
    drawTexturedPolygon(texture, corners, uv, tint);
}

// An upright quad (a picture neither turned nor tilted) is copied as a rectangle: SDL's software
// renderer reads past the texture's memory when it stretches a textured triangle over a large area.
bool Canvas::copyUpright(SDL_Texture* texture, const Quad& corners, const Quad& uv, Color tint) {
    constexpr float kSame = 0.01f;
    Quad w;
    for (size_t i = 0; i < w.size(); ++i) w[i] = letterbox_.toWindow(corners[i]);
    auto same = [](float a, float b) { return std::fabs(a - b) <= kSame; };
    // Bottom-left, top-left, top-right, bottom-right: the left and right edges upright, top above bottom.
    if (!same(w[0].x, w[1].x) || !same(w[2].x, w[3].x) || !same(w[1].y, w[2].y) || !same(w[0].y, w[3].y) ||
        !(w[1].y < w[0].y) || !(w[1].x < w[2].x))
        return false;
    if (!same(uv[0].x, uv[1].x) || !same(uv[2].x, uv[3].x) || !same(uv[0].y, uv[3].y) ||
        !same(uv[1].y, uv[2].y))
        return false;
    int tw = 0, th = 0;
    if (SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th) != 0 || tw <= 0 || th <= 0 || tint.a <= 0)
        return tint.a <= 0;
    const float u0 = std::min(uv[1].x, uv[2].x), u1 = std::max(uv[1].x, uv[2].x);
    const float v0 = std::min(uv[0].y, uv[1].y), v1 = std::max(uv[0].y, uv[1].y);
    if (u0 < 0 || v0 < 0 || u1 > 1 || v1 > 1 || u1 - u0 <= 0 || v1 - v0 <= 0) return false;
    const SDL_Rect src{static_cast<int>(std::lround(u0 * tw)), static_cast<int>(std::lround(v0 * th)),
                       std::max(1, static_cast<int>(std::lround((u1 - u0) * tw))),
                       std::max(1, static_cast<int>(std::lround((v1 - v0) * th)))};
    const SDL_FRect dst{w[1].x, w[1].y, w[2].x - w[1].x, w[0].y - w[1].y};
    // A texture row further down is drawn lower unless the coordinates run the other way.
    int flip = SDL_FLIP_NONE;
    if (uv[0].y < uv[1].y) flip |= SDL_FLIP_VERTICAL;
    if (uv[1].x > uv[2].x) flip |= SDL_FLIP_HORIZONTAL;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(texture, channel(tint.r), channel(tint.g), channel(tint.b));
    SDL_SetTextureAlphaMod(texture, channel(tint.a));
    SDL_RenderCopyExF(renderer_, texture, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    return true;
}

void Canvas::drawTexturedPolygon(SDL_Texture* texture, std::span<const Vec2> design, std::span<const Vec2> uv,
                                 Color tint) {
    if (texture) geometry(texture, design, uv, tint);
}

void Canvas::geometry(SDL_Texture* texture, std::span<const Vec2> design, std::span<const Vec2> uv,
                      Color color) {
    if (design.size() < 3 || color.a <= 0) return;
    const SDL_Color c{channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
    std::vector<ClipVertex> polygon;
    polygon.reserve(design.size());
    for (size_t i = 0; i < design.size(); ++i)
        polygon.push_back({letterbox_.toWindow(design[i]), i < uv.size() ? uv[i] : Vec2(0, 0)});
    int width = 0, height = 0;
    if (SDL_GetRendererOutputSize(renderer_, &width, &height) == 0)
        polygon = clipToWindow(std::move(polygon), static_cast<float>(width), static_cast<float>(height));
    if (polygon.size() < 3) return;
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(polygon.size());
    for (const ClipVertex& v : polygon) vertices.push_back({{v.p.x, v.p.y}, c, {v.t.x, v.t.y}});
    std::vector<int> indices;
    indices.reserve((vertices.size() - 2) * 3);
    for (int i = 1; i + 1 < static_cast<int>(vertices.size()); ++i)
        indices.insert(indices.end(), {0, i, i + 1});
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

std::array<int, 4> Canvas::windowRect(Rect d) const {
    const Vec2 a = letterbox_.toWindow({d.x, d.y + d.height}), b = letterbox_.toWindow({d.x + d.width, d.y});
    const int x0 = static_cast<int>(std::floor(std::min(a.x, b.x))),
              y0 = static_cast<int>(std::floor(std::min(a.y, b.y)));
    const int x1 = static_cast<int>(std::ceil(std::max(a.x, b.x))),
              y1 = static_cast<int>(std::ceil(std::max(a.y, b.y)));
    return {x0, y0, x1 - x0, y1 - y0};
}

void Canvas::setClip(std::optional<Rect> design) {
    const Vec2 size = letterbox_.designSize();
    const auto r = windowRect(design.value_or(Rect{0, 0, size.x, size.y}));
    const SDL_Rect rect{r[0], r[1], std::max(r[2], 0), std::max(r[3], 0)};
    SDL_RenderSetClipRect(renderer_, &rect);
}

} // namespace eng
