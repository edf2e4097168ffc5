/*
 * Runs the gallery in which the player leafs through the superzombies. on_start picks the first
 * body and show swaps the model, its name and its locked look; the two buttons call show again
 * with a neighbouring number. Alongside, down_zombie and up_zombie schedule each other in turn,
 * acting on whichever model anim holds when their time comes. The number to open with arrives in
 * the shared game state and is cleared on leaving.
 */
#include "frontend/gallery/gallery.h"

#include "core/state/game_state.h"
#include "core/text/language.h"
#include "frontend/gallery/zombie_names.h"
#include "mission/person/person.h"
#include "platform/animation/animator.h"
#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/math/random.h"
#include "platform/render/model.h"
#include "platform/scene/scene.h"
#include "platform/ui/text.h"

namespace ashfall {
namespace {

std::optional<std::string> listed_name(int id) {
    for (const ZombiesNames::Entry& entry : ZombiesNames::all()) {
        if (entry.id == id) return load_language().gettext(entry.name);
    }
    // Empty rather than a default name, so that on_start can tell an unlisted number from a listed
    // one.
    return std::nullopt;
}

float whole_seconds(int least, int most) {
    // random_int leaves out its upper bound, hence the one added: whole_seconds(3, 7) can give 3,
    // 4, 5, 6 or 7.
    return static_cast<float>(random_int(least, most + 1));
}

void make_standing_target(PersonControl2& person) {
    person.start_to_up = person.start_to_walk = person.startspeed = 0;
    person.damage_objetive = 1;
    person.person_actual_type = PersonKind::zombie;
    person.isobjetive = 1;
    person.cuerpo_id = 0;
}

}  // namespace

void ZombieScene::describe(Schema& schema) {
    schema.field("zombie_ref", &ZombieScene::zombie_ref);
    schema.field("zombiename", &ZombieScene::zombiename);
    schema.field("ui_description", &ZombieScene::ui_description);
    schema.field("ui_blocked", &ZombieScene::ui_blocked);
    schema.field("BlackMaterial", &ZombieScene::BlackMaterial);
    schema.message("button_nextzombie", &ZombieScene::button_nextzombie);
    schema.message("button_previouszombie", &ZombieScene::button_previouszombie);
    schema.message("button_back", &ZombieScene::button_back);
}

void ZombieScene::on_start() {
    cinderwake().ultima_pantalla_visitada = "ZombieRoom Screen";
    // Must be filled before show runs, which treats a number missing from this list as locked.
    superzombies_permitted = {21, 25, 22, 24, 26, 29, 28, 30, 23, 32, 33, 36, 35, 31, 37, 38, 27, 34};
    const int wanted = cinderwake().zombie_permitted_inRoom;
    // Zero means that no particular zombie was asked for. That, or a number without a listed name,
    // falls back to the first superzombie.
    show(wanted != 0 && listed_name(wanted) ? wanted : numberid);
    after(whole_seconds(3, 7), "down_zombie", &ZombieScene::down_zombie);
}

void ZombieScene::show(int id) {
    numberid = id;
    log_debug("zombie:{}", id);
    zombiename->set_text(listed_name(id).value_or(""));
    if (myzombie) myzombie->destroy();
    myzombie =
        instantiate(format("Prefabs/characterSp{}", id), zombie_ref->position(), zombie_ref->rotation());
    // A number without a prefab leaves the stage empty, under whatever name was found for it.
    if (!myzombie) return;
    myzombie->set_name(format("zombie{}", id));
    PersonControl2& person = *myzombie->component<PersonControl2>();
    make_standing_target(person);
    anim = myzombie->component_in_children<Animator>();

    // index_of gives a negative result for a number that is not in the list.
    const bool is_locked = superzombies_permitted.index_of(id) < 0;
    if (is_locked) person.bodyrenderer->material = BlackMaterial;
    ui_blocked->set_active(is_locked);
    ui_description->set_active(false);
}

void ZombieScene::button_nextzombie() {
    // Wraps round: after the last number comes the first again, and button_previouszombie does the
    // reverse.
    show(numberid < cinderwake().ultimo_id_superzombie ? numberid + 1 : first_superzombie);
}

void ZombieScene::button_previouszombie() {
    show(numberid > first_superzombie ? numberid - 1 : cinderwake().ultimo_id_superzombie);
}

void ZombieScene::button_back() {
    // Otherwise the next visit would open on the same requested zombie again.
    cinderwake().zombie_permitted_inRoom = 0;
    load_scene("missions");
}

void ZombieScene::down_zombie() {
    // Without an animator the cycle ends here, since nothing schedules the next step.
    if (!anim) return;
    anim->set_trigger("bitgrounddown");
    after(whole_seconds(4, 6), "up_zombie", &ZombieScene::up_zombie);
}

void ZombieScene::up_zombie() {
    if (!anim) return;
    anim->set_trigger("bitgroundup");
    after(whole_seconds(7, 14), "down_zombie", &ZombieScene::down_zombie);
}

}  // namespace ashfall
