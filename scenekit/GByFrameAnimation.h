// A flip-book: shows a sequence of textures one after another on a generated quad. The sign of the
// rate gives the direction; a play runs a number of passes (or loops) and ends on the last or the
// first frame, then tells a listener by method name. Draws with its own material made from the
// built-in alpha-blended particle shader.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Texture.h"

#include <string>
#include <vector>

namespace eng {
class Mesh;
class MeshFilter;
class MeshRenderer;
class Object;
} // namespace eng

class GByFrameAnimation : public eng::Component {
    ENG_COMPONENT(GByFrameAnimation, eng::Component)
public:
    // The point of the quad that lies on the object's origin.
    enum class Adjust {
        TopLeft = 0,
        TopCenter = 1,
        TopRight = 2,
        MidLeft = 3,
        MidCenter = 4,
        MidRight = 5,
        BotLeft = 6,
        BotCenter = 7,
        BotRight = 8
    };
    // The frame held after the last pass: the end of the run (Clamp) or its start (Repeat).
    enum class PlayMode { Clamp = 0, Repeat = 1 };

    std::vector<eng::Ref<eng::Texture>> animationSequence;
    bool customSize = false;
    std::vector<eng::Vec2> animationSize; // per frame, when customSize is set
    Adjust animationAdjust = Adjust::MidCenter;
    eng::Color animationColor{1, 1, 1, 1};
    float animetionFPS = 30; // negative plays backward, 0 holds the current frame
    bool playAutomatic = false;
    PlayMode playMode = PlayMode::Clamp;
    eng::Ref<eng::Object> animationListener;
    std::string animationCallback;

    int playIndex = 0;
    int playTimes = 0; // passes asked for; 0 or less loops
    int playTimesCount = 0;
    float playTimeCount = 0; // seconds since the last frame change
    bool callPlay = false;
    bool animePlaying = false;

    void play(int times);
    void stop();
    bool isPlaying() const { return animePlaying; }

    // Shows one frame: a null or missing frame shows an empty quad without texture.
    void updateMesh(int index);

    eng::MeshFilter& filter();
    eng::MeshRenderer& render();

    void visitFields(eng::FieldVisitor& v) override;

    static void bindMethods(eng::ClassInfo& c);

protected:
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    int lastFrame() const { return int(animationSequence.size()) - 1; }
    // The frame a run starts on: the first going forward, the last going backward.
    int firstFrame() const { return animetionFPS >= 0 ? 0 : lastFrame(); }
    eng::Texture* frameAt(int index) const;
    eng::Vec2 frameSize(int index, const eng::Texture& frame) const;
    void stepForward();
    void stepBackward();
    // Starts the next pass on `frame`, or ends the play when no pass remains.
    void wrap(int frame, int clampFrame, int repeatFrame);
    void finish(int frame);

    eng::Ref<eng::MeshFilter> filter_;
    eng::Ref<eng::MeshRenderer> renderer_;
    eng::Ref<eng::Mesh> mesh_; // the last mesh built here: the only one this component may destroy
};
