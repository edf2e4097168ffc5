#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace ashfall {

/// A baked sound, unpacked.
struct SoundSamples {
    int channels = 0;
    int rate = 0;
    std::vector<std::int16_t> samples;  ///< The channels take turns.
};

// A file that cannot be read has no length and no samples.
float sound_file_seconds(const std::filesystem::path& path);
SoundSamples read_sound_file(const std::filesystem::path& path);

}  // namespace ashfall
