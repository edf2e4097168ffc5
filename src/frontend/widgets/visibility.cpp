/*
 * Switches objects and renderers on or off by graphics quality, by time, at the start or on a
 * message.
 */
#include "frontend/widgets/visibility.h"

#include "core/state/game_state.h"
#include "platform/render/renderer.h"

namespace ashfall {

void read_value(const Value& value, calidad& quality) {
    quality = value.choice<calidad>(
        {{"minimal", calidad::minimal}, {"normal", calidad::normal}, {"full", calidad::full}});
}

void ShowHideResolution::on_create() {
    // Checked once, at creation, so a later change of quality does not bring the object back.
    if (hideOnCalidad == cinderwake().resolucion) object().set_active(false);
}

void ShowOnHideOn::describe(Schema& schema) {
    schema.field("myrenderer", &ShowOnHideOn::myrenderer);
    schema.field("timeonShow", &ShowOnHideOn::timeonShow);
    schema.field("timeonHide", &ShowOnHideOn::timeonHide);
}

void ShowOnHideOn::on_start() {
    if (!myrenderer) myrenderer = object().component<Renderer>();
    // Hidden first, so that nothing shows before timeonShow. Both timers count from here: 2 and 10
    // would show it for 8 seconds.
    hide();
    after(timeonShow, "show", &ShowOnHideOn::show);
    after(timeonHide, "hide", &ShowOnHideOn::hide);
}

void ShowOnHideOn::show() {
    myrenderer->set_enabled(true);
}

void ShowOnHideOn::hide() {
    myrenderer->set_enabled(false);
}

void SocialNetworksBanner::describe(Schema& schema) {
    schema.field("gplus", &SocialNetworksBanner::gplus);
    schema.field("gpg", &SocialNetworksBanner::gpg);
    schema.field("gamecenter_icon", &SocialNetworksBanner::gamecenter_icon);
}

void SocialNetworksBanner::on_start() {
    gamecenter_icon->set_active(false);
    gplus->set_active(true);
    gpg->set_active(true);
}

void hideAction::hide() {
    // The flag is shared with other windows, such as the secret box dialog, and has to be cleared
    // along with hiding the box.
    cinderwake().is_ui_window_opened = false;
    object().set_active(false);
}

}  // namespace ashfall
