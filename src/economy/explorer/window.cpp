/*
 * Shows the explorer on view in his window: life, body, loot, diary and the one button that fits
 * what he is doing. The update methods copy the script's fields and the saved diary into UI
 * objects, so they have to run again after a change. Opening and closing swap the window with the
 * banner and set the shared is_ui_window_opened flag. New diary text moves the view to its end
 * while update_scroll holds, which check_scroll sets from the scroll position.
 */
#include <algorithm>

#include "core/save/save_keys.h"
#include "core/state/game_state.h"
#include "core/text/language.h"
#include "economy/explorer/explorer.h"
#include "economy/explorer/explorer_log.h"
#include "platform/animation/animator.h"
#include "platform/base/text.h"
#include "platform/render/model.h"
#include "platform/storage/preferences.h"
#include "platform/ui/scroll_area.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"

namespace ashfall {
namespace {

constexpr int life_bar_width = 255;
constexpr float life_bar_height = 32;
constexpr Color alive_color{0, 1, 0, 1};
constexpr Color dead_color{1, 0, 0, 1};
// Euler angles for the body. The one for home also serves while he isn't exploring.
constexpr Vec3 heading_out{1, -92, 382};
constexpr Vec3 heading_home{6, 113, 340};
constexpr float missing_loot_alpha = 0.25f;
constexpr float shortest_diary = 20;
constexpr float diary_that_always_follows = 80;
constexpr float diary_margin = 6;
constexpr float following_from = 0.8f;

}  // namespace

void ExploradorScript::describe(Schema& schema) {
    using Self = ExploradorScript;
    schema.field("resetOnStart", &Self::resetOnStart);
    schema.field("banner", &Self::banner);
    schema.field("banner_animator", &Self::banner_animator);
    schema.field("main_window", &Self::main_window);
    schema.field("body", &Self::body);
    schema.field("body_animator", &Self::body_animator);
    // Indexed by explorer number minus one, so it needs an entry for each explorer.
    schema.field("bodies", &Self::bodies);
    schema.field("title_text", &Self::title_text);
    schema.field("diary_text", &Self::diary_text);
    schema.field("diary_area", &Self::diary_area);
    schema.field("loot_texts", &Self::loot_texts);
    schema.field("life_bar", &Self::life_bar);
    schema.field("life_text", &Self::life_text);
    schema.field("btn_explore", &Self::btn_explore);
    schema.field("btn_come_home", &Self::btn_come_home);
    schema.field("btn_collect", &Self::btn_collect);
    schema.field("btn_previous", &Self::btn_previous);
    schema.field("btn_next", &Self::btn_next);
    schema.field("lock_panel", &Self::lock_panel);
    schema.field("days_text", &Self::days_text);
    schema.field("objective_text", &Self::objective_text);

    schema.message("OpenMainWindow", &Self::OpenMainWindow);
    schema.message("close", &Self::close);
    schema.message("NextExplorer", &Self::NextExplorer);
    schema.message("PreviousExplorer", &Self::PreviousExplorer);
    schema.message("empezar_a_explorar", &Self::empezar_a_explorar);
    schema.message("regresar", &Self::regresar);
    schema.message("recoger_recompensas", &Self::recoger_recompensas);
    schema.message("check_scroll", &Self::check_scroll);
    schema.message("reset_datos_explorador", &Self::reset_datos_explorador);
}

void ExploradorScript::OpenMainWindow() {
    main_window->set_active(true);
    banner->set_active(false);
    update_human_body();
    update_scrollArea();
    update_btn_leftRight();
    cinderwake().is_ui_window_opened = true;
}

void ExploradorScript::close() {
    main_window->set_active(false);
    banner->set_active(true);
    banner_animator->set_bool("isRunning", true);
    cinderwake().is_ui_window_opened = false;
}

// At most one button stays on show. A null button hides all three, as none of them equals it.
void ExploradorScript::show_state(const std::string& title, const Ref<Object>& button) {
    title_text->set_text(title);
    for (const Ref<Object>& each : {btn_explore, btn_come_home, btn_collect})
        each->set_active(each == button);
}

void ExploradorScript::update_life() {
    // Multiplied before dividing, in whole numbers: a life of 40 gives 40 * 255 / 100 = 102. At 0
    // or below the bar keeps a width of 1.
    life_bar->size = {std::max(energia_explorador * life_bar_width / full_life, 1), life_bar_height};
    life_bar->color = energia_explorador > 0 ? alive_color : dead_color;
    // The last blow may take him below 0, but a dead explorer reads 0.
    life_text->set_text(format("{}/{}", std::max(energia_explorador, 0), full_life));
    // A life of 40 gives a fade of 0.6. The clamp holds it at 1 when life is below 0.
    body->fade = clamp01(1 - static_cast<float>(energia_explorador) / full_life);
}

void ExploradorScript::update_human_body() {
    if (const std::string& model = bodies.at(ExplorerID - 1); body->model() != model) body->set_model(model);
    body_animator->set_bool("isZombie", is_dead);
    body_animator->set_bool("isRunning", esta_explorando && !is_dead);
    // esta_explorando stays true on the way home, so the second test is what turns him round.
    body->object().set_local_euler(esta_explorando && !esta_volviendo ? heading_out : heading_home);
}

void ExploradorScript::update_values_text() {
    // loot_texts needs an entry for each kind in loot, in the same order; at() throws if it is too
    // short.
    for (std::size_t i = 0; i < loot.size(); ++i) {
        const int amount = this->*loot.at(i).amount;
        Text& text = *loot_texts.at(i);
        text.set_text(amount > 0 ? std::to_string(amount) : "");
        text.object().parent()->component<Sprite>()->set_alpha(amount > 0 ? 1 : missing_loot_alpha);
    }
}

void ExploradorScript::update_description_text() {
    diary_text->set_text(trim(ExploradorLogger::loggertxt(ExplorerID)));
    // Text 50 high gives a length of 56, which is under 80 and moves to the end whatever
    // update_scroll says. Text 100 high gives 106, and then update_scroll decides.
    const float length = std::max(diary_text->layout().extent.y + diary_margin, shortest_diary);
    diary_area->set_content_length(length);
    if (update_scroll || length < diary_that_always_follows) update_scrollArea();
}

void ExploradorScript::update_scrollArea() {
    diary_area->set_value(1);
}

void ExploradorScript::check_scroll() {
    // Above 0.8 counts as reading the end, so a reader who has gone back to older lines of a long
    // diary isn't pulled away by new ones.
    update_scroll = diary_area->value() > following_from;
}

void ExploradorScript::update_btn_leftRight() {
    btn_previous->set_active(ExplorerID > 1);
    btn_next->set_active(ExplorerID < explorers);
}

void ExploradorScript::update_lockedOrNot() {
    // The first explorer is open without a saved entry.
    const bool is_open =
        ExplorerID == 1 || preferences().get_int(preference_key::explorer_available(ExplorerID)) == 1;
    lock_panel->set_active(!is_open);
    if (is_open) return;
    // Keeps the title and hides the buttons. A later show_state could bring one back, so this has
    // to run after it.
    show_state(title_text->text(), nullptr);
    days_text->set_text(
        format("{}: {}", load_language().gettext("Dias consecutivos jugados"), cinderwake().dayslogged + 1));
    objective_text->set_text(format(
        "{}: {}",
        load_language().gettext("Dias consecutivos jugados necesarios para desbloquear este explorador"),
        ExplorerID == 2 ? diaslogueadosobjetive1 : diaslogueadosobjetive2));
}

}  // namespace ashfall
