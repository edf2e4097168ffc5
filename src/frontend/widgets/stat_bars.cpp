/*
 * Shows levels as rows of boxes that are switched on or off, and for the selected weapon also the
 * stat's value as text. ProgressBar is handed its levels by callers, while ProgressBarSelected
 * reads them from weapons_manager() whenever updateValues is called, so it has to be called again
 * after a change.
 */
#include "frontend/widgets/stat_bars.h"

#include "core/text/language.h"
#include "core/weapons/weapon_table.h"
#include "platform/base/text.h"
#include "platform/ui/text.h"

namespace ashfall {

void light_boxes(const std::vector<Ref<Renderer>>& boxes, int level) {
    // The index is signed on purpose: against an unsigned one, level -1 would turn into a huge
    // number and light every box. A level past the end lights them all.
    for (int i = 0; i < std::ssize(boxes); ++i) boxes[i]->set_enabled(level >= i);
}

void ProgressBar::describe(Schema& schema) {
    schema.field("boxes", &ProgressBar::boxes);
    schema.field("boxes_yellow", &ProgressBar::boxes_yellow);
}

void ProgressBar::updateBar(int level) {
    valor = level;
    light_boxes(boxes, level);
}

void ProgressBar::updateBarYellow(int level) {
    valor_yellow = level;
    light_boxes(boxes_yellow, level);
}

void ProgressBarSelected::describe(Schema& schema) {
    schema.field("boxes", &ProgressBarSelected::boxes);
    schema.field("value_text", &ProgressBarSelected::value_text);
    schema.field("show_power", &ProgressBarSelected::show_power);
    schema.field("show_stability", &ProgressBarSelected::show_stability);
    schema.field("show_zoom", &ProgressBarSelected::show_zoom);
    schema.field("show_capacity", &ProgressBarSelected::show_capacity);
    schema.message("updateValues", &ProgressBarSelected::updateValues);
}

void ProgressBarSelected::updateValues() {
    // Each flag that is set calls show, which overwrites the boxes and text of the one before.
    // With power and zoom both set, zoom remains.
    if (show_power)
        show(weapons_manager().selected_status_upgrade_power,
             with_decimal_mark(format("{}", weapons_manager().selected_actual_power)));
    if (show_stability) {
        show(weapons_manager().selected_status_upgrade_stability,
             format("{}%", stability_score(weapons_manager().selected_actual_stability)));
    }
    if (show_zoom)
        show(weapons_manager().selected_status_upgrade_zoom,
             with_decimal_mark(
                 format("{}{}", zoom_score(weapons_manager().selected_actual_zoom), zoom_unit())));
    if (show_capacity)
        show(weapons_manager().selected_status_upgrade_capacity,
             format("{}", weapons_manager().selected_actual_capacity));
}

void ProgressBarSelected::show(int level, const std::string& value) {
    valor = level;
    light_boxes(boxes, level);
    // The text is optional; a bar without one still shows its boxes.
    if (value_text) value_text->set_text(value);
}

}  // namespace ashfall
