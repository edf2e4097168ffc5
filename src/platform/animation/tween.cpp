/*
 * Each public function here packs its work into a `RunningTween` and adds it to the `Tweens`
 * system, which advances the list once per `animate`. When the delay is over, `begin` reads what
 * it needs and returns a step, and that step is then called with the eased share of the way.
 * Stopping a tween just marks it as over; the entry is erased at the start of the next `animate`.
 * That lets callbacks stop and add tweens while the list is being walked.
 */
#include "platform/animation/tween.h"

#include <algorithm>
#include <list>

#include "platform/base/log.h"
#include "platform/scene/engine.h"

namespace ashfall {
namespace {

struct RunningTween {
    Ref<Object> object;
    std::string property;
    Tween tween;
    std::function<TweenStep()> begin;
    bool returns_home = false;  // A "from" tween, whose end is the property's resting value.
    // Empty until the delay is over, so it also tells whether the tween has begun.
    TweenStep step;
    // Counts from the start of the present round, with the delay included.
    float elapsed = 0;
    bool backwards = false;
    bool is_over = false;
};

class Tweens : public System {
public:
    void add(RunningTween running) { running_.push_back(std::move(running)); }

    // Marks and does not erase, since a callback may call this in the middle of `animate`. The
    // test also runs for tweens of the object that are over already, so one with side effects must
    // check that itself.
    template <class Test>
    void stop_if(const Object& object, Test test) {
        for (RunningTween& running : running_)
            running.is_over |= running.object.get() == &object && test(running);
    }

    /// Puts a property back to rest before another "from" tween takes its present value for that.
    void settle(const Object& object, std::string_view property) {
        stop_if(object, [&](RunningTween& running) {
            if (running.is_over || !running.returns_home || running.property != property) return false;
            // Builds the step from start to home and applies its end. If a scale that rests at 1
            // is at 0.4 on its way back, this sets it to 1, and the next tween records 1 as home.
            // It works during the delay too, as `begin` of such a tween carries both ends with it.
            running.begin()(1);
            return true;
        });
    }

    // Counts tweens that are still in their delay, and those on any ancestor, since moving or
    // scaling a parent carries the object along. Repeating tweens are left out because they do not
    // come to rest by themselves.
    bool settles(const Object& object) const {
        return std::ranges::any_of(running_, [&](const RunningTween& running) {
            if (running.is_over || !running.object || running.tween.repeat != Repeat::once) return false;
            if (running.property != "position" && running.property != "scale") return false;
            for (const Object* above = &object; above; above = above->parent().get()) {
                if (above == running.object.get()) return true;
            }
            return false;
        });
    }

    void animate() override {
        std::erase_if(running_,
                      [](const RunningTween& running) { return running.is_over || !running.object; });
        auto next = running_.begin();
        // The count is taken before the walk, so a tween added by a callback waits for the next
        // frame. Appending to a list leaves `next` and the reference valid, which a vector would
        // not.
        for (auto count = running_.size(); count > 0; --count) {
            RunningTween& running = *next++;
            // Checked again because a tween earlier in this walk may have stopped this one.
            if (!running.is_over && running.object->is_active())
                guarded("a tween", [&] { advance(running); });
        }
    }

private:
    void advance(RunningTween& running) {
        const Tween& tween = running.tween;
        running.elapsed += tween.in_real_time ? real_delta_time() : delta_time();
        if (running.elapsed < tween.delay) return;
        if (!running.step) take_over(running);

        // A time of 0 goes straight to the end and avoids a division by zero.
        const float share = tween.time > 0 ? clamp01((running.elapsed - tween.delay) / tween.time) : 1;
        // Set before the step and `on_complete` run, so that a `stop_tweens` call from either of
        // them is not overwritten.
        running.is_over = share >= 1 && tween.repeat == Repeat::once;
        // On the way back the share is turned round before easing, so the same curve is retraced:
        // a quarter of the way back applies `eased` at 0.75.
        running.step(eased(tween.ease, running.backwards ? 1 - share : share));
        if (share < 1) return;

        // Keeps the overshoot, so rounds do not drift: with a delay of 0.5 and a time of 1, an
        // elapsed 1.6 leaves 0.1 for the next round.
        running.elapsed -= tween.delay + tween.time;
        running.backwards = tween.repeat == Repeat::ping_pong && !running.backwards;
        // Runs at the end of every round, so a looping tween calls it again and again, and a
        // ping-pong one at both ends.
        if (tween.on_complete) tween.on_complete();
    }

