#pragma once

#include <string>

#include "platform/data/value.h"

namespace ashfall {

/// A field that names a baked sound: "weapon/rifle" is the sound `rifle` of assets/sounds/weapon.sound.
struct SoundClip {
    std::string name;

    explicit operator bool() const { return !name.empty(); }
    friend bool operator==(const SoundClip&, const SoundClip&) = default;

    std::string asset_path() const { return "sounds/" + name + ".ogg"; }
    /// In seconds; 0 for no clip.
    float length() const;
};

void read_value(const Value& value, SoundClip& clip);

}  // namespace ashfall
