#pragma once

#include "ray_tracer.h"
#include "source.h"

namespace ashfall {

/// A linear amount of light for each weather.
struct Lights {
    Lights& operator+=(const Lights& other) {
        for (std::size_t i = 0; i < most_weathers; ++i) in[i] += other.in[i];
        return *this;
    }
    friend Lights operator+(Lights a, const Lights& b) { return a += b; }
    friend Lights operator*(Lights lights, float factor) {
        for (Vec3& light : lights.in) light *= factor;
        return lights;
    }

    std::array<Vec3, most_weathers> in;
};

/// A point on a surface. With no normal it is a point in the air, which takes light from all sides.
struct Spot {
    Vec3 position;
    Vec3 normal;
};

/// Works out how much light reaches a spot of the scenery.
class Lighting {
public:
    explicit Lighting(const ScenerySource& source);

    /// From the sun and the lamps.
    Lights direct(const Spot& spot) const;
    /// From the sky, and thrown back by what stands around. `twist` turns the fan of rays.
    Lights ambient(const Spot& spot, float twist) const;

    /// 0 in shadow; else how squarely the sun falls on the spot.
    float sun(const Spot& spot, std::size_t weather) const;
    Lights lamps(const Spot& spot) const;

private:
    Lights glow_of(const ModelData::Face& face) const;

    const ScenerySource& source_;
    std::vector<Vec3> to_suns_;
    Lights sky_;
    std::vector<Lights> face_glows_;
    RayTracer tracer_;
};

}  // namespace ashfall
