/*
 * Shows danger signs for humans near a zombie and for dogs. `UpdatingDetector` checks the humans,
 * then schedules the dogs, and both passes hand their results to `update_signs`. A sign is a
 * marker in the scene plus an arrow on the screen. The sign lists run parallel to the lists of
 * humans and dogs, so an index must mean the same one in both.
 */
#include "core/state/game_state.h"
#include "mission/controller/scene_controller.h"
#include "mission/markers/danger_marker.h"
#include "mission/person/dog.h"
#include "mission/person/person.h"
#include "platform/render/camera.h"
#include "platform/scene/engine.h"
#include "weapon/controller/player_spawn.h"
#include "weapon/controller/weapon_controller.h"

namespace ashfall {
namespace {

// Squared distances, which also set how fast a marker blinks.
constexpr float danger_reach = 40;
// Dogs have no measured threat, so this fixed value stands in for the distance.
constexpr float dog_blink = 5;

/// Beyond this many degrees from the view's middle, an arrow only says left or right.
constexpr float widest_exact_angle = 70;

Vec2 screen_extent() {
    const ScreenSize screen = host().screen_size();
    return {screen.width, screen.height};
}

/// The nearest point to `point` that the player can see: through the scope, only the middle of the screen.
Vec2 clamp_to_view(Vec2 point) {
    const Vec2 screen = screen_extent();
    // On a 1920 by 1080 screen the scope allows x from 324 to 1440 and y from 216 to 864.
    if (!cinderwake().iszoom) return glm::clamp(point, Vec2(0), screen);
    // The left limit goes by the screen's height.
    return glm::clamp(point, Vec2(0.3f, 0.2f) * screen.y, Vec2(0.75f, 0.8f) * screen);
}

}  // namespace

createmutantes::DangerSigns createmutantes::create_signs(const Template& marker, std::string name,
                                                         const Template& arrow) {
    const Ref<Object> overhead = instantiate(marker);
    overhead->set_name(std::move(name));
    // Without a player there is no interface camera, and the arrow gets no parent.
    const Ref<Object> hud = autofirecs ? Ref<Object>(autofirecs->camaraUI->object()) : nullptr;
    return {overhead->component<warning>(), instantiate(arrow, hud)->component<warning>()};
}

void createmutantes::UpdatingDetector() {
    detectarzombiescercanos();
    // The timer has the same name as this method, so the pass ends its own repetition once the
    // game is over.
    if (isfindejuego) return cancel("UpdatingDetector");
    if (!dogs_controls.empty()) after(0.05f, "detectardogscercanos", &createmutantes::detectardogscercanos);
}

void createmutantes::detectarzombiescercanos() {
    // No signs are worked out in a scene preview or while the player is a zombie.
    if (cinderwake().MODE_SCENEPREVIEW || cinderwake().playing_as_zombie()) return;
    std::vector<Vec3> threats;
    for (const Ref<PersonControl2>& zombie : zombiesPersonControl) {
        if (!zombie->isdead) threats.push_back(zombie->object().position());
    }
    const int mirror = autofirecs ? autofirecs->spawn().invertX : 1;

    for (std::size_t i = 0; i < humanPersonControl.size(); ++i) {
        const PersonControl2& human = *humanPersonControl[i];
        const Vec3 place = human.object().position();
        // The blink follows the last zombie within reach, not the nearest.
        const auto threat = std::find_if(threats.rbegin(), threats.rend(), [&](const Vec3& zombie) {
            // Both sides are squared, so the reach is about 6.3 units.
            return distance_squared(zombie, place) < danger_reach;
        });
        // A dead human counts as out of danger, which takes down a sign that is still showing.
        // `threat` is read further on only if this holds.
        const bool in_danger = !human.isdead && threat != threats.rend();
        update_signs(human_warnings[i], place, in_danger && warnings_activados,
                     in_danger ? distance_squared(*threat, place) : 0, mirror);
    }
}

void createmutantes::detectardogscercanos() {
    for (std::size_t i = 0; i < dogs_controls.size(); ++i) {
        const dogControl& dog = *dogs_controls[i];
        update_signs(dogs_warnings[i], dog.object().position(), !dog.irse && warnings_activados, dog_blink,
                     1);
    }
}

void createmutantes::update_signs(const DangerSigns& signs, Vec3 place, bool activation, float distance,
                                  int mirror) {
    warning& marker = *signs.marker;
    warning& arrow = *signs.arrow;
    // Taking a sign down comes before the checks below, so it also works while the game isn't in
    // the playing state.
    if ((marker.isactive && !activation) || isfindejuego) {
        marker.deactivate();
        arrow.deactivate();
    }
    if (!activation || cinderwake().status_game != GameStatus::playing || !autofirecs) return;

    const Camera& view = *autofirecs->camaraplayer;
    const Vec3 on_screen = view.world_to_screen(place + axis::up);
    const Vec2 edge = clamp_to_view(Vec2(on_screen));
    marker.distance = arrow.distance = distance;
    marker.isvisible = true;
    // The arrow shows if clamping moved the point, meaning it is out of view, or if the place lies
    // behind the camera.
    arrow.isvisible = edge != Vec2(on_screen) || on_screen.z <= 0;

    marker.object().set_position(place + axis::up);
    marker.object().look_at(view.object().position());
    arrow.object().set_local_euler({0, 0, arrow_angle(place, edge, mirror)});
    // Position and angle are refreshed on each pass, but activation happens once per showing.
    if (marker.isactive) return;
    marker.activate();
    arrow.activate();
}

float createmutantes::arrow_angle(Vec3 place, Vec2 edge, int mirror) const {
    const Object& eye = autofirecs->camaraplayer->object();
    // Height is dropped, so the angle compares directions along the ground.
    const Vec3 way = (place - eye.position()) * Vec3(1, 0, 1);
    const Vec3 forward = eye.forward();
    // Measured from the middle of the screen, an edge point at the right gives 0 degrees and one
    // at the top gives 90.
    const Vec2 on_screen = edge - screen_extent() / 2.0f;
    if (angle_between(way, forward) < widest_exact_angle)
        return degrees(std::atan2(on_screen.y, on_screen.x));

    const bool is_left = autofirecs->spawn().slides_along_x() ? way.x <= forward.x : way.z > forward.z;
    // 180 points left and 0 points right. A `mirror` of -1 swaps them.
    return (is_left ? mirror : -mirror) > 0 ? 180 : 0;
}

void createmutantes::show_warnings(bool shown) {
    // The detector passes read this flag too, so hidden signs aren't activated again.
    warnings_activados = shown;
    for (const auto* list : {&dogs_warnings, &human_warnings}) {
        for (const DangerSigns& signs : *list) {
            signs.marker->object().set_active(shown);
            signs.arrow->object().set_active(shown);
        }
    }
}

}  // namespace ashfall
