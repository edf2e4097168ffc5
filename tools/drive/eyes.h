#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/object.h"

// What a player can see of the running game. The play driver and the tests share these.

namespace ashfall {

class Text;

/// The active objects whose path ends with this one: "btn_fire" or "CameraGUI/btn_fire".
std::vector<Ref<Object>> shown_objects(std::string_view path);
/// Throws when there is none.
Object& shown_object(std::string_view path);

/// Those that a camera shows within the screen.
std::vector<Ref<Text>> visible_texts();
/// The visible texts that hold these whole words, capitals or not. Exact matches come first.
std::vector<Ref<Text>> texts_saying(std::string_view words);
inline bool sees_text(std::string_view words) {
    return !texts_saying(words).empty();
}
/// What the first text on or below a shown object says.
std::string label_of(std::string_view path);

/// From now on, words and texts that the language tables translate match in any language: a script
/// written in English then plays in every language.
void match_words_in_any_language();
/// Whether a text says these words and nothing else, capitals or not.
bool says(std::string_view text, std::string_view words);

}  // namespace ashfall
