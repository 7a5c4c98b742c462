/*
 * Plays a sequence of textures by building a new quad for each frame shown. update() gathers time
 * and steps forward or backward by the sign of animetionFPS; a step past the end goes to wrap(),
 * which starts another pass or finishes and messages the listener. play() and stop() reset the
 * counters and show the first frame at once. updateMesh() is the one place where the displayed
 * frame changes, and it owns the mesh it makes.
 */
#include "scenekit/GByFrameAnimation.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/FieldVisitor.h"
#include "scenekit/GQuadMesh.h"

void GByFrameAnimation::bindMethods(eng::ClassInfo& c) {
    c.bind("play", &GByFrameAnimation::play);
    c.bind("stop", &GByFrameAnimation::stop);
}

void GByFrameAnimation::visitFields(eng::FieldVisitor& v) {
    Super::visitFields(v);
    v("animationSequence", animationSequence);
    v("customSize", customSize);
    v("animationSize", animationSize);
    v("animationAdjust", animationAdjust);
    v("animationColor", animationColor);
    v("animetionFPS", animetionFPS);
    v("playAutomatic", playAutomatic);
    v("playMode", playMode);
    v("animationListener", animationListener);
    v("animationCallback", animationCallback);
    // Playback state is visited along with the settings, so a scene can describe an animation part
    // way through.
    v("playIndex", playIndex);
    v("playTimes", playTimes);
    v("playTimesCount", playTimesCount);
    v("playTimeCount", playTimeCount);
    v("callPlay", callPlay);
    v("animePlaying", animePlaying);
}

// Scenes come with the first frame already built; a scene made in code gets it here.
void GByFrameAnimation::start() {
    if (!mesh_) updateMesh(playIndex);
}

void GByFrameAnimation::onDestroy() {
    // The quad was created by this component, so it is released here too.
    if (mesh_) engine().destroyAsset(mesh_.get());
}

eng::MeshFilter& GByFrameAnimation::filter() {
    if (!filter_) {
        eng::MeshFilter* found = object().getComponent<eng::MeshFilter>();
        filter_ = found ? found : object().addComponent<eng::MeshFilter>();
    }
    return *filter_;
}

eng::MeshRenderer& GByFrameAnimation::render() {
    if (!renderer_) {
        // An existing renderer is reused, but its material is replaced. This happens only while
        // renderer_ is unset, so later frames change just the texture.
        eng::MeshRenderer* found = object().getComponent<eng::MeshRenderer>();
        renderer_ = found ? found : object().addComponent<eng::MeshRenderer>();
        if (const eng::Shader* shader = eng::Shader::find(eng::Shader::kParticleAlphaBlended))
            renderer_->setMaterial(*shader);
        else
            eng::Log::write("GByFrameAnimation: no built-in particle shader");
    }
    return *renderer_;
}

eng::Texture* GByFrameAnimation::frameAt(int index) const {
    if (index < 0 || index >= int(animationSequence.size())) return nullptr;
    return animationSequence[size_t(index)].get();
}

eng::Vec2 GByFrameAnimation::frameSize(int index, const eng::Texture& frame) const {
    // A size list shorter than the sequence is allowed: the remaining frames use their texture's
    // own size.
    if (customSize && index < int(animationSize.size())) return animationSize[size_t(index)];
    return {float(frame.width()), float(frame.height())};
}

void GByFrameAnimation::updateMesh(int index) {
    eng::Texture* frame = frameAt(index);
    // An index outside the sequence or an unset frame gives a 0 by 0 quad without a texture.
    const eng::Vec2 size = frame ? frameSize(index, *frame) : eng::Vec2(0, 0);
    render().material().mainTexture = frame;

    eng::Mesh* mesh = eng::Mesh::create(engine());
    GQuadMesh::build(*mesh, int(animationAdjust), size.x, size.y, animationColor);
    // Only a mesh built here goes: a copied object may still share the original's.
    if (mesh_) engine().destroyAsset(mesh_.get());
    mesh_ = mesh;
    filter().setMesh(mesh);
}

void GByFrameAnimation::play(int times) {
    playTimes = times;
    playTimesCount = 0;
    playTimeCount = 0;
    callPlay = true;
    animePlaying = true;
    playIndex = firstFrame();
    updateMesh(playIndex);
}

void GByFrameAnimation::stop() {
    playAutomatic = false;
    callPlay = false;
    animePlaying = false;
    playTimesCount = 0;
    playTimeCount = 0;
    playIndex = firstFrame();
    updateMesh(playIndex);
}

void GByFrameAnimation::update() {
    // A rate of 0 holds the current frame and keeps the step functions from dividing by zero.
    if (!(playAutomatic || callPlay) || animetionFPS == 0) return;
    animePlaying = true;
    playTimeCount += eng::Time::deltaTime();
    if (animetionFPS > 0)
        stepForward();
    else
        stepBackward();
}

void GByFrameAnimation::stepForward() {
    if (playTimeCount < 1 / animetionFPS) return;
    // Surplus time is dropped, so a long update still moves one frame at most.
    playTimeCount = 0;
    ++playIndex;
    if (playIndex <= lastFrame()) {
        updateMesh(playIndex);
        return;
    }
    // Already the start of the next pass, even when wrap() finishes with another frame on show.
    playIndex = 0;
    wrap(0, lastFrame(), 0);
}

void GByFrameAnimation::stepBackward() {
    // The minus sign cancels the negative rate, so the interval does not come out negative.
    if (playTimeCount < -1 / animetionFPS) return;
    playTimeCount = 0;
    --playIndex;
    if (playIndex >= 0) {
        updateMesh(playIndex);
        return;
    }
    playIndex = lastFrame();
    wrap(lastFrame(), 0, lastFrame());
}

void GByFrameAnimation::wrap(int frame, int clampFrame, int repeatFrame) {
    ++playTimesCount;
    // With playTimes 2, the first wrap carries on and the second finishes; zero or less repeats
    // without end.
    if (playTimes <= 0 || playTimesCount < playTimes) {
        updateMesh(frame);
        return;
    }
    // Cleared before finish() sends its message, so a play() made by the listener stays in force.
    callPlay = false;
    animePlaying = false;
    // Going forward, Clamp leaves lastFrame() on show and the other choice returns to frame 0;
    // going backward it is the reverse.
    finish(playMode == PlayMode::Clamp ? clampFrame : repeatFrame);
}

void GByFrameAnimation::finish(int frame) {
    // The final frame is in place before the listener hears of the end.
    updateMesh(frame);
    if (animationListener) animationListener->sendMessage(animationCallback);
}
