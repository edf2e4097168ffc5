/*
 * Keeps the capacity caption in step with the weapon on show.
 */
#include "economy/upgrades/capacity_caption.h"

#include "core/text/language.h"
#include "core/weapons/weapon_table.h"
#include "platform/ui/text.h"

namespace ashfall {

void changeTextconditional::describe(Schema& schema) {
    schema.field("texto_to_change", &changeTextconditional::texto_to_change);
    schema.field("texto1", &changeTextconditional::texto1);
    schema.field("texto2", &changeTextconditional::texto2);
    schema.field("weapon_id", &changeTextconditional::weapon_id);
}

// The shop may have named another weapon before the caption was first shown.
void changeTextconditional::on_start() {
    // Without this test the weapon in hand would overwrite the caption already set for another
    // one.
    if (!is_set) UpdateText();
}

void changeTextconditional::UpdateText() {
    UpdateText(weapons_manager().id_arma_selected);
}

void changeTextconditional::UpdateText(int id) {
    // Set on every update, including those for the weapon in hand, so on_start knows that its
    // default is no longer needed.
    is_set = true;
    texto_to_change->set_text(load_language().gettext(id == weapon_id ? texto2 : texto1));
}

}  // namespace ashfall
