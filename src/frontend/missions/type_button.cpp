/*
 * Draws one mission type's card from the state that the screen puts in its public fields, so those
 * must be filled before update_button runs. Daily and special cards first complete that state,
 * working out readiness or the kind of mission, and the colours, texts and picture follow from it.
 * Drawing is not free of side effects: a daily card can save that its mission is ready, and a
 * superzombie card can set the zombie allowed in the room.
 */
#include "frontend/missions/type_button.h"

#include <algorithm>

#include "core/missions/mission_record.h"
#include "core/save/save_store.h"
#include "core/state/game_state.h"
#include "core/text/language.h"
#include "frontend/gallery/zombie_names.h"
#include "frontend/widgets/labels.h"
#include "platform/base/text.h"
#include "platform/render/model.h"
#include "platform/scene/object_builder.h"
#include "platform/scene/scene.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"

namespace ashfall {
namespace {

constexpr int plain_gradient = 5;
constexpr int selected_gradient = 7;
constexpr Color white{1, 1, 1, 1};
constexpr Color unselected_number_color{220 / 255.0f, 220 / 255.0f, 220 / 255.0f, 200 / 255.0f};
constexpr Color silhouette{0.04f, 0.04f, 0.05f, 1};

}  // namespace

void btn_missionbox::describe(Schema& schema) {
    schema.field("alphavalue", &btn_missionbox::alphavalue);
    schema.field("color_blocked", &btn_missionbox::color_blocked);
    schema.field("color_selected", &btn_missionbox::color_selected);
    schema.field("color_not_selected", &btn_missionbox::color_not_selected);
    schema.field("btn_box_sprite", &btn_missionbox::btn_box_sprite);
    schema.field("btn_description", &btn_missionbox::btn_description);
    schema.field("blocked_object", &btn_missionbox::blocked_object);
    schema.field("selected_object", &btn_missionbox::selected_object);
    schema.field("text_description", &btn_missionbox::text_description);
    schema.field("tipo_misionsecundaria", &btn_missionbox::tipo_misionsecundaria);
    schema.field("btn_actual_mission_number", &btn_missionbox::btn_actual_mission_number);
    // Used by daily cards alone. The three fields after it are touched only where
    // change_sprite_zombie is set.
    schema.field("contador_tiempo", &btn_missionbox::contador_tiempo);
    schema.field("change_sprite_zombie", &btn_missionbox::change_sprite_zombie);
    schema.field("portrait", &btn_missionbox::portrait);
    schema.field("zombienametext", &btn_missionbox::zombienametext);
}

void btn_missionbox::update_button() {
    // Goes first because it may clear button_selected, which the highlight and colours below
    // depend on. The special kind is likewise needed before the picture's name is put together.
    if (type_mission == MissionType::daily) update_daily();
    if (type_mission == MissionType::special && !button_blocked) name_special_mission();

    blocked_object->set_active(button_blocked);
    btn_description->set_active(!button_blocked);
    selected_object->set_active(button_selected && !button_blocked);
    if (button_blocked) {
        btn_box_sprite->color = color_blocked;
        btn_actual_mission_number->set_text("");
    } else {
        btn_box_sprite->color = button_selected ? color_selected : color_not_selected;
        show_progress();
    }

    // A special mission's picture shows its kind, as its caption names it.
    const bool shows_kind = type_mission == MissionType::special && !button_blocked;
    btn_box_sprite->set_image(
        shows_kind
            ? format("missions/btn_missions_{}_{}_{}", number_region, type_mission, tipo_de_mision_secundaria)
            : format("missions/btn_missions_{}_{}", number_region, type_mission));
    // Comes after the box colour is set, since an unblocked portrait takes its tint from it.
    if (change_sprite_zombie) show_superzombie();
}

void btn_missionbox::update_daily() {
    if (button_blocked) return contador_tiempo->set_text("");
    // Counts from the total saved at the last daily mission. If that was 12, the interval is 5 and
    // 15 are finished now, 12 + 5 - 15 leaves 2 to go; at 17 it reaches 0.
    const int missions_to_go = SaveLoadData::loadInt(save_key::missions_finished_at_daily(number_region)) +
                               cinderwake().partidas_multiplo_daily_weapons -
                               SaveLoadData::loadInt(save_key::missions_finished(number_region));
    couldplay = SaveLoadData::loadInt(save_key::daily_mission_ready(number_region)) == 1;
    // Saving the flag makes readiness last: while it is 1 the count no longer matters, and
    // playable_type can accept the daily type.
    if (!couldplay && missions_to_go <= 0) {
        couldplay = true;
        SaveLoadData::saveInt(save_key::daily_mission_ready(number_region), 1);
    }
    if (couldplay) return contador_tiempo->set_text(load_language().gettext("Available Now"));
    button_selected = false;
    contador_tiempo->set_text(format("{} {}", load_language().gettext("Available in"),
                                     load_language().counted("missions", missions_to_go)));
}

void btn_missionbox::name_special_mission() {
    // By SpecialMissionKind.
    const CheckedList<std::string_view> captions{"WHERE ARE THE ZOMBIES", "HELICOPTER", "PARTY ZOMBIE",
                                                 "SPEEDY ZOMBIE"};
    // The kind is the index into captions, so it must lie between 0 and 3 and the list must keep
    // the order of the kinds.
    tipo_de_mision_secundaria =
        load_mission().tipo3_mision_secundaria(number_region, type_mission, number_mission);
    text_description->set_text(load_language().gettext(captions[tipo_de_mision_secundaria]));
    // The caption's own label would put its word back whenever it is shown again.
    if (const Ref<SetLanguageText> label = text_description->object().component<SetLanguageText>())
        label->textKey = captions[tipo_de_mision_secundaria];
}

void btn_missionbox::show_progress() {
    const bool is_completed = !button_selected && number_mission == cinderwake().nivel_id_completado;
    Color color = white;
    // With the default alphavalue of 70 the texts of a completed type are drawn at about 0.27
    // opacity.
    if (is_completed) color.a = static_cast<float>(alphavalue) / 255;
    for (const Ref<Text>& text : btn_description->components_in_children<Text>(true)) text->color = color;
    text_description->gradient = button_selected ? selected_gradient : plain_gradient;
    if (tipo_misionsecundaria) tipo_misionsecundaria->gradient = text_description->gradient;

    // Set after the loop, which would otherwise paint over the greyer shade if this text is among
    // the children.
    btn_actual_mission_number->color = button_selected || is_completed ? color : unselected_number_color;
    btn_actual_mission_number->set_text(is_completed
                                            ? load_language().gettext("COMPLETED")
                                            : format("{}/{}", number_mission, number_total_missions));
}

void btn_missionbox::show_superzombie() {
    const CheckedList<int>& superzombies = load_mission().special_zombies_ID;
    // Portrait and name are cleared first, so the early returns below cannot leave those of an
    // earlier region on the card.
    portrait->set_enabled(false);
    zombienametext->set_text("");
    if (superzombies.empty()) return;

    // Once all are beaten it stays on the last.
    const int id = superzombies[std::clamp(number_mission, 1, superzombies.count()) - 1];
    // Zero means a blocked card: its superzombie appears as a dark silhouette without a name, and
    // the zombie allowed in the room is left alone.
    if (number_mission != 0) {
        cinderwake().zombie_permitted_inRoom = id;
        zombienametext->set_text(ZombiesNames::NombreDelZombie(id));
    }

    const std::string character = format("Prefabs/characterSp{}", id);
    if (!template_exists(character)) return;
    // The template is built just to read its model, so it must carry a Model component.
    portrait->set_model(ObjectBuilder::build_template(character)->component<Model>()->model());
    portrait->tint = button_blocked ? silhouette : btn_box_sprite->color;
    portrait->set_enabled(true);
}

}  // namespace ashfall
