/*
 * Awards story notes by holding saved counters against a table of rules, then opens the regions
 * whose notes are complete. A note's number is its row in that table plus one, and the saved wins,
 * targets and regions all follow from it. `award_story_notes` writes the wins and
 * `open_regions_won_by_notes` reads them back, so a fresh win counts towards a region only if
 * awarding runs first.
 */
#include "frontend/notes/story_notes.h"

#include <vector>

#include "core/save/save_store.h"
#include "core/state/game_state.h"
#include "platform/base/text.h"
#include "platform/storage/preferences.h"

namespace ashfall {
namespace {

constexpr int notes_per_region = 4;
constexpr int first_locked_region = 2;

struct NoteRule {
    std::vector<std::string> keys;  ///< Their sum is the note's value.
    int target = 0;
    bool opens_viewer = true;
    bool needs_completion = false;  ///< Reaching the last mission is not enough: it has to be won.
};

std::string campaign_day(int region) {
    return save_key::last_unlocked_mission(region, MissionType::campaign);
}

NoteRule all_superzombies(int region, bool opens_viewer = true) {
    return {{save_key::last_unlocked_mission(region, MissionType::superzombie)}, 4, opens_viewer, true};
}

const std::vector<NoteRule>& rules() {
    const std::string kills(save_key::zombies_killed);
    const std::string headshots(save_key::headshots);
    // Built on the first call and shared afterwards. Row order is the note number, in groups of
    // `notes_per_region`, so moving a row would attach wins already saved to a different note.
    // Where a rule has two keys their values are added: with a target of 1, one weapon saved as 1
    // is enough.
    static const std::vector<NoteRule> table{
        {{campaign_day(1)}, 25, false},
        {{kills}, 50},
        {{save_key::weapon_unlocked(WeaponId::story_rifle),
          save_key::weapon_unlocked(WeaponId::collectors_rifle)},
         1},
        all_superzombies(1),

        {{std::string(save_key::secret_boxes_opened)}, 15},
        {{campaign_day(2)}, 30},
        {{headshots}, 150},
        all_superzombies(2),

        {{campaign_day(3)}, 30},
        {{kills}, 500},
        {{"spankys_usados"}, 10},
        all_superzombies(3),

        {{campaign_day(4)}, 25, false},
        {{kills}, 600, false},
        {{headshots}, 250, false},
        all_superzombies(4, false),
    };
    return table;
}

std::string win_key(int note) {
    return format("note_{}_win", note);
}

void announce_once(int note, const NoteRule& rule) {
    const std::string key = format("note_{}_check", note);
    // The mark is kept in preferences, apart from the win itself, and is set before the effects
    // below. Later passes over a note that is still earned stop here.
    if (preferences().get_int(key) != 0) return;
    preferences().set_int(key, 1);
    // Integer division groups the notes in fours: note 4 gives 2 + 3 / 4 = 2, and note 5 gives 2 +
    // 4 / 4 = 3.
    SaveLoadData::saveInt(save_key::last_selected_region,
                          first_locked_region + (note - 1) / notes_per_region);
    // When several notes are new in one pass, the last of them that opens the viewer is the one
    // left here.
    if (rule.opens_viewer) cinderwake().show_note_unlocked = note;
}

bool has_all_notes(int region) {
    for (int place = 0; place < notes_per_region; ++place) {
        if (!is_note_won(first_note_of(region) + place)) return false;
    }
    return true;
}

}  // namespace

bool is_note_won(int note) {
    return SaveLoadData::loadInt(win_key(note)) == 1;
}

int note_target(int note) {
    // `at` throws for a number outside the table, 0 included.
    return rules().at(note - 1).target;
}

int first_note_of(int region) {
    // An unknown region falls back to note 1, so callers that need a real group must check the
    // range themselves.
    if (region < first_locked_region || region > final_region) return 1;
    // Region 3 gives (3 - 2) * 4 + 1 = 5, the first row of the second group.
    return (region - first_locked_region) * notes_per_region + 1;
}

void award_story_notes() {
    int note = 0;
    for (const NoteRule& rule : rules()) {
        int value = 0;
        for (const std::string& key : rule.keys) value += SaveLoadData::loadInt(key);
        // The value is published whether or not the note is won. `note` is a zero-based index
        // inside this call and the one-based note number from here to the end of the pass.
        cinderwake().notes_values_check.at(note++) = value;
        if (rule.needs_completion ? value != cinderwake().nivel_id_completado : value < rule.target) continue;
        SaveLoadData::saveInt(win_key(note), 1);
        announce_once(note, rule);
    }
}

bool open_regions_won_by_notes() {
    bool opened = false;
    for (int region = first_locked_region; region <= final_region; ++region) {
        // A region that is already open is skipped, so it is not announced again. If one call
        // opens several, the single-valued keys below keep the highest region.
        if (!has_all_notes(region) || SaveLoadData::loadInt(save_key::region_unlocked(region)) != 0) continue;
        SaveLoadData::saveInt(save_key::region_unlocked(region), 1);
        SaveLoadData::saveInt(save_key::last_unlocked_region, region);
        SaveLoadData::saveInt(save_key::last_unlocked_type, MissionType::campaign);
        SaveLoadData::saveInt(save_key::last_unlocked_number, 1);
        SaveLoadData::saveInt(save_key::region_to_announce, region);
        opened = true;
    }
    return opened;
}

}  // namespace ashfall
