// A particle system as the game sees it: a timing model, not a simulation. A play runs for duration +
// start lifetime of scaled frame time (the last particle emitted lives that long), or until stopped
// when it loops. Deactivating its object stops it; activating it plays it again when it plays on
// awake. It sits at its object's world position; the desktop draws it as one marker that fades over
// the play, headless nothing is drawn.
#pragma once

#include "engine/render/Renderer.h"

namespace eng {

class ParticleSystem : public Renderer {
    ENG_COMPONENT(ParticleSystem, Renderer)
public:
    // Set in the scene or the template.
    float duration = 5;      // seconds of emission
    float startLifetime = 5; // seconds each particle lives
    bool loop = true;
    bool playOnAwake = true;

    // Starts from the beginning, also while playing.
    void play();
    // Ends the play; nothing more is emitted or shown.
    void stop();
    // Removes every particle, which ends the play too: the system rests until played again.
    void clear();
    bool isPlaying() const { return playing_; }
    // Scaled seconds since the play began.
    float time() const { return static_cast<float>(elapsed_); }
    // The marker's opacity: 1 when a play begins, down to 0 at its end (each loop's round starts
    // again at 1); 0 while not playing.
    float markerAlpha() const;

    void visitFields(FieldVisitor& v) override;

protected:
    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    float playLength() const { return duration + startLifetime; }

    bool playing_ = false;
    double elapsed_ = 0;
    long long playedFrame_ = -1; // a play begun in this frame's updates counts from the next frame
};

} // namespace eng
