// The legacy clip player: named clips, each a length in seconds and keyed tracks on objects at or
// below its own (active flag, local position, local scale, alpha of a widget or any Fadable). A
// playing clip advances by the frame time x its speed and sets what its tracks key at that time:
// between two keys a value is interpolated linearly, the active flag takes the key at or before the
// time, and before the first key or after the last the nearest key holds. Playing a clip starts it
// from its beginning, sets its first keys at once and stops every other clip. The wrap mode is the
// component's: Once ends a clip on its last keys, after which it no longer plays; Loop starts it
// over. Nothing of it is drawn: the desktop shows whatever the tracks set.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Object;

class ClipAnimation : public Component {
    ENG_COMPONENT(ClipAnimation, Component)
public:
    enum class WrapMode { Once, Loop };

    struct Key {
        float time = 0; // seconds into the clip
        Vec3 value;     // position or scale; x alone for alpha and for the active flag (non-zero: on)
        void visitFields(FieldVisitor& v);
    };
    struct Track {
        enum class Property { Active, LocalPosition, LocalScale, Alpha };
        Ref<Object> target;
        Property property = Property::LocalPosition;
        std::vector<Key> keys; // in rising time
        void visitFields(FieldVisitor& v);
    };
    struct Clip {
        std::string name;
        float length = 0; // seconds
        float speed = 1;  // 0 holds the first keys, 1 plays
        std::vector<Track> tracks;
        void visitFields(FieldVisitor& v);
    };

    // Set in the scene or the template.
    std::vector<Clip> clips;
    WrapMode wrapMode = WrapMode::Once;

    // Plays the named clip from its beginning and stops the others; an unknown name logs a line and
    // changes nothing.
    void play(std::string_view name);
    // Stops whatever plays; the objects keep what the tracks last set.
    void stop();
    bool isPlaying() const { return playing_ >= 0; }
    bool isPlaying(std::string_view name) const;
    // The playing clip's name; "" when none plays.
    std::string playingClip() const;
    // Seconds into the playing clip (0 when none plays).
    float time() const { return playing_ >= 0 ? time_ : 0; }

    // Of a clip by name: its length in seconds and its speed (0, with a log line, for an unknown
    // name); a negative speed is taken as 0.
    float length(std::string_view name) const;
    float speed(std::string_view name) const;
    void setSpeed(std::string_view name, float speed);

    void visitFields(FieldVisitor& v) override;

protected:
    void update() override;

private:
    int indexOf(std::string_view name) const;
    const Clip* find(std::string_view name, const char* asked) const;
    void sample(const Clip& clip, float t) const;
    void sample(const Track& track, float t) const;
    bool inReach(const Object* target) const;

    int playing_ = -1;
    float time_ = 0;
    long long playedFrame_ = -1; // a play begun in this frame's updates counts from the next frame
};

} // namespace eng
