
/*
 * Adds the developer entries of the options panel: dropping asset bundles, stepping the camera
 * size, shortening `secondsNextDaily` and typing cheat words. `options::on_start` brings the panel
 * in when `MODE_DEVELOPER` is set. `open_hack` has to run before `execute_hack`, because it finds
 * the input that the latter reads.
 */
#include "core/config/content_bundles.h"
#include "core/save/save_keys.h"
#include "core/state/game_state.h"
#include "economy/energy_bar.h"
#include "frontend/options/options_panel.h"
#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/scene/scene.h"
#include "platform/storage/preferences.h"
#include "platform/storage/settings.h"
#include "platform/ui/text.h"
#include "platform/ui/text_input.h"

namespace ashfall {

void options::add_developer_panel() {
    instantiate("Prefabs/ui_developerUI", container);
    developer_entries->set_active(true);
    draw_camera_size();
}

void options::reset_bundles() {
    asset_bundle_manager().Unload(true);
    // Cleared together with the unload, so that the loader keeps no entry for a bundle that has
    // just gone.
    asset_bundle_loader_manager().dictAssetBundleRefs.clear();
    // Bundles are never kept on the device, so there is no cache that could be in use.
    log_warning("Successfully cleaned all caches.");
}

void options::step_camera_size(float step) {
    cinderwake().multiplier_cam_size_aditional += step;
    preferences().set_float("cam_aditional", cinderwake().multiplier_cam_size_aditional);
    draw_camera_size();
}

void options::draw_camera_size() {
    // Two decimals are enough to show a step of 0.05 in full, as from 0.70 to 0.75.
    aditional_cam_text->set_text(format("{:.2f}", cinderwake().multiplier_cam_size_aditional));
}

void options::daily_to_seconds() {
    cinderwake().secondsNextDaily = 10;
    reload_menu();
}

void options::open_hack() {
    touch_keyboard_input = developer_entries->component_in_children<TextInput>(true);
    touch_keyboard_input->object().set_active(true);
    touch_keyboard_input->set_text("");
    touch_keyboard_input->set_focus(true);
}

void options::execute_hack() {
    // Nothing happens before `open_hack` has found the input, or while its text is empty.
    if (!touch_keyboard_input || touch_keyboard_input->text().empty()) return;
    const auto says = [&](std::string_view word) { return touch_keyboard_input->text() == setting(word); };
    if (says("cheat_money")) add_coins(10'000);
    if (says("cheat_energy")) {
        // The argument is the gap to 7, so 3 hearts pass 4. A scene without a `HeartsControl` is
        // left alone.
        if (const Ref<HeartsControl> energy = find_component<HeartsControl>())
            energy->update_hearts(7 - energy->actual_hearts);
    }
    if (says("cheat_unlock")) unlock_all();
    if (says("cheat_menu")) reload_menu();
    if (says("cheat_slow_motion")) add_to(save_key::slow_motion, 5);
    if (says("cheat_hollow_bullets")) add_to(save_key::hollow_bullets, 5);
}

}  // namespace ashfall
