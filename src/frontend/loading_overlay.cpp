/*
 * Shows the progress of a scene load, with a tip to read meanwhile. LoadScene fills and shows the
 * overlay before it starts the load, on_update copies the progress to the text and the bar, and
 * press_continue lets the loaded scene take over. Since the overlay is kept across scenes,
 * on_scene_loaded has to hide it and drop the finished load. A smaller component puts a random tip
 * on other screens.
 */
#include "frontend/loading_overlay.h"

#include <array>

#include "core/missions/mission_record.h"
#include "core/state/game_state.h"
#include "core/text/language.h"
#include "platform/base/text.h"
#include "platform/math/random.h"
#include "platform/ui/fill_bar.h"
#include "platform/ui/text.h"

namespace ashfall {
namespace {

constexpr int bonus_round_tip = 2;
constexpr int controls_tip = 18;
constexpr int last_day_with_controls_tip = 2;

constexpr std::array zombie_tips{"Ataca por detras para evitar que pidan ayuda al francotirador",
                                 "Morder a un humano y usar las catapultas dan tiempo extra",
                                 "Coge las cajas de velocidad para ir mas rapido"};

int random_tip() {
    return random_int(0, cinderwake().lastTipNumber);
}

std::string tip_text(int number) {
    return load_language().gettext(format("tip{}", number));
}

std::string loading_line() {
    return load_language().gettext("LOADING") + "... ";
}

bool is_learning_the_controls() {
    // True for the campaign missions of the first map numbered up to 2.
    return load_mission().mission_map == 1 && load_mission().mission_type == MissionType::campaign &&
           load_mission().number_mission <= last_day_with_controls_tip;
}

}  // namespace

void ui_loading_scene::describe(Schema& schema) {
    schema.field("master", &ui_loading_scene::master);
    schema.field("loading_text", &ui_loading_scene::loading_text);
    schema.field("consejo", &ui_loading_scene::consejo);
    schema.field("manos", &ui_loading_scene::manos);
    schema.field("progress_bar", &ui_loading_scene::progress_bar);
    schema.message("LoadScene", &ui_loading_scene::LoadScene);
    schema.message("press_continue", &ui_loading_scene::press_continue);
}

Ref<ui_loading_scene> ui_loading_scene::find_or_create() {
    if (const Ref<ui_loading_scene> existing = find_component<ui_loading_scene>()) return existing;
    const Ref<Object> overlay = instantiate("Prefabs/UI_LOADING_SCENE");
    // Null when the prefab could not be made, so callers must be ready for that.
    return overlay ? overlay->component<ui_loading_scene>() : nullptr;
}

// Not at its start: a screen may create it and load at once.
void ui_loading_scene::on_create() {
    object().keep_across_scenes();
    master->set_active(false);
}

void ui_loading_scene::LoadScene(const std::string& name) {
    loading_text->set_text(loading_line());
    // Text, bar and tip are reset while the overlay is still hidden, so that nothing of the
    // previous load shows.
    progress_bar->set_value(0);
    choose_tip();
    master->set_active(true);
    isloading = true;
    timetoload = real_time();
    async = load_scene_async(name);
}

void ui_loading_scene::choose_tip() {
    // Later choices win: the controls tip replaces the random one, and a bonus round replaces
    // both.
    int number = random_tip();
    if (is_learning_the_controls()) number = controls_tip;
    if (cinderwake().MODE_BONUS) number = bonus_round_tip;
    // Follows the final number, however it was chosen.
    manos->set_active(number == controls_tip);
    consejo->set_text(tip_text(number));

    // A player in the zombie role gets one of the zombie tips in place of the text just set.
    if (!cinderwake().playing_as_zombie()) return;
    const std::string tip = load_language().gettext(zombie_tips.at(random_int(0, zombie_tips.size())));
    consejo->set_text(format("{}: {}", load_language().gettext("SE UN ZOMBIE"), tip));
}

void ui_loading_scene::press_continue() {
    if (!async) return;
    // Stops on_update from writing over the text and the bar while the new scene takes over.
    isloading = false;
    async->may_activate = true;
}

void ui_loading_scene::on_update() {
    if (!async || !isloading) return;
    // Rounds up: a progress of 0.425 reads 43%.
    loading_text->set_text(format("{}{}%", loading_line(), ceil_to_int(async->progress * 100)));
    progress_bar->set_value(async->progress);
}

void ui_loading_scene::on_scene_loaded() {
    // With no load held, press_continue and on_update do nothing until the next LoadScene.
    async.reset();
    isloading = false;
    master->set_active(false);
    timetoload = 0;
}

void tips::describe(Schema& schema) {
    schema.field("tips_obj", &tips::tips_obj);
    schema.field("consejo", &tips::consejo);
}

void tips::on_start() {
    if (cinderwake().tutorial_status != tutorial_finished || cinderwake().MODE_TEST_LOCALMISSION) {
        tips_obj->set_active(false);
    }
    consejo->set_text(tip_text(random_tip()));
}

}  // namespace ashfall
