#pragma once

#include <string_view>

#include "platform/input/input_event.h"

// What a player can do to the running game. Everything goes down the same road as a host's events,
// and takes frames as it would for a person. The play driver and the tests share these.

namespace ashfall {

/// One frame at the game's own rate. In the background only the clock moves on.
void play_frame();

/// Where a finger must land to touch the shown object with this path, or the text with these words.
/// Throws when it is hidden, covered or switched off.
Vec2 spot_of(std::string_view path);
Vec2 spot_of_text(std::string_view words);
bool can_tap(std::string_view path);
Vec2 screen_center();

/// A finger on the screen, from its construction until `lift`. Any number can be down at once.
class Fingertip {
public:
    explicit Fingertip(Vec2 position);

    /// Takes effect in the next frame.
    void move_by(Vec2 pixels);
    void lift();

private:
    int index_;
    Vec2 position_;
};

void tap_at(Vec2 position);
inline void tap(std::string_view path) {
    tap_at(spot_of(path));
}
inline void tap_text(std::string_view words) {
    tap_at(spot_of_text(words));
}
/// Taps it when a finger can reach it; false otherwise.
bool tap_if_possible(std::string_view path);

/// Comes to rest before it lifts, so it is neither a swipe nor a fling.
void drag(Vec2 from, Vec2 pixels);
void swipe(Vec2 from, Vec2 direction);
/// Moves two fingers this many pixels further apart.
void pinch(float pixels);
void hit_key(Key key);
void type_text(std::string_view text);

}  // namespace ashfall
