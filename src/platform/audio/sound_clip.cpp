/*
 * Lengths come from the mixer, which remembers them by name, and a named clip without its sound
 * file is refused on reading.
 */
#include "platform/audio/sound_clip.h"

#include "platform/audio/mixer.h"
#include "platform/data/assets.h"

namespace ashfall {

float SoundClip::length() const {
    return *this ? mixer().length_of(*this) : 0;
}

void read_value(const Value& value, SoundClip& clip) {
    clip.name = value.text();
    if (clip && !asset_exists(clip.asset_path())) value.fail("is not a sound");
}

}  // namespace ashfall
