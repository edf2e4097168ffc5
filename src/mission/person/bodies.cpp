/*
 * Turns a body number into a template, an index and a toughness, starting from the defaults in the
 * struct.
 */
#include "mission/person/bodies.h"

#include "core/state/game_state.h"
#include "platform/base/text.h"

namespace ashfall {

Body::Body(int number) {
    constexpr int first_indexed_body = 2;
    if (number >= 0 && number < last_ordinary_body) index = number - first_indexed_body;
    if (number >= 7 && number <= 9) template_path = "Prefabs/character07";
    // These keep index 0, because each number has a template of its own.
    if (number > last_ordinary_body && number <= cinderwake().ultimo_id_superzombie) {
        template_path = format("Prefabs/characterSp{}", number);
        toughness = 3;
    }
}

}  // namespace ashfall
