// Clips by path, from the manifest assets/sound-manifest.json:
//   { "Sound/button1": { "length": 0.4, "file": "Sound/button1.wav" }, "Sound/space1": 2.0 }
// Each engine reads the manifest once and makes each clip once; a path the manifest does not list
// gives null.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"

#include <map>
#include <string>
#include <string_view>

namespace eng {

class Engine;

class SoundBank {
public:
    static constexpr std::string_view kManifest = "sound-manifest";

    // The clip at a path in the current engine, or null.
    static AudioClip* load(std::string_view path);
    static AudioClip* load(Engine& engine, std::string_view path);

private:
    struct Entry {
        float length = 0;
        std::string file;
    };
    void readManifest(Engine& engine);
    AudioClip* clip(Engine& engine, std::string_view path);

    bool read_ = false;
    std::map<std::string, Entry, std::less<>> entries_;
    std::map<std::string, Ref<AudioClip>, std::less<>> clips_;
};

} // namespace eng
