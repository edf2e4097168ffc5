/*
 * Fills the results panel from the Outcome that the player's zombie stored when the round ended.
 * on_start shows the title, the sum and the perfect mark; a second later cobrar has the zombie pay
 * and shows the video offer if any money was won. Paying and leaving are both handed to the
 * zombie, which keeps the record of what has been paid.
 */
#include "mission/zombie_round/round_results.h"

#include "core/state/game_state.h"
#include "core/text/language.h"
#include "core/utility/activity_log.h"
#include "mission/zombie_round/player_zombie.h"
#include "platform/base/text.h"
#include "platform/ui/text.h"

namespace ashfall {
namespace {

std::string title_of(ZombieMultiplayerControl::Ending ending) {
    using enum ZombieMultiplayerControl::Ending;
    if (ending == died) return load_language().gettext("YOU DIED");
    return ending == time_out ? load_language().gettext("TIME OUT") : load_language().gettext("COMPLETED");
}

}  // namespace

void ui_resultado_beZombie::describe(Schema& schema) {
    using Self = ui_resultado_beZombie;
    schema.field("title_text", &Self::title_text);
    schema.field("humans_text", &Self::humans_text);
    schema.field("total_text", &Self::total_text);
    schema.field("perfect_obj", &Self::perfect_obj);
    schema.field("extra_premio_obj", &Self::extra_premio_obj);
    schema.field("extra_premio_text", &Self::extra_premio_text);
    schema.field("extra_premio_title_text", &Self::extra_premio_title_text);
    schema.message("go_video_reward", &Self::go_video_reward);
    schema.message("salir", &Self::salir);
}

void ui_resultado_beZombie::on_start() {
    myzombieControl = find_component<ZombieMultiplayerControl>();
    // value() throws when there is no outcome, so the panel must not be created before the round
    // has ended.
    const ZombieMultiplayerControl::Outcome& outcome = myzombieControl->outcome.value();
    dinerototal = outcome.money();
    title_text->set_text(title_of(outcome.ending));
    // Five humans show as 5 × 50. The total below also holds the 100 for a perfect round, so it
    // can be more than this product.
    humans_text->set_text(format("{} × {}", outcome.humans_bitten, ZombieMultiplayerControl::money_for_each));
    total_text->set_number(dinerototal);
    perfect_obj->set_active(outcome.is_perfect);
    if (cinderwake().sendGA) ++cinderwake().counter_playbeZombie;
    after(1, "cobrar", &ui_resultado_beZombie::cobrar);
}

void ui_resultado_beZombie::cobrar() {
    // The round may have been paid already, for instance when the game went to the background; pay
    // then does nothing.
    myzombieControl->pay();
    // A round without a bite leaves the offer as it was.
    if (dinerototal <= 0) return;
    extra_premio_obj->set_active(true);
    extra_premio_title_text->set_text(load_language().gettext("SEE VIDEO AND GET"));
    // Half of the total is shown: 350 gives +175.
    extra_premio_text->set_text(format("+{}", dinerototal / 2));
}

void ui_resultado_beZombie::go_video_reward() {
    extra_premio_title_text->set_text(load_language().gettext("LOADING VIDEO..."));
    screen_capture().logger_add_line("QUIERES VER UN VIDEO POR DINERO EXTRA");
}

void ui_resultado_beZombie::salir() {
    // The zombie's salir pays as well, so leaving within the first second doesn't lose the money.
    myzombieControl->salir();
}

}  // namespace ashfall
