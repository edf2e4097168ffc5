#pragma once

#include <vector>

#include "platform/data/value.h"
#include "platform/math/vector.h"

namespace ashfall {

/// A value over time, through keys. Between them it flows smoothly, without ever overshooting one.
class Curve {
public:
    void add_key(float time, Vec3 value);
    /// Joins the last key to the first, so that the curve repeats after `length`.
    void close_loop(float length);
    void make_linear() { is_linear_ = true; }

    bool is_empty() const { return keys_.empty(); }
    /// Before the first key and after the last, their values hold.
    Vec3 at(float time) const;

private:
    struct Key {
        float time;
        Vec3 value;
    };

    Vec3 slope_after(std::size_t key) const;
    Vec3 tangent(std::size_t key) const;

    std::vector<Key> keys_;
    bool is_linear_ = false;
};

/// A curve of one number, as a list of times and values: "0,0;0.5,1.2;1,1". Two keys make a straight line.
void read_value(const Value& value, Curve& curve);

}  // namespace ashfall
