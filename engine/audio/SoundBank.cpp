/*
 * Turns a path into a clip in two stages: the first request parses the manifest into entries, and
 * a clip is made from its entry when first asked for. Both tables live in the engine's service, so
 * later requests for a path share one clip while it exists.
 */
#include "engine/audio/SoundBank.h"

#include "engine/core/Engine.h"
#include "engine/json/Json.h"
#include "engine/scene/Resources.h"

#include <cmath>

namespace eng {

AudioClip* SoundBank::load(std::string_view path) { return load(Engine::current(), path); }

AudioClip* SoundBank::load(Engine& engine, std::string_view path) {
    return engine.service<SoundBank>().clip(engine, path);
}

void SoundBank::readManifest(Engine& engine) {
    // Set before loading, so a missing or malformed manifest is logged once and not read again;
    // every path then gives null.
    read_ = true;
    const auto text = engine.resources().loadText(kManifest);
    if (!text) {
        Log::write("SoundBank: no sound manifest in the assets");
        return;
    }
    const Json::Parsed parsed = Json::parse(*text);
    if (parsed.outcome != Json::Parsed::Outcome::Object) {
        Log::write("SoundBank: the sound manifest is not a JSON object");
        return;
    }
    for (const auto& [key, value] : parsed.value.members()) {
        Entry e;
        // An entry is a bare number, such as 2.0, or an object with a numeric length and an
        // optional file. A bad entry is skipped and the rest still load.
        if (value.isNumber()) {
            e.length = value.asFloat();
        } else if (const Json* len = value.find("length"); len && len->isNumber()) {
            e.length = len->asFloat();
            if (const Json* file = value.find("file")) e.file = file->asString();
        } else {
            Log::write("SoundBank: clip " + key + " has no length");
            continue;
        }
        if (!std::isfinite(e.length) || e.length < 0) {
            Log::write("SoundBank: clip " + key + " has a bad length");
            continue;
        }
        entries_.emplace(key, std::move(e));
    }
}

AudioClip* SoundBank::clip(Engine& engine, std::string_view path) {
    if (!read_) readManifest(engine);
    // The kept reference reads null once its clip is destroyed; the code then falls through, makes
    // a new clip and replaces the reference.
    if (auto it = clips_.find(path); it != clips_.end())
        if (AudioClip* c = it->second.get()) return c;
    const auto entry = entries_.find(path);
    if (entry == entries_.end()) return nullptr;
    const std::string file = entry->second.file.empty() ? "" : engine.resources().resolve(entry->second.file);
    AudioClip* c = engine.createAsset<AudioClip>(std::string(path), entry->second.length, file);
    clips_.insert_or_assign(std::string(path), Ref<AudioClip>(c));
    return c;
}

} // namespace eng
