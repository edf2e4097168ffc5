/*
 * Turns the baked records into compressed bytes and back, and looks up the light between stored
 * probes. A record's own `fields` drives both directions: `pack` runs it with a Writer and
 * `unpack` with a Reader, so the two agree on order without a separate description of the format.
 * Values go as they lie in memory, so a change to a field, its type or its place makes files baked
 * earlier unreadable.
 */
#include "platform/render/scenery/baked_scenery.h"

#include <cstring>
#include <stdexcept>

#include <zstd.h>

#include "platform/base/text.h"
#include "platform/data/assets.h"

namespace ashfall {
namespace {

// Vectors and strings can be resized, so they go with a count before them; a `std::array` cannot,
// and goes as plain bytes.
template <class T>
concept List = requires(T list) {
    list.resize(0);
};

class Writer {
public:
    template <class... Fields>
    void operator()(const Fields&... fields) {
        (put(fields), ...);
    }

    void count(const List auto& list) { put(static_cast<std::uint32_t>(list.size())); }

    std::string bytes;

private:
    template <class T>
    void put(const T& field) {
        if constexpr (List<T>) {
            count(field);
            // Elements are copied raw, so a list whose elements own memory must go through `count`
            // and then element by element, as `weathers` does.
            bytes.append(reinterpret_cast<const char*>(field.data()), field.size() * sizeof(field[0]));
        } else {
            static_assert(std::is_trivially_destructible_v<T>);
            bytes.append(reinterpret_cast<const char*>(&field), sizeof(field));
        }
    }

    /// Light changes slowly, so the steps from pixel to pixel pack far better than the pixels.
    void put(const Image& image) {
        std::vector<std::uint8_t> steps = image.pixels;
        // Steps wrap at 256: 250 followed by 4 is stored as 10, and 250 + 10 comes back as 4. The
        // first pixel stays whole.
        for (std::size_t i = image.channels; i < steps.size(); ++i)
            steps[i] -= image.pixels[i - image.channels];
        (*this)(image.width, image.height, image.channels, steps);
    }
};

class Reader {
public:
    explicit Reader(std::string_view bytes) : rest_(bytes) {}

    template <class... Fields>
    void operator()(Fields&... fields) {
        (take(fields), ...);
    }

    void count(List auto& list) {
        std::uint32_t size = 0;
        take(size);
        // Every element takes at least one byte, so a count above the bytes left is refused before
        // any memory is claimed for it.
        require(size);
        list.resize(size);
    }

private:
    template <class T>
    void take(T& field) {
        if constexpr (List<T>) {
            count(field);
            if (!field.empty()) copy(field.data(), field.size() * sizeof(field[0]));
        } else {
            copy(&field, sizeof(field));
        }
    }

    void take(Image& image) {
        (*this)(image.width, image.height, image.channels, image.pixels);
        // Must run forwards, since each pixel is added to the one before it, already restored.
        for (std::size_t i = image.channels; i < image.pixels.size(); ++i)
            image.pixels[i] += image.pixels[i - image.channels];
    }

    void require(std::size_t size) const {
        if (size > rest_.size()) throw std::runtime_error("baked scenery ends too soon");
    }

    void copy(void* to, std::size_t size) {
        require(size);
        std::memcpy(to, rest_.data(), size);
        rest_.remove_prefix(size);
    }

    std::string_view rest_;
};

// Undoes the square root taken in `store`: a byte of 255 gives a root of 2 and so a light of 4.
Vec3 stored_light(const std::uint8_t* bytes) {
    const Vec3 root = Vec3(bytes[0], bytes[1], bytes[2]) * (brightest_light / 255);
    return root * root;
}

}  // namespace

ProbeGrid::Stored ProbeGrid::store(const Probe& probe) {
    const ColorBytes sky = to_bytes({sqrt(probe.sky) / brightest_light, probe.sun});
    const ColorBytes lamps = to_bytes({sqrt(probe.lamps) / brightest_light, 0});
    return {sky.r, sky.g, sky.b, lamps.r, lamps.g, lamps.b, sky.a};
}

Probe ProbeGrid::at(Vec3 place) const {
    // Staying just under 1 keeps the upper neighbour inside the grid: with 5 points on an axis,
    // the far edge gives 3.9996, which blends points 3 and 4.
    const Vec3 cell = clamp((place - box.min) / box.size(), 0.0f, 0.9999f) * Vec3(counts - 1);
    Probe sum{.sun = 0};
    for (int corner = 0; corner < 8; ++corner) {
        const glm::ivec3 point = glm::ivec3(cell) + glm::ivec3(corner & 1, corner >> 1 & 1, corner >> 2);
        const Vec3 nearness = 1.0f - abs(Vec3(point) - cell);
        // The eight weights add up to 1.
        const float weight = nearness.x * nearness.y * nearness.z;
        const Stored& stored = probes.at((point.y * counts.z + point.z) * counts.x + point.x);
        sum.sky += weight * stored_light(&stored[0]);
        sum.lamps += weight * stored_light(&stored[3]);
        sum.sun += weight * static_cast<float>(stored[6]) / 255;
    }
    return sum;
}

template <class Record>
std::string pack(Record& record) {
    Writer writer;
    record.fields(writer);
    const std::unique_ptr<ZSTD_CCtx, decltype(&ZSTD_freeCCtx)> packer(ZSTD_createCCtx(), &ZSTD_freeCCtx);
    ZSTD_CCtx_setParameter(packer.get(), ZSTD_c_compressionLevel, 19);
    // With a checksum, whatever unpacks is what the build wrote, and its indices can be trusted.
    ZSTD_CCtx_setParameter(packer.get(), ZSTD_c_checksumFlag, 1);
    // Room for the worst case, cut down afterwards to what was written.
    std::string packed(ZSTD_compressBound(writer.bytes.size()), '\0');
    packed.resize(
        ZSTD_compress2(packer.get(), packed.data(), packed.size(), writer.bytes.data(), writer.bytes.size()));
    return packed;
}

template <class Record>
Record unpack(std::string_view file) {
    const auto packed = read_asset(format("scenery/{}", file));
    if (!packed) throw std::runtime_error(format("scenery/{} has not been baked", file));
    constexpr unsigned long long largest = 1ull << 28;
    const unsigned long long size = ZSTD_getFrameContentSize(packed->data(), packed->size());
    // An unknown or unreadable size is reported as a huge number, which leaves the buffer empty
    // here and ends in the throw below.
    std::string bytes(size < largest ? size : 0, '\0');
    if (ZSTD_decompress(bytes.data(), bytes.size(), packed->data(), packed->size()) != size) {
        throw std::runtime_error(format("scenery/{} is damaged", file));
    }
    Record record;
    Reader reader(bytes);
    record.fields(reader);
    return record;
}

// The templates are defined only in this file, so a new kind of record needs its own pair of lines
// here.
template std::string pack(BakedSolids&);
template std::string pack(BakedFaces&);
template std::string pack(BakedLight&);
template BakedSolids unpack(std::string_view);
template BakedFaces unpack(std::string_view);
template BakedLight unpack(std::string_view);

}  // namespace ashfall
