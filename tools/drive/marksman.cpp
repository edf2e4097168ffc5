#include "drive/marksman.h"

#include <functional>
#include <map>
#include <optional>
#include <stdexcept>

#include "core/state/game_state.h"
#include "core/weapons/weapon_table.h"
#include "drive/eyes.h"
#include "drive/hands.h"
#include "frontend/tutorial/pointer.h"
#include "mission/boxes/secret_box.h"
#include "mission/controller/scene_controller.h"
#include "mission/person/body_zone.h"
#include "mission/person/person.h"
#include "platform/base/text.h"
#include "platform/physics/queries.h"
#include "platform/render/camera.h"
#include "platform/scene/engine.h"
#include "weapon/controller/shot.h"
#include "weapon/controller/weapon_controller.h"

namespace ashfall {
namespace {

constexpr float reaction_seconds = 0.35f;
/// A thumb crosses the screen's width in about this long.
constexpr float seconds_per_screen = 0.8f;
/// The share of the remaining error that it corrects in a second, were it not for that limit.
constexpr float correction_rate = 14;

AutoFireCS& sniper() {
    return *find_component<AutoFireCS>();
}

void pass_time(float seconds) {
    for (const float end = real_time() + seconds; real_time() < end;) play_frame();
}

Vec3 middle_of(const Object& object) {
    const Ref<Collider> collider = object.component_in_children<Collider>();
    return collider ? collider->object().to_world(collider->center()) : object.position();
}

Ref<Object> part_of(const Object& person, int zone) {
    for (const auto& part : person.components_in_children<ZombieBodyParameter>()) {
        if (part->zone_body == zone) return part->object();
    }
    return {};
}

/// What a shot from the player would meet on its way to a point.
Ref<Object> first_towards(Vec3 point) {
    const Vec3 eye = sniper().object().position();
    const auto hit = raycast({eye, normalized(point - eye)}, Shot::reach, sniper().HitLayers);
    return hit ? hit->object : nullptr;
}

Ref<Object> under_crosshair() {
    return first_towards(sniper().object().position() + sniper().object().forward());
}

/// The thumb that aims. It is lifted and set down again whenever it runs out of screen.
class AimingThumb {
public:
    ~AimingThumb() { lift(); }

    /// Plays one frame. Returns how many degrees the view was off.
    float steer_to(Vec3 point) {
        const Object& eye = sniper().object();
        const Vec3 wanted = to_euler(look_rotation(point - eye.position()));
        const Vec2 error{angle_difference(eye.euler().y, wanted.y),
                         angle_difference(eye.euler().x, wanted.x)};

        const float frame = 1.0f / static_cast<float>(frame_rate());
        const float longest = std::min(screen_center().x * 2 * frame / seconds_per_screen, 85.0f);
        Vec2 step = error / sniper().degrees_per_pixel() * std::min(correction_rate * frame, 1.0f);
        if (length(step) > longest) step *= longest / length(step);

        if (length(travelled_ += step) > screen_center().y) lift();
        if (!finger_) finger_.emplace(screen_center());
        finger_->move_by(step);
        play_frame();
        return length(error);
    }

