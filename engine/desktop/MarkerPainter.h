// Draws a renderer the desktop has no picture for as a small square at its world position, in its
// material's colour; a particle system only while it plays, fading over the play.
#pragma once

namespace eng {

class Camera;
class Canvas;
class Renderer;

class MarkerPainter {
public:
    // A marker's side, in design pixels.
    static constexpr float kSize = 16;

    static void draw(Canvas& canvas, const Camera& camera, const Renderer& renderer);
};

} // namespace eng
