/*
 * Turns paths, words and gestures into touch, key and typing events, and plays the frames in which
 * the game takes them in. The lookups send each candidate object through `reach`, and the first
 * that passes gives the spot to touch. Gestures then drive a `Fingertip` from such a spot.
 * Pressing and lifting play a frame of their own but moving does not, so a gesture calls
 * `play_frame` after its moves. Destroying a `Fingertip` does not lift it: each one needs its
 * `lift`.
 */
#include "drive/hands.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "drive/eyes.h"
#include "platform/base/process_state.h"
#include "platform/base/text.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/picking.h"
#include "platform/ui/text.h"
#include "platform/ui/touch_area.h"

namespace ashfall {
namespace {

constexpr float drag_pixels_per_frame = 20;
/// A drag rests until it is slower, over its whole length, than this share of the screen a second.
constexpr float settled_screens_per_second = 0.3f;
constexpr int swipe_frames = 5;
constexpr float swipe_screen_share = 0.3f;

float screen_height() {
    return static_cast<float>(host().screen_size().height);
}

/// The place to touch, or why there is none.
std::variant<Vec2, std::string> reach(Object& object) {
    // An area on or below the object is touched by its own rectangle. With one only further up, as
    // for a caption inside a button, the spot is on the object itself, and the pick must still
    // give that outer area.
    Ref<TouchArea> area = object.component_in_children<TouchArea>();
    const bool is_own = static_cast<bool>(area);
    if (!is_own) area = object.component_in_parents<TouchArea>();
    const Ref<Widget> widget = object.component<Widget>();
    const std::optional<Vec2> spot = is_own ? screen_point(area->object(), area->rect())
                                            : screen_point(object, widget ? widget->rect() : Rect());
    if (!spot) return "is not on the screen";
    if (area && !area->is_live()) return "is switched off";

    const Ref<TouchArea> picked = pick(*spot).area;
    if (picked == area) return *spot;
    return picked ? "is covered by " + picked->object().path() : "cannot be touched";
}

// When no candidate can be reached, the error gives the reason of the last one tried.
Vec2 first_spot(const std::vector<Ref<Object>>& candidates, std::string_view name) {
    std::string problem = "is not shown";
    for (const Ref<Object>& candidate : candidates) {
        const auto outcome = reach(*candidate);
        if (const Vec2* spot = std::get_if<Vec2>(&outcome)) return *spot;
        problem = std::get<std::string>(outcome);
    }
    throw std::runtime_error(format("{} {}", name, problem));
}

// 50 pixels at 20 a frame take 3 frames. No distance still takes 1, because `drag` and `pinch`
// divide by the result.
int frames_to_cover(float pixels) {
    return std::max(ceil_to_int(std::abs(pixels) / drag_pixels_per_frame), 1);
}

}  // namespace

void play_frame() {
    const double seconds = 1.0 / frame_rate();
    engine().is_in_background() ? host().time_passed(seconds) : engine().step(seconds);
}

Vec2 spot_of(std::string_view path) {
    return first_spot(shown_objects(path), path);
}

Vec2 spot_of_text(std::string_view words) {
    std::vector<Ref<Object>> objects;
    for (const Ref<Text>& text : texts_saying(words)) objects.emplace_back(text->object());
    // A button's caption is meant, sooner than the same words on a panel.
    std::stable_partition(objects.begin(), objects.end(), [](const Ref<Object>& object) {
        return bool(object->component_in_parents<Button>());
    });
    return first_spot(objects, format("\"{}\"", words));
}

bool can_tap(std::string_view path) {
    const auto is_reached = [](const Ref<Object>& object) {
        return std::holds_alternative<Vec2>(reach(*object));
    };
    return std::ranges::any_of(shown_objects(path), is_reached);
}

bool tap_if_possible(std::string_view path) {
    const bool possible = can_tap(path);
    if (possible) tap(path);
    return possible;
}

Vec2 screen_center() {
    return Vec2(host().screen_size().width, host().screen_size().height) / 2.0f;
}

Fingertip::Fingertip(Vec2 position) : position_(position) {
    struct Fingers {
        int used = 0;
    };
    // The count never goes down, so a new finger cannot take the index of one that is still on the
    // screen.
    index_ = process_wide<Fingers>().used++;
    input().report(TouchEvent{TouchEvent::Kind::down, index_, position_});
    play_frame();
}

void Fingertip::move_by(Vec2 pixels) {
    position_ += pixels;
    input().report(TouchEvent{TouchEvent::Kind::move, index_, position_});
}

void Fingertip::lift() {
    input().report(TouchEvent{TouchEvent::Kind::up, index_, position_});
    play_frame();
}

void tap_at(Vec2 position) {
    Fingertip finger(position);
    play_frame();
    finger.lift();
}

void drag(Vec2 from, Vec2 pixels) {
    const int moving = frames_to_cover(length(pixels));
    const float seconds = length(pixels) / screen_height() / settled_screens_per_second;
    // On a screen 600 high at 60 frames a second, 300 pixels take 15 moving frames, but 300 / 600
    // / 0.3 seconds make 100 frames, so the finger rests for 85. The `moving + 1` keeps one
    // resting frame in a short drag.
    const int all = std::max(moving + 1, ceil_to_int(seconds * static_cast<float>(frame_rate())));
    Fingertip finger(from);
    for (int frame = 0; frame < all; ++frame) {
        if (frame < moving) finger.move_by(pixels / static_cast<float>(moving));
        play_frame();
    }
    finger.lift();
}

void swipe(Vec2 from, Vec2 direction) {
    Fingertip finger(from);
    for (int frame = 0; frame < swipe_frames; ++frame) {
        // Five steps of 6% of the height make 30% for a direction of length 1; a longer one goes
        // further.
        finger.move_by(direction * (screen_height() * swipe_screen_share / swipe_frames));
        play_frame();
    }
    finger.lift();
}

void pinch(float pixels) {
    // Closing by 200 pixels on a screen 600 high starts each finger 60 + 100 from the centre and
    // ends it at 60, so the two never cross.
    const Vec2 half_gap(screen_height() / 10 + std::max(-pixels, 0.0f) / 2, 0);
    Fingertip left(screen_center() - half_gap);
    Fingertip right(screen_center() + half_gap);
    const int frames = frames_to_cover(pixels);
    const Vec2 stride(pixels / 2 / static_cast<float>(frames), 0);
    for (int frame = 0; frame < frames; ++frame) {
        left.move_by(-stride);
        right.move_by(stride);
        play_frame();
    }
    left.lift();
    right.lift();
}

void hit_key(Key key) {
    for (const bool down : {true, false}) {
        input().report(KeyEvent{key, down});
        play_frame();
    }
}

void type_text(std::string_view text) {
    input().report(TypingEvent{std::string(text)});
    play_frame();
}

}  // namespace ashfall
