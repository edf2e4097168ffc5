/*
 * Turns finger and key events into started, updated and ended touches on touch areas. An entry in
 * holds_ ties the start of a press to its end: begin adds it, move keeps its point current, and
 * end removes it. Fingers and keys share this path, told apart by the type inside Holder.
 */
#include "platform/ui/interface.h"

#include <algorithm>

#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/picking.h"

namespace ashfall {
namespace {

// The search starts at the parent, so the area's own takes_drags does not count, and the nearest
// live taker wins.
Ref<TouchArea> drag_taker_above(const TouchArea& area) {
    for (Ref<Object> above = area.object().parent(); above; above = above->parent()) {
        const Ref<TouchArea> candidate = above->component<TouchArea>();
        if (candidate && candidate->takes_drags && candidate->is_live()) return candidate;
    }
    return {};
}

}  // namespace

Interface::Interface() {
    input().touched.connect([this](Phase phase, const Finger& finger) {
        switch (phase) {
            case Phase::started: return land(finger);
            case Phase::updated: return move(finger);
            case Phase::ended:
                // A cancelled finger is over nothing, so its area gets an end that does not count
                // as a release on it.
                return end(finger.index, finger.cancelled ? nullptr : pick(finger.position).area);
        }
    });
    input().key_down.connect([this](Key key) { press_key(key); });
    input().key_up.connect([this](Key key) { release_key(key); });
}

void Interface::land(const Finger& finger) {
    // Cleared before the touch goes out, so that a focus set while the area handles it stands.
    focus = nullptr;
    const Pick picked = pick(finger.position);
    if (picked.area) begin({finger.index, picked.area, picked.camera, picked.point});
}

void Interface::move(const Finger& finger) {
    const auto hold = std::ranges::find(holds_, Holder(finger.index), &Hold::holder);
    if (hold == holds_.end() || !hold->area || !hold->camera) return;
    // When the finger's ray yields no point on the area, the last one is kept.
    hold->point = point_on(hold->area->object(), *hold->camera, finger.position).value_or(hold->point);

    const Ref<TouchArea> taker = finger.has_left_its_spot ? drag_taker_above(*hold->area) : nullptr;
    if (!taker)
        return hold->area->touch({Phase::updated, hold->point, pick(finger.position).area == hold->area});
    // Copied before end erases the entry that hold refers to. The first area is ended as not over,
    // and only then does the taker start.
    const Hold taken{finger.index, taker, hold->camera, hold->point};
    end(finger.index, nullptr);
    begin(taken);
}

void Interface::press_key(Key key) {
    if (focus) return;
    for (const Ref<Button>& button : find_components<Button>()) {
        if (std::ranges::count(button->keys, key) > 0 && is_reachable(*button)) {
            return begin({key, button, nullptr, button->object().position()});
        }
    }
}

void Interface::release_key(Key key) {
    // Focus is not checked here, so a button pressed before typing began is still let go.
    const auto hold = std::ranges::find(holds_, Holder(key), &Hold::holder);
    if (hold == holds_.end()) return;
    const bool is_over = hold->area && is_reachable(*hold->area) && !engine().is_in_background();
    end(key, is_over ? hold->area : nullptr);
}

void Interface::begin(const Hold& hold) {
    // An area has one holder at a time: a second finger or key on it is ignored, and its later
    // release finds no entry.
    if (std::ranges::count(holds_, hold.area, &Hold::area) > 0) return;
    holds_.push_back(hold);
    hold.area->touch({Phase::started, hold.point});
}

void Interface::end(Holder holder, const Ref<TouchArea>& under) {
    const auto found = std::ranges::find(holds_, holder, &Hold::holder);
    if (found == holds_.end()) return;
    // The entry is copied and gone before the area hears of the end, so its handler may change
    // holds_.
    const Hold hold = *found;
    const bool is_over = under == hold.area;
    holds_.erase(found);
    if (hold.area) hold.area->touch({Phase::ended, hold.point, is_over});
}

}  // namespace ashfall
