/*
 * Puts translated and computed words into text components and adapts the layout to their length.
 * SetLanguageText measures its design width on creation, then looks up its key at each enabling
 * and at its start. The other two components act once, at their start, so they do not follow later
 * changes.
 */
#include "frontend/widgets/labels.h"

#include <stdexcept>

#include "core/state/game_state.h"
#include "core/text/language.h"
#include "platform/base/text.h"
#include "platform/base/utf8.h"
#include "platform/host/host.h"
#include "platform/ui/text.h"

namespace ashfall {
namespace {

constexpr float repeat_delay = 0.1f;

// Counts decoded characters, not bytes: an accented letter such as "é" takes two bytes in UTF-8
// but should count as one.
float length_of(const Text& text) {
    return static_cast<float>(from_utf8(text.text()).size());
}

}  // namespace

void SetLanguageText::describe(Schema& schema) {
    schema.field("textKey", &SetLanguageText::textKey);
    schema.field("tk2dtext", &SetLanguageText::tk2dtext);
    schema.field("maxCharacters", &SetLanguageText::maxCharacters);
    schema.field("repeatontime", &SetLanguageText::repeatontime);
    schema.message("updatetext", &SetLanguageText::updatetext);
}

void SetLanguageText::verify() const {
    // With no language loaded yet every key would seem to be missing, so English is loaded first.
    if (load_language().language_lines == 0) load_language().load_language("en");
    if (!load_language().languageText.contains(textKey)) {
        throw std::runtime_error(format("the language tables have no key \"{}\"", textKey));
    }
}

void SetLanguageText::on_create() {
    if (!tk2dtext) tk2dtext = object().component<Text>();
    // This has to be measured before updatetext replaces the designed words, since it is the width
    // that a long translation is squeezed back to.
    if (tk2dtext) mybound = tk2dtext->rect().size().x * tk2dtext->object().local_scale().x;
}

void SetLanguageText::on_enable() {
    updatetext();
    // One more update per enabling, not a loop, because updatetext does not schedule itself again.
    if (repeatontime) after(repeat_delay, "updatetext");
}

void SetLanguageText::updatetext() {
    if (!tk2dtext) return;
    tk2dtext->set_text(load_language().gettext(textKey));
    if (length_of(*tk2dtext) <= maxCharacters || mybound <= 0) return;
    Vec3 scale = tk2dtext->object().local_scale();
    // A design width of 200 and a translation 400 wide at scale 1 give an x scale of 0.5. Height
    // and depth keep their scale.
    scale.x = mybound / tk2dtext->rect().size().x;
    tk2dtext->object().set_local_scale(scale);
}

void infoversion::on_start() {
    infoversiontext->set_text(format("Ashfall v{}.{}", application_version(), cinderwake().FirebaseABTest));
}

void textoffsetinfunction::describe(Schema& schema) {
    schema.field("texto", &textoffsetinfunction::texto);
    schema.field("maxlength", &textoffsetinfunction::maxlength);
}

void textoffsetinfunction::on_start() {
    // With a maxlength of 20, a text of 25 characters moves the object 5 units to the right; one
    // of 20 or fewer leaves it in place.
    const float excess = length_of(*texto) - static_cast<float>(maxlength);
    if (excess > 0) object().move_by(axis::right * excess);
}

}  // namespace ashfall