    void lift() {
        if (finger_) std::exchange(finger_, std::nullopt)->lift();
        travelled_ = {};
    }

private:
    std::optional<Fingertip> finger_;
    Vec2 travelled_;
};

struct Target {
    Ref<PersonControl2> zombie;
    Ref<Object> part;
};

/// The head if it can be seen, else the trunk.
Ref<Object> exposed_part(const PersonControl2& zombie) {
    const bool sprays = weapons_manager().selected_actual_automatic != 0;
    for (const int zone :
         {sprays ? BodyZone::chest : BodyZone::head, BodyZone::chest, BodyZone::belly, BodyZone::head}) {
        const Ref<Object> part = part_of(zombie.object(), zone);
        const Ref<Object> met = part ? first_towards(middle_of(*part)) : nullptr;
        if (met && met->is_within(zombie.object())) return part;
    }
    return {};
}

/// Roughly how long a zombie needs to get at someone. Those that need not die come last.
float urgency_of(const PersonControl2& zombie, const createmutantes& scene) {
    float gap = 200;
    for (const Ref<PersonControl2>& human : scene.humanPersonControl) {
        if (!human->isdead)
            gap = std::min(gap, distance(human->object().position(), zombie.object().position()));
    }
    return gap / std::max(zombie.actualspeed, 0.2f) +
           (zombie.isobjetive == 1 || zombie.targetOfthePerson ? 0 : 1e4f);
}

std::optional<Target> choose_target() {
    const createmutantes& scene = *find_component<createmutantes>();
    std::optional<Target> best;
    for (const Ref<PersonControl2>& zombie : scene.zombiesPersonControl) {
        if (zombie->isdead || (best && urgency_of(*zombie, scene) >= urgency_of(*best->zombie, scene)))
            continue;
        if (const Ref<Object> part = exposed_part(*zombie)) best = Target{zombie, part};
    }
    return best;
}

bool is_in_control() {
    return cinderwake().status_game == GameStatus::playing && !sniper().endgame &&
           sniper().camaraUI->is_live();
}

/// A prompt to fire is answered by aiming first, like any other shot.
bool is_prompted() {
    const Ref<Object> control = prompted_control();
    return control && control->parent()->name() != "btn_fire";
}

/// An arrow has to be held for as long as it is pointed at.
void follow_prompt() {
    constexpr float reading_seconds = 1.5f;
    const Ref<Object> control = prompted_control();
    pass_time(reading_seconds);
    if (prompted_control() != control) return;
    Fingertip finger(spot_of(control->path()));
    play_frame();
    const bool is_arrow = control == sniper().btn_move_left || control == sniper().btn_move_right;
    while (is_arrow && prompted_control() == control) play_frame();
    finger.lift();
    play_frame();
}

/// Until the part is hit enough, or out of sight, or it is time to look round again.
void engage(Object& part, const std::function<bool()>& is_wanted) {
    constexpr float patience_seconds = 4;
    constexpr float zoom_within_degrees = 3;
    pass_time(reaction_seconds);
    AimingThumb thumb;
    for (const float end = game_time() + patience_seconds;
         game_time() < end && is_in_control() && is_wanted();) {
        if (cinderwake().is_ui_window_opened || is_prompted()) return;
        const float error = thumb.steer_to(middle_of(part));
        if (!cinderwake().iszoom) {
            if (error < zoom_within_degrees) tap_if_possible("btn_zoom");
        } else if (const Ref<Object> met = under_crosshair(); met && met->is_within(part)) {
            tap_if_possible("btn_fire");
        }
    }
}

void engage(const Target& target) {
    engage(*target.part, [&] { return !target.zombie->isdead && exposed_part(*target.zombie); });
}

/// A secret box that has not been shot and that a shot could reach.
Ref<boxhelp> box_in_sight() {
    for (const Ref<boxhelp>& box : find_components<boxhelp>()) {
        const Ref<Object> met = box->isActive ? first_towards(middle_of(box->object())) : nullptr;
        if (met && met->is_within(box->object())) return box;
    }
    return {};
}

/// With nobody in view it walks to one side, and the next time to the other.
void look_elsewhere(int attempt) {
    if (cinderwake().iszoom) tap_if_possible("btn_zoom");
    const std::string_view button = attempt / 6 % 2 == 0 ? "btn_right" : "btn_left";
    if (!can_tap(button)) return pass_time(reaction_seconds);
    Fingertip finger(spot_of(button));
    pass_time(reaction_seconds);
    finger.lift();
}

/// Starts a power-up from its HUD button and answers what it asks. False when it could not be started.
bool start_power_up(std::string_view button, bool buys) {
    if (!tap_if_possible(button)) return false;
    play_frame();
    if (!shown_objects("ui_aceptar_powerup").empty()) {
        if (tap_if_possible("btn_yes")) return true;
    } else if (!shown_objects("ui_comprar_mas").empty()) {
        // A purchase uses one of its charges at once and closes the box; too little gold leaves it open.
        if (buys && tap_if_possible("btn_buy")) play_frame();
        if (!cinderwake().is_ui_window_opened) return true;
    } else {
        return !cinderwake().is_ui_window_opened;
    }
    // Whatever was asked has not been answered: the player lets the power-up be.
    if (!tap_if_possible("btn_no")) tap_if_possible("btn_close");
    play_frame();
    return false;
}

/// The power-ups that a mission would not start: they are not tried again in it.
struct Refused {
    bool slow_motion = false;
    bool hollow_bullets = false;
};

/// Slow motion first, then hollow bullets, each unless it is running already.
void use_power_ups(const Liberties& liberties, Refused& refused) {
    const AutoFireCS& player = sniper();
    if (!player.bool_spankys && !player.bool_radar && !refused.slow_motion &&
        (player.spankys > 0 || liberties.buys_slow_motion))
        refused.slow_motion = !start_power_up("btn_slowmotion", liberties.buys_slow_motion);
    if (!player.bool_balasespeciales && !player.bool_radar && !refused.hollow_bullets &&
        player.balas_especiales > 0)
        refused.hollow_bullets = !start_power_up("btn_bullethollow", false);
}

}  // namespace

Ref<Object> prompted_control() {
    for (const Ref<TutorialPointer>& pointer : find_components<TutorialPointer>()) {
        const Ref<Object> control = pointer->shown_target();
        if (control && can_tap(control->path())) return control;
    }
    return {};
}

void aim_at(Object& target, std::string_view zone) {
    const std::map<std::string_view, int> zones{{"head", BodyZone::head},
                                                {"chest", BodyZone::chest},
                                                {"belly", BodyZone::belly},
                                                {"limb", BodyZone::limb}};
    if (!zone.empty() && !zones.contains(zone))
        throw std::runtime_error("a zone is head, chest, belly or limb");
    const Ref<Object> part = zone.empty() ? Ref<Object>(target) : part_of(target, zones.at(zone));

    constexpr float steady_degrees = 0.1f;
    AimingThumb thumb;
    for (const float end = real_time() + 20; real_time() < end;) {
        if (thumb.steer_to(middle_of(*part)) > steady_degrees) continue;
        if (const Ref<Object> met = under_crosshair(); met && met->is_within(*part)) return;
    }
    throw std::runtime_error(format("the crosshair cannot be brought onto {}", part->path()));
}

void autoplay(double limit_seconds, Liberties liberties) {
    int fruitless_looks = 0;
    Refused refused;
    for (const double end = real_time() + limit_seconds; cinderwake().status_game != GameStatus::over;) {
        if (real_time() > end) throw std::runtime_error("the mission does not end");
        if (!is_in_control() || cinderwake().is_ui_window_opened) {
            const bool opened =
                liberties.opens_boxes && (tap_if_possible("btn_open") || tap_if_possible("btn_ok"));
            if (!opened && !tap_if_possible("btn_start")) tap_if_possible("btn_close");
            play_frame();
        } else if (is_prompted()) {
            follow_prompt();
        } else if (const std::optional<Target> target = choose_target()) {
            if (liberties.uses_power_ups) use_power_ups(liberties, refused);
            engage(*target);
        } else if (const Ref<boxhelp> box = liberties.opens_boxes ? box_in_sight() : nullptr) {
            engage(box->object(), [&] { return box->isActive; });
        } else {
            look_elsewhere(fruitless_looks++);
        }
    }
}

}  // namespace ashfall
