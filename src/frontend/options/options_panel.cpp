/*
 * Runs the options panel of the main menu. `on_start` sets up the language row, `on_enable` tidies
 * what may have changed while the panel was hidden, and `update_ui` also redraws the sensitivity.
 * The buttons arrive through the names registered in `describe`. Sensitivity is saved as soon as
 * it is drawn, whereas a chosen language is just a caption until `change_language` applies it.
 */
#include "frontend/options/options_panel.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/missions/mission_record.h"
#include "core/save/save_store.h"
#include "core/state/game_state.h"
#include "core/text/language.h"
#include "core/utility/singleton.h"
#include "frontend/options/player_settings.h"
#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/scene/scene.h"
#include "platform/ui/text.h"
#include "services/achievements.h"

namespace ashfall {
namespace {

constexpr const auto& languages_ids = LoadLanguage::codes;
constexpr int language_count = static_cast<int>(languages_ids.size());

// Indexed by the same number as `languages_ids`, so both orders must agree. A missing last row
// would still compile and leave its captions blank, while a surplus row would not compile.
constexpr std::array<LanguageCaptions, language_count> language_captions{{{"ENGLISH", "APPLY"},
                                                                          {"ESPAÑOL", "APLICAR"},
                                                                          {"FRANÇAIS", "APPLIQUER"},
                                                                          {"ITALIANO", "APPLICA"},
                                                                          {"DEUTSCH", "ANWENDEN"},
                                                                          {"РУССКИЙ", "ПРИМЕНИТЬ"}}};

constexpr float sign_in_seconds = 5;
constexpr float sign_out_seconds = 0.5f;

}  // namespace

std::span<const LanguageCaptions> own_language_captions() {
    // The array lives as long as the program, so the span may be kept.
    return language_captions;
}

void options::describe(Schema& schema) {
    // A static `describe` hides the one in the base class, so the base's entries have to be
    // registered by an explicit call.
    CheatEntries::describe(schema);
    schema.field("developer_entries", &options::developer_entries);
    schema.field("aditional_cam_text", &options::aditional_cam_text);
    schema.field("container", &options::container);
    schema.field("uiconfigurator", &options::uiconfigurator);
    schema.field("reset_question", &options::reset_question);
    schema.field("sensibilidad_container", &options::sensibilidad_container);
    schema.field("apply_button", &options::apply_button);
    schema.field("games_service_button", &options::games_service_button);
    schema.field("axis_text", &options::axis_text);
    schema.field("sensitivity_text", &options::sensitivity_text);
    schema.field("language_text", &options::language_text);
    schema.field("apply_text", &options::apply_text);
    schema.field("games_service_text", &options::games_service_text);
    schema.message("update_ui", &options::update_ui);
    schema.message("invert_eje", &options::invert_eje);
    schema.message("aumenta_sensibilidad", &options::aumenta_sensibilidad);
    schema.message("reduce_sensiblidad", &options::reduce_sensiblidad);
    schema.message("select_language_plus", &options::select_language_plus);
    schema.message("select_language_minus", &options::select_language_minus);
    schema.message("change_language", &options::change_language);
    schema.message("ask_to_reset", &options::ask_to_reset);
    schema.message("keep_game", &options::keep_game);
    schema.message("reset_bundles", &options::reset_bundles);
    schema.message("aditional_cam_mas", &options::aditional_cam_mas);
    schema.message("aditional_cam_menos", &options::aditional_cam_menos);
    schema.message("daily_to_seconds", &options::daily_to_seconds);
    schema.message("open_hack", &options::open_hack);
    schema.message("execute_hack", &options::execute_hack);
    schema.message("show_credits", &options::show_credits);
    schema.message("hide_credits", &options::hide_credits);
    schema.message("show_uiconfigurator", &options::show_uiconfigurator);
    schema.message("CheckGooglePlayLogin", &options::CheckGooglePlayLogin);
    schema.message("LoginINOUT_GooglePlay", &options::LoginINOUT_GooglePlay);
}

void options::on_start() {
    container->set_active(true);
    // There is nothing to apply until `select_language` has been used.
    apply_button->set_active(false);
    const auto* const loaded = std::ranges::find(languages_ids, load_language().language);
    // A loaded language that is not among the codes falls back to index 0, the first row of the
    // captions.
    indicelanguage = loaded == languages_ids.end() ? 0 : static_cast<int>(loaded - languages_ids.begin());
    draw_language();
    games_service_button->set_active(false);
    if (cinderwake().MODE_DEVELOPER) add_developer_panel();
}

void options::on_enable() {
    draw_axis_caption();
    // Closes a reset question that was still open when the panel was last hidden.
    keep_game();
}

void options::update_ui() {
    log_debug("update_ui_options");
    draw_axis_caption();
    // This also writes: the stored value is limited to the valid range, drawn and saved again.
    draw_sensitivity(stored_sensitivity());
    // Reads the request and clears it in one step, so the HUD panel opens once for it and not at
    // each later refresh.
    if (std::exchange(cinderwake().open_ui_options, false)) show_uiconfigurator();
}

void options::draw_axis_caption() {
    // The caption names what the button will do, not the present state: at 1 it offers to invert
    // the axes, otherwise to restore them.
    axis_text->set_text(cinderwake().ejes == 1 ? load_language().gettext("INVERTIR EJES")
                                               : load_language().gettext("RESTAURAR EJES"));
}

void options::invert_eje() {
    // The direction is held in the sign, so a second press undoes the first.
    cinderwake().ejes = -cinderwake().ejes;
    draw_axis_caption();
}

void options::aumenta_sensibilidad() {
    // Steps from `sensi`, the value last drawn, and not from the save. At either end of the range
    // the result simply stays put.
    draw_sensitivity(stepped_sensitivity(sensi, 1));
}

void options::reduce_sensiblidad() {
    draw_sensitivity(stepped_sensitivity(sensi, -1));
}

void options::draw_sensitivity(float value) {
    // A step of 0 leaves just the clamping, so the bars, the text and the save below all get a
    // value within range.
    sensi = stepped_sensitivity(value, 0);
    // Bars count from 0 and a bar lights up when its number is reached: 3.4 lights bars 0 to 3,
    // which is four of them.
    for (int bar = 0; bar < sensibilidad_container->child_count(); ++bar)
        sensibilidad_container->child(bar).set_active(static_cast<float>(bar) <= sensi);
    sensitivity_text->set_text(with_decimal_mark(format("{:.1f}", sensi)));
    SaveLoadData::saveFloat(save_key::aim_sensitivity, sensi);
    log_debug("sensi:{}", sensi);
}

void options::select_language(int step) {
    // Adding the count keeps the remainder from going negative: from 0, a step of -1 gives (0 - 1
    // + 6) % 6 = 5. From 5, a step of 1 gives 12 % 6 = 0.
    indicelanguage = (indicelanguage + step + language_count) % language_count;
    apply_button->set_active(true);
    draw_language();
}

void options::draw_language() {
    language_text->set_text(language_captions.at(indicelanguage).name);
    apply_text->set_text(language_captions.at(indicelanguage).apply);
}

void options::change_language() {
    // The language changes before the scene loads, so that the menu is built anew with it and no
    // text remains in the old one.
    load_language().change_language_to(languages_ids.at(indicelanguage));
    load_scene("main");
}

void options::show_credits() {
    // The state is set ahead of `load_scene`, so that it is in place by the time the room starts.
    cinderwake().MODE_TRAILER = true;
    cinderwake().is_ui_window_opened = false;
    load_mission().weather = Weather::rain;
    load_scene("room");
}

void options::CheckGooglePlayLogin() {
    // This text is optional, unlike the others here, which are used without a check.
    if (!games_service_text) return;
    games_service_text->set_text(AchievementsManager::IsUserAuthed() ? load_language().gettext("LOG OUT")
                                                                     : load_language().gettext("LOG IN"));
}

// Runs as a coroutine, so the menu goes on while the service answers. The caption is redrawn after
// the wait and from the actual sign-in state: an attempt that fails still ends with the offer to
// log in.
Routine options::LoginINOUT_GooglePlay() {
    const Ref<AchievementsManager> service = Singleton<AchievementsManager>::Instance();
    if (AchievementsManager::IsUserAuthed()) {
        service->SignOut();
        co_await wait(sign_out_seconds);
    } else {
        co_await service->AuthCoroutine(sign_in_seconds);
    }
    CheckGooglePlayLogin();
}

}  // namespace ashfall
