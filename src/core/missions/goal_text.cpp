/*
 * Joins four translated pieces into the sentence for a mission's goal, with a separate phrase for
 * a count of one.
 */
#include "core/missions/goal_text.h"

#include "core/text/language.h"
#include "platform/base/text.h"

namespace ashfall {
namespace {

// One of each is said in words.
std::string zombies_to_kill(int count) {
    return count == 1 ? load_language().gettext("one zombie") : load_language().counted("zombies", count);
}

std::string humans_to_lose(int count) {
    return count == 1 ? load_language().gettext("a human dies")
                      : load_language().counted("humans die", count);
}

}  // namespace

std::string goal_text(int zombies, int humans) {
    // The order of the pieces is the same in every language. For 1 and 1 they are "Kill", "one
    // zombie", "before" and "a human dies".
    return format("{} {} {} {}", load_language().gettext("Kill"), zombies_to_kill(zombies),
                  load_language().gettext("before"), humans_to_lose(humans));
}

}  // namespace ashfall
