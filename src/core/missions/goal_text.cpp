#include "core/missions/goal_text.h"

#include "core/text/language.h"
#include "platform/base/text.h"

namespace ashfall {
namespace {

std::string counted(int count, std::string_view one, std::string_view several) {
    return count == 1 ? LoadLanguage::gettext(one)
                      : format("{} {}", count, LoadLanguage::gettext_counted(several, count));
}

}  // namespace

std::string goal_text(int zombies, int humans) {
    return format("{} {} {} {}", LoadLanguage::gettext("Kill"), counted(zombies, "one zombie", "zombies"),
                  LoadLanguage::gettext("before"), counted(humans, "a human dies", "humans die"));
}

}  // namespace ashfall
