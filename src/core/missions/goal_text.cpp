#include "core/missions/goal_text.h"

#include "core/text/language.h"
#include "platform/base/text.h"

namespace ashfall {
namespace {

// One of each is said in words.
std::string zombies_to_kill(int count) {
    return count == 1 ? LoadLanguage::gettext("one zombie") : LoadLanguage::counted("zombies", count);
}

std::string humans_to_lose(int count) {
    return count == 1 ? LoadLanguage::gettext("a human dies") : LoadLanguage::counted("humans die", count);
}

}  // namespace

std::string goal_text(int zombies, int humans) {
    return format("{} {} {} {}", LoadLanguage::gettext("Kill"), zombies_to_kill(zombies),
                  LoadLanguage::gettext("before"), humans_to_lose(humans));
}

}  // namespace ashfall
