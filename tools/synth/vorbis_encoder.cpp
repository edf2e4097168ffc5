/*
 * Encodes a wave as Ogg Vorbis in memory. Samples go in by chunks, the codec turns them into
 * blocks and then packets, and the packets gather in the Ogg stream until pages are taken from it.
 * Header pages are written on construction, audio pages only in finish(), which ends the stream
 * and so has to be called once, last.
 */
#include "synth/vorbis_encoder.h"

#include <algorithm>
#include <stdexcept>

#include <vorbis/vorbisenc.h>

namespace ashfall::synth {
namespace {

constexpr float quality = 0.3f;
constexpr std::size_t frames_per_chunk = 4096;

/// Owns the codec's state while one wave passes through it.
class Encoder {
public:
    explicit Encoder(std::size_t channels) {
        vorbis_info_init(&info_);
        if (vorbis_encode_init_vbr(&info_, static_cast<long>(channels), static_cast<long>(sample_rate),
                                   quality) != 0) {
            // The destructor doesn't run when a constructor throws, so the one thing set up so far
            // is cleared here.
            vorbis_info_clear(&info_);
            throw std::runtime_error("the Vorbis encoder refuses its settings");
        }
        vorbis_analysis_init(&analysis_, &info_);
        vorbis_block_init(&analysis_, &block_);
        ogg_stream_init(&stream_, 1);
        write_headers();
    }
    // The codec's structs hold raw pointers, which a copy would free a second time.
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;
    ~Encoder() {
        // Undone in the reverse order of setup, because the analysis state still points to
        // `info_`.
        ogg_stream_clear(&stream_);
        vorbis_block_clear(&block_);
        vorbis_dsp_clear(&analysis_);
        vorbis_info_clear(&info_);
    }

    void write(const Wave& wave, std::size_t first, std::size_t count) {
        // The codec lends its own buffers, one for each channel, and learns from
        // vorbis_analysis_wrote() how much of them was filled. `count` has to be above 0, since 0
        // means the end of the stream.
        float** buffers = vorbis_analysis_buffer(&analysis_, static_cast<int>(count));
        for (std::size_t side = 0; side < wave.channels.size(); ++side) {
            std::copy_n(&wave.channels[side][first], count, buffers[side]);
        }
        vorbis_analysis_wrote(&analysis_, static_cast<int>(count));
        encode_blocks();
    }

    std::string finish() {
        // Marks the end, so that the codec releases the blocks it was holding back.
        vorbis_analysis_wrote(&analysis_, 0);
        encode_blocks();
        write_pages();
        return bytes_;
    }

private:
    void write_headers() {
        vorbis_comment comment{};
        ogg_packet identity{};
        ogg_packet comments{};
        ogg_packet codebooks{};
        vorbis_analysis_headerout(&analysis_, &comment, &identity, &comments, &codebooks);
        for (ogg_packet* packet : {&identity, &comments, &codebooks}) ogg_stream_packetin(&stream_, packet);
        // Flushed at once because Vorbis audio has to begin on a new page after the headers.
        write_pages();
    }

    void encode_blocks() {
        while (vorbis_analysis_blockout(&analysis_, &block_) == 1) {
            // No packet is asked for here: it comes out of the bitrate manager below.
            vorbis_analysis(&block_, nullptr);
            vorbis_bitrate_addblock(&block_);
            for (ogg_packet packet{}; vorbis_bitrate_flushpacket(&analysis_, &packet) == 1;) {
                ogg_stream_packetin(&stream_, &packet);
            }
        }
    }

    void write_pages() {
        // Flushing also hands out a last page that isn't full.
        for (ogg_page page{}; ogg_stream_flush(&stream_, &page) != 0;) {
            bytes_.append(page.header, page.header + page.header_len);
            bytes_.append(page.body, page.body + page.body_len);
        }
    }

    vorbis_info info_{};
    vorbis_dsp_state analysis_{};
    vorbis_block block_{};
    ogg_stream_state stream_{};
    std::string bytes_;
};

}  // namespace

std::string encode_vorbis(const Wave& wave) {
    Encoder encoder(wave.channels.size());
    for (std::size_t first = 0; first < wave.frames(); first += frames_per_chunk) {
        // 10000 frames go in as 4096, 4096 and 1808.
        encoder.write(wave, first, std::min(frames_per_chunk, wave.frames() - first));
    }
    return encoder.finish();
}

}  // namespace ashfall::synth