    void take_over(RunningTween& running) {
        stop_if(*running.object, [&](const RunningTween& other) {
            // Only tweens that have begun are stopped. One still in its delay takes over later in
            // its turn, and the tween that is starting has no step yet, so it does not stop
            // itself.
            return other.step && !other.property.empty() && other.property == running.property;
        });
        running.step = running.begin();
    }

    std::list<RunningTween> running_;  // Callbacks add to it while it is walked.
};

Tweens& tweens() {
    return engine().system<Tweens>();
}

/// A vector property of an object.
struct Channel {
    const char* property;
    Vec3 (Object::*get)() const;
    void (Object::*set)(Vec3);

    TweenStep between(Object& object, Vec3 from, Vec3 to) const {
        // Holds a plain reference to the object. `animate` drops tweens whose object is gone
        // before it walks the list.
        return [&object, set = set, from, to](float share) { (object.*set)(glm::mix(from, to, share)); };
    }
};

constexpr Channel world_position{"position", &Object::position, &Object::set_position};
// Shares its name with the world position, so local and world moves take over from each other.
constexpr Channel local_position{"position", &Object::local_position, &Object::set_local_position};
constexpr Channel local_scale{"scale", &Object::local_scale, &Object::set_local_scale};

void tween_to(Object& object, Channel channel, Vec3 goal, Tween tween) {
    tween_property(object, channel.property, std::move(tween),
                   [=, &object] { return channel.between(object, (object.*channel.get)(), goal); });
}

void tween_from(Object& object, Channel channel, Vec3 start, Tween tween) {
    // Home is read before the jump, and both happen at the call, not after the delay. The last
    // `true` marks the entry for `settle`.
    const Vec3 home = (object.*channel.get)();
    (object.*channel.set)(start);
    tweens().add({object, channel.property, std::move(tween),
                  [=, &object] { return channel.between(object, start, home); }, true});
}

TweenStep turning(Object& object, Quat goal) {
    return [&object, start = object.rotation(), goal](float share) {
        object.set_rotation(glm::slerp(start, goal, share));
    };
}

}  // namespace

void read_value(const Value& value, Repeat& repeat) {
    repeat = value.choice<Repeat>(
        {{"once", Repeat::once}, {"loop", Repeat::loop}, {"ping_pong", Repeat::ping_pong}});
}

void tween_move_to(Object& object, Vec3 position, Tween tween) {
    tween_to(object, world_position, position, std::move(tween));
}

void tween_local_move_to(Object& object, Vec3 position, Tween tween) {
    tween_to(object, local_position, position, std::move(tween));
}

void tween_move_from(Object& object, Vec3 position, Tween tween) {
    // Older moves are stopped now, including those still waiting. Left to the usual takeover, they
    // would go on writing the position during this tween's delay and undo the jump.
    tweens().stop_if(object,
                     [](const RunningTween& running) { return running.property == world_position.property; });
    tween_from(object, world_position, position, std::move(tween));
}

void tween_rotate_to(Object& object, Quat rotation, Tween tween) {
    tween_property(object, "rotation", std::move(tween), [=, &object] { return turning(object, rotation); });
}

void tween_rotate_by(Object& object, Vec3 angles, Tween tween) {
    tween_property(object, "rotation", std::move(tween), [=, &object] {
        return [=, &object, start = object.local_rotation()](float share) {
            // The angles are scaled before they become a rotation, so whole turns survive: at half
            // of 720 degrees the object has turned by 360. Interpolating between start and end
            // rotations would see no turn at all.
            object.set_local_rotation(start * from_euler(angles * share));
        };
    });
}

void tween_look_at(Object& object, Vec3 point, Tween tween) {
    tween_property(object, "rotation", std::move(tween),
                   [=, &object] { return turning(object, look_rotation(point - object.position())); });
}

void tween_scale_to(Object& object, Vec3 scale, Tween tween) {
    tween_to(object, local_scale, scale, std::move(tween));
}

void tween_scale_from(Object& object, Vec3 scale, Tween tween) {
    // Must come before `tween_from`, which takes the present scale as home.
    tweens().settle(object, local_scale.property);
    tween_from(object, local_scale, scale, std::move(tween));
}

void tween_property(Object& object, std::string property, Tween tween, std::function<TweenStep()> begin) {
    tweens().add({object, std::move(property), std::move(tween), std::move(begin)});
}

bool is_settling(const Object& object) {
    return tweens().settles(object);
}

// Leaves each property at the value it has reached, and does not call `on_complete`.
void stop_tweens(const Object& object) {
    tweens().stop_if(object, [](const RunningTween&) { return true; });
}

void stop_tweens(const Object& object, std::string_view name) {
    tweens().stop_if(object, [&](const RunningTween& running) { return running.tween.name == name; });
}

}  // namespace ashfall
