/*
 * Plays one clip at a time by writing keyed values straight into the target objects. play picks
 * the clip and applies its first pose at once; update then advances the time and samples again
 * until the clip ends or wraps. playing_ is an index into clips, with -1 for nothing playing, and
 * stopping leaves the targets as they were last sampled.
 */
#include "engine/render/ClipAnimation.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/render/Fadable.h"
#include "engine/scene/FieldVisitor.h"

#include <algorithm>
#include <cmath>

namespace eng {

void ClipAnimation::Key::visitFields(FieldVisitor& v) {
    v("time", time);
    v("value", value);
}

void ClipAnimation::Track::visitFields(FieldVisitor& v) {
    v("target", target);
    v("property", property);
    v("keys", keys);
}

void ClipAnimation::Clip::visitFields(FieldVisitor& v) {
    v("name", name);
    v("length", length);
    v("speed", speed);
    v("tracks", tracks);
}

void ClipAnimation::visitFields(FieldVisitor& v) {
    Super::visitFields(v);
    v("clips", clips);
    v("wrapMode", wrapMode);
}

// When names repeat, the first clip wins.
int ClipAnimation::indexOf(std::string_view name) const {
    for (size_t i = 0; i < clips.size(); ++i)
        if (clips[i].name == name) return static_cast<int>(i);
    return -1;
}

// The asked text completes the log message. The result points into clips, so it is valid only
// until that list is changed.
const ClipAnimation::Clip* ClipAnimation::find(std::string_view name, const char* asked) const {
    const int i = indexOf(name);
    if (i >= 0) return &clips[i];
    Log::write("ClipAnimation on " + object().name() + ": no clip named " + std::string(name) + " to " +
               asked);
    return nullptr;
}

void ClipAnimation::play(std::string_view name) {
    const Clip* clip = find(name, "play");
    if (!clip) return;
    // Reported once here because sample skips such tracks silently on every frame.
    for (const Track& track : clip->tracks)
        if (track.target && !inReach(track.target.get()))
            Log::write("ClipAnimation on " + object().name() + ": clip " + clip->name + " keys " +
                       track.target->name() + ", which is not at or below it; that track is skipped");
    playing_ = indexOf(name);
    time_ = 0;
    // Lets update recognise the frame in which play was called and leave the first pose at time 0
    // until the next one.
    playedFrame_ = Time::frameCount();
    sample(*clip, 0);
}

void ClipAnimation::stop() { playing_ = -1; }

bool ClipAnimation::isPlaying(std::string_view name) const {
    return playing_ >= 0 && clips[playing_].name == name;
}

std::string ClipAnimation::playingClip() const {
    return playing_ >= 0 ? clips[playing_].name : std::string();
}

float ClipAnimation::length(std::string_view name) const {
    const Clip* clip = find(name, "measure");
    return clip ? clip->length : 0;
}

float ClipAnimation::speed(std::string_view name) const {
    const Clip* clip = find(name, "read the speed of");
    return clip ? clip->speed : 0;
}

void ClipAnimation::setSpeed(std::string_view name, float speed) {
    const int i = indexOf(name);
    if (i < 0) {
        // Called only for its log message, as the name is already known to be absent.
        find(name, "set the speed of");
        return;
    }
    clips[i].speed = speed > 0 ? speed : 0;
}

void ClipAnimation::update() {
    // A clip list changed by scene code while playing may no longer hold the playing index.
    if (playing_ < 0 || static_cast<size_t>(playing_) >= clips.size()) {
        playing_ = -1;
        return;
    }
    if (playedFrame_ == Time::frameCount()) return;
    const Clip& clip = clips[playing_];
    time_ += Time::deltaTime() * std::max(clip.speed, 0.0f);
    const float length = std::max(clip.length, 0.0f);
    if (time_ < length) {
        sample(clip, time_);
    } else if (wrapMode == WrapMode::Loop && length > 0) {
        // With length 2, a time of 2.3 continues at 0.3, so the overshoot is not lost.
        time_ = std::fmod(time_, length);
        sample(clip, time_);
    } else {
        time_ = length;
        // Samples exactly at the end, so the final pose is applied even when a frame steps past
        // it. A looping clip of length 0 also ends here, which keeps fmod from dividing by zero.
        sample(clip, length);
        playing_ = -1;
    }
}

bool ClipAnimation::inReach(const Object* target) const {
    return target == &object() || target->isChildOf(&object());
}

void ClipAnimation::sample(const Clip& clip, float t) const {
    for (const Track& track : clip.tracks)
        if (!track.keys.empty() && track.target && inReach(track.target.get())) sample(track, t);
}

namespace {

// The keyed value at t: the nearest key outside the keys' span, linear between two keys, or the
// key at or before t when stepped.
Vec3 valueAt(const std::vector<ClipAnimation::Key>& keys, float t, bool stepped) {
    // Needs at least one key, which the caller checks, and keys in ascending time. These two early
    // returns also guarantee that the search below finds a key with another before it.
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    const auto next = std::upper_bound(keys.begin(), keys.end(), t,
                                       [](float at, const ClipAnimation::Key& k) { return at < k.time; });
    const auto& b = *next;
    const auto& a = *(next - 1);
    // The time comparison prevents a division by zero in the next step.
    if (stepped || b.time <= a.time) return a.value;
    // Between value 0 at time 1 and value 10 at time 3, t = 1.5 gives f = 0.25 and a result of
    // 2.5.
    const float f = (t - a.time) / (b.time - a.time);
    return a.value + (b.value - a.value) * f;
}

} // namespace

void ClipAnimation::sample(const Track& track, float t) const {
    Object& target = *track.target;
    using P = Track::Property;
    // Active is stepped because any non-zero x means on: blending from 0 to 1 would switch the
    // target on just after the first key.
    const Vec3 v = valueAt(track.keys, t, track.property == P::Active);
    switch (track.property) {
    case P::Active:
        target.setActive(v.x != 0);
        break;
    case P::LocalPosition:
        target.transform().setLocalPosition(v);
        break;
    case P::LocalScale:
        target.transform().setLocalScale(v);
        break;
    case P::Alpha:
        // Fades every live component of the target that implements Fadable; its child objects are
        // not visited.
        for (const auto& c : target.components())
            if (auto* f = dynamic_cast<Fadable*>(c.get()); f && !c->destroyed()) f->setAlpha(v.x);
        break;
    }
}

} // namespace eng
