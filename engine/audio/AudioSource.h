// A sound player on an object: one clip, a volume and a loop flag. Playback is measured on the
// engine's real-time clock, so a non-looping clip stops playing once its length has run, whatever
// the time scale; a null clip plays nothing. Disabling or destroying the source stops it.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace eng {

class AudioSource : public Component {
    ENG_COMPONENT(AudioSource, Component)
public:
    AudioClip* clip() const { return clip_.get(); }
    // A new clip stops what is playing.
    void setClip(AudioClip* clip);
    float volume() const { return volume_; }
    // Clamped to [0, 1]; reaches a sound already playing at once.
    void setVolume(float volume);
    bool loop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }
    bool playOnAwake = false;

    void play();
    void stop();
    bool isPlaying() const;
    // Seconds into the clip; 0 when not playing.
    float time() const;

    void visitFields(FieldVisitor& v) override;

protected:
    void awake() override;
    void onDisable() override;

private:
    double now() const;
    double elapsed() const { return now() - startedAt_; }

    Ref<AudioClip> clip_;
    float volume_ = 1;
    bool loop_ = false;
    bool playing_ = false;
    double startedAt_ = 0;
};

} // namespace eng
