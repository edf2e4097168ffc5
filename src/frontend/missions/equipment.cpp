/*
 * Fills the equipment part of the mission screen, either with the weapon the mission lends or with
 * its recommendations measured against the player's own weapon. show_equipment() is the entry
 * point and can be run again for another mission, as it clears what the last run left. Each unmet
 * recommendation raises no_recomended_values, which suggest_remedy() uses to pick a button and
 * play() uses to decide whether a box must open first. The unmet tags stay in ui_NOT_recomended
 * for that box to copy.
 */
#include "core/missions/mission_record.h"
#include "core/state/game_state.h"
#include "core/text/language.h"
#include "core/weapons/weapon_table.h"
#include "economy/shop/weapon_stand.h"
#include "frontend/missions/mission_select.h"
#include "frontend/widgets/stat_bars.h"
#include "platform/base/text.h"
#include "platform/ui/text.h"

namespace ashfall {
namespace {

constexpr float tag_spacing = 20;
constexpr Color met_color{1, 1, 1, 1};
constexpr Color unmet_color{1, 0, 0, 1};
constexpr Vec3 lent_weapon_angles{13, -183, -5};
constexpr float lent_weapon_scale = 0.45f;

// Only special missions can ask for it: an objective of 3 is enough, while 2 needs a helicopter as
// well.
bool calls_for_the_secondary() {
    return load_mission().mission_type == MissionType::special &&
           (load_mission().helicopter > 0 || load_mission().mission_zombies_objetive > 2);
}

}  // namespace

void MissionControl::show_equipment() {
    if (armamento_prefab) armamento_prefab->destroy();
    lent_panel->set_active(load_mission().armamento_especifico);
    recommendation_panel->set_active(!load_mission().armamento_especifico);
    // A lent weapon leaves this at 0, so no remedy is suggested and play() opens no box.
    no_recomended_values = 0;
    if (load_mission().armamento_especifico)
        show_lent_weapon();
    else
        show_recommendations();
    // A copy for the activity log. It keeps the real count when the player accepts the risk and
    // no_recomended_values is set back to 0.
    cinderwake().not_recomended_requeriments_weapon = no_recomended_values;
    suggest_remedy();
}

void MissionControl::show_lent_weapon() {
    const int weapon = load_mission().temporal_arma_cedida_id;
    armamento_prefab = create_weapon_model(weapon, lent_anchor);
    armamento_prefab->set_local_euler(lent_weapon_angles);
    spin_weapon_model(*armamento_prefab);
    // Multiplies the scale the model already has, so its proportions are kept.
    armamento_prefab->set_local_scale(armamento_prefab->local_scale() * lent_weapon_scale);
    lent_name->set_text(weapons_manager().shown_name(weapon));
    weapons_manager().update_parameters_arma_cedida();
    for (const auto& bar : lent_panel->components_in_children<ProgressBarSelected>()) bar->updateValues();
}

void MissionControl::show_recommendations() {
    const bool secondary = calls_for_the_secondary();
    // The selection comes before update_parameters_selected(), because the comparisons below need
    // the figures of this weapon.
    weapons_manager().id_arma_selected =
        secondary ? weapons_manager().id_arma_secundaria : weapons_manager().id_arma_primaria;
    weapons_manager().update_parameters_selected();
    load_mission().mission_recomended_weapon = 0;
    for (const Ref<Object>& tag : ui_recomended) tag->destroy();
    ui_recomended.clear();
    // These tags are also in ui_recomended and were destroyed with it, so clearing the list is
    // enough.
    ui_NOT_recomended.clear();

    // Grows by tag_spacing with each further tag: with all four recommendations set, the tags
    // stand at 0, 20, 40 and 60. A recommendation of 0 or less gets no tag.
    float offset = 0;
    if (load_mission().mission_recomended_power > 0) {
        create_recomended_tag(offset, {"ui_rec_power", "POTENCIA", load_mission().mission_recomended_power,
                                       weapons_manager().selected_actual_power, ""});
    }
    if (load_mission().mission_recomended_stability > 0) {
        // A lower raw stability is better: 10 becomes 100 - 2 * 10 = 80, which is compared with
        // the wanted percentage.
        create_recomended_tag(offset += tag_spacing,
                              {"ui_rec_stability", "ESTABILIDAD", load_mission().mission_recomended_stability,
                               100 - 2 * weapons_manager().selected_actual_stability, "%"});
    }
    if (load_mission().mission_recomended_zoom > 0) {
        // Both sides go through zoom_score(), so that they are compared, and the wanted one shown,
        // on the same scale.
        create_recomended_tag(offset += tag_spacing,
                              {"ui_rec_zoom", "ZOOM", zoom_score(load_mission().mission_recomended_zoom),
                               zoom_score(weapons_manager().selected_actual_zoom), zoom_unit()});
    }
    if (load_mission().mission_recomended_capacity > 0) {
        create_recomended_tag(
            offset + tag_spacing,
            {"ui_rec_capacidad", "CAPACIDAD", static_cast<float>(load_mission().mission_recomended_capacity),
             static_cast<float>(weapons_manager().selected_actual_capacity), ""});
    }

    const bool mandatory = load_mission().mission_recomended_obligatorio == 1;
    std::string heading = secondary ? load_language().gettext("ARMA SECUNDARIA RECOMENDADA")
                                    : load_language().gettext("EQUIPO RECOMENDADO");
    // Replaces either heading above, whichever weapon was measured.
    if (mandatory) heading = load_language().gettext("EQUIPO OBLIGATORIO");
    recommendation_heading->set_text(heading);
    // The two conditions are opposites, so exactly one icon is on.
    primary_icon->set_active(mandatory || !secondary);
    secondary_icon->set_active(!mandatory && secondary);
}

void MissionControl::create_recomended_tag(float offset, const Recommendation& recommendation) {
    const Ref<Object> tag = duplicate(*tag_template, tag_template->parent());
    tag->set_name(std::string(recommendation.name));
    tag->set_local_position(tag_template->local_position() + axis::right * offset);
    tag->set_active(true);

    // Reaching the wanted value exactly counts as met.
    const bool is_met = recommendation.actual >= recommendation.wanted;
    const auto write = [&](std::string_view child, const std::string& words) {
        Text& text = *tag->find(child)->component<Text>();
        text.set_text(words);
        text.color = is_met ? met_color : unmet_color;
    };
    write("ui_text", load_language().gettext(recommendation.title));
    write("ui_value", with_decimal_mark(format("{}{}", recommendation.wanted, recommendation.suffix)));
    // Only one mark is switched on and neither is switched off, so the template has to keep both
    // hidden.
    tag->find(is_met ? "ui_ok" : "ui_no")->set_active(true);

    ui_recomended.push_back(tag);
    if (is_met) return;
    ++no_recomended_values;
    ui_NOT_recomended.push_back(tag);
}

void MissionControl::suggest_remedy() {
    improve_button->set_active(false);
    best_weapon_button->set_active(false);
    if (no_recomended_values == 0) return;

    // The two weapons are compared by their place in orden_listado_arma. A suggestion placed at 7
    // against a selected weapon at 4 offers the better weapon; at 4 or below, the button for
    // improving appears instead.
    const int suggested = weapons_manager().suggested_for_mission();
    const bool is_better = weapons_manager().orden_listado_arma[suggested] >
                           weapons_manager().orden_listado_arma[weapons_manager().id_arma_selected];
    (is_better ? best_weapon_button : improve_button)->set_active(true);
    best_weapon_name->set_text(weapons_manager().shown_name(suggested));
    // 0 stands for no weapon to recommend, as when the recommendations are reset.
    load_mission().mission_recomended_weapon = is_better ? suggested : 0;
}

}  // namespace ashfall
