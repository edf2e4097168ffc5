#include "core/missions/goal_text.h"
#include "core/text/language.h"
#include "platform/base/text.h"

namespace ashfall {

std::string goal_text(int zombies, int humans) {
    return goal_text(zombies == 1 ? LoadLanguage::gettext("one zombie") : format("{} {}", zombies, LoadLanguage::gettext("zombies")), humans);
}

std::string goal_text(const std::string& target, int humans) {
    return format("{} {} {} {}", LoadLanguage::gettext("Kill"), target, LoadLanguage::gettext("before"),
                  humans == 1 ? LoadLanguage::gettext("a human dies") : format("{} {}", humans, LoadLanguage::gettext("humans die")));
}

}  // namespace ashfall
