/*
 * Shows the page of a locked region, with its story notes and, where allowed, a price in gold.
 * unlock_price() alone decides whether the region can be bought: the page uses it to show the
 * button, and press_unlockMap() asks it again before charging.
 */
#include <array>

#include "core/save/save_store.h"
#include "core/state/game_state.h"
#include "core/text/language.h"
#include "core/utility/activity_log.h"
#include "economy/currency_counters.h"
#include "economy/free_currency_screen.h"
#include "frontend/missions/mission_select.h"
#include "frontend/missions/type_button.h"
#include "frontend/notes/note_slot.h"
#include "frontend/notes/story_notes.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"
#include "services/metrics.h"

namespace ashfall {

// Regions are bought in order. With 1 and 2 open, region 3 has a price, but region 4 has none
// until 3 is open.
std::optional<int> MissionControl::unlock_price() const {
    const auto is_open = [](int number) {
        return number == 1 || SaveLoadData::loadInt(save_key::region_unlocked(number)) != 0;
    };
    if (region > final_region || is_open(region) || !is_open(region - 1)) return std::nullopt;
    const std::array prices{cinderwake().gold_unlock_map2, cinderwake().gold_unlock_map3,
                            cinderwake().gold_unlock_map4, cinderwake().gold_unlock_map5};
    // Region 1 counts as open and never gets here, so region 2 takes index 0 and region 5 index 3.
    // A region beyond the list would make at() throw.
    return prices.at(region - 2);
}

void MissionControl::show_locked_page() {
    locked_text->set_text(load_language().gettext("COLLECT ALL NOTES TO UNLOCK THIS MAP"));
    update_notes();
    const std::optional<int> price = unlock_price();
    unlock_button->set_active(price.has_value());
    if (price) unlock_price_text->set_number(*price);
}

void MissionControl::update_notes() {
    notes_background->set_image(diary_btn->btn_box_sprite->image());
    int note = first_note_of(region);
    // Slots take consecutive notes, starting with the region's first.
    for (const Ref<NoteSlot>& slot : note_slots) slot->show(note++, dailyday_btn->btn_box_sprite->image());
}

void MissionControl::show_note(int place) {
    // place counts from 1: if the region's first note is 11, place 3 opens note 13.
    cinderwake().show_note_unlocked = first_note_of(region) + place - 1;
    show_notes();
}

void MissionControl::show_notes() {
    cinderwake().is_ui_window_opened = true;
    instantiate("Prefabs/notes");
}

void MissionControl::press_unlockMap() {
    screen_capture().logger_add_line("PULSAS DESBLOQUEAR REGION CON ORO");
    const std::optional<int> price = unlock_price();
    if (!price) return;
    // Gold equal to the price is enough.
    if (SaveLoadData::loadInt(save_key::gold) < *price) {
        if (const Ref<CWStoreKit_Base> store = CWStoreKit_Base::find_or_create())
            store->TryToPreLoad(CWStoreKit_Base::gold_shortage);
        return;
    }

    const Ref<goldcontrol> gold = find_component<goldcontrol>();
    // Leaves before anything is saved, so a region is not unlocked without its price being taken.
    if (!gold) return;
    gold->restacoins(*price);
    SaveLoadData::saveInt(save_key::region_unlocked(region), 1);
    // Both values are saved before the scene is loaded again, so the new screen can read them.
    SaveLoadData::saveInt(save_key::last_selected_region, region);
    metricas().flurry_logUnlockMapGold();
    load_scene("missions");
}

}  // namespace ashfall
