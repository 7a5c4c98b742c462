// A sound as the game loads it by path ("Sound/button1"): its length in seconds and, when the
// manifest names one, the sound file that the desktop plays.
#pragma once

#include "engine/core/Asset.h"

#include <string>

namespace eng {

class AudioClip : public Asset {
public:
    AudioClip(std::string name, float length, std::string file)
        : name_(std::move(name)), length_(length), file_(std::move(file)) {}

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    // Full path of the sound file; empty when the manifest names none or it is missing.
    const std::string& file() const { return file_; }

private:
    std::string name_;
    float length_;
    std::string file_;
};

} // namespace eng
