#include "core/missions/goal_text.h"

#include "core/text/language.h"
#include "platform/base/text.h"

namespace ashfall {
namespace {

std::string counted(int count, const std::string& one, const std::string& several) {
    return count == 1 ? one : format("{} {}", count, several);
}

}  // namespace

std::string goal_text(int zombies, int humans) {
    return format(
        "{} {} {} {}", LoadLanguage::gettext("Kill"),
        counted(zombies, LoadLanguage::gettext("one zombie"), LoadLanguage::gettext("zombies")),
        LoadLanguage::gettext("before"),
        counted(humans, LoadLanguage::gettext("a human dies"), LoadLanguage::gettext("humans die")));
}

}  // namespace ashfall
