#pragma once

// The sixteen story notes, numbered from 1. Each region after the first opens when its four are won.

namespace ashfall {

bool is_note_won(int note);
/// What a note's counter runs up to.
int note_target(int note);
/// The first of the four that open a region.
int first_note_of(int region);

/// Saves the notes that the player has earned. A new one turns mission select to its region and, for most
/// of them, sets `cinderwake().show_note_unlocked`.
void award_story_notes();
/// Whether any region opened.
bool open_regions_won_by_notes();

}  // namespace ashfall
