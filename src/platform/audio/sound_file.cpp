/*
 * Decodes Ogg Vorbis files through libvorbisfile, either to tell their length or to unpack them
 * into 16-bit samples. Each call opens the file anew in a VorbisFile, whose destructor closes it
 * on every way out, and a file that does not open gives 0 or an empty result.
 */
#include "platform/audio/sound_file.h"

#include <bit>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace ashfall {
namespace {

struct VorbisFile {
    explicit VorbisFile(const std::filesystem::path& path) : is_open(ov_fopen(path.c_str(), &file) == 0) {}
    VorbisFile(const VorbisFile&) = delete;
    VorbisFile& operator=(const VorbisFile&) = delete;
    ~VorbisFile() {
        if (is_open) ov_clear(&file);
    }

    // Has to stay above is_open: members are initialised in this order, and the other way round
    // this zeroing would wipe what ov_fopen has filled in.
    OggVorbis_File file{};
    bool is_open;
};

}  // namespace

float sound_file_seconds(const std::filesystem::path& path) {
    VorbisFile vorbis(path);
    return vorbis.is_open ? static_cast<float>(ov_time_total(&vorbis.file, -1)) : 0;
}

SoundSamples read_sound_file(const std::filesystem::path& path) {
    VorbisFile vorbis(path);
    if (!vorbis.is_open) return {};
    const vorbis_info& info = *ov_info(&vorbis.file, -1);
    SoundSamples sound{info.channels, static_cast<int>(info.rate)};
    // ov_pcm_total counts per channel, so 44100 stereo frames need room for 88200 samples.
    sound.samples.reserve(static_cast<std::size_t>(ov_pcm_total(&vorbis.file, -1) * info.channels));

    constexpr int big_endian = std::endian::native == std::endian::big;
    constexpr int sample_bytes = sizeof(std::int16_t);
    constexpr int is_signed = 1;
    constexpr int chunk_samples = 4096;
    std::vector<std::int16_t> chunk(chunk_samples);
    while (true) {
        const long bytes =
            ov_read(&vorbis.file, reinterpret_cast<char*>(chunk.data()), chunk_samples * sample_bytes,
                    big_endian, sample_bytes, is_signed, nullptr);
        // Zero is the end and a negative result an error; both return what was decoded so far.
        if (bytes <= 0) return sound;
        sound.samples.insert(sound.samples.end(), chunk.begin(), chunk.begin() + bytes / sample_bytes);
    }
}

}  // namespace ashfall
