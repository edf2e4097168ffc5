/*
 * Adds locking, a press sound and briefly dimmed texts to the platform button. Each step's message
 * passes through DoSendMessage, which drops it while the button is locked, and otherwise dims the
 * texts and forwards it. A timer then restores the saved looks. A small companion component
 * redirects a button's release message.
 */
#include "frontend/widgets/game_button.h"

#include <utility>

#include "core/state/game_state.h"
#include "frontend/widgets/interface_sound.h"
#include "platform/ui/text.h"

namespace ashfall {
namespace {

constexpr int dimmed_gradient = 4;
constexpr float dimmed_alpha = 0.3f;
constexpr float dimmed_seconds = 1;

}  // namespace

void tk2dUIItem::describe(Schema& schema) {
    Button::describe(schema);
    schema.field("dont_work_if_ui_window_opened", &tk2dUIItem::dont_work_if_ui_window_opened);
    schema.field("deactivateTextOnPress", &tk2dUIItem::deactivateTextOnPress);
    schema.field("sound", &tk2dUIItem::sound);
}

void tk2dUIItem::on_create() {
    Button::on_create();
    // Subscribers hear a press even when the button is locked, so the sound has to check the lock
    // itself.
    pressed.connect([this] {
        if (!is_locked()) play_interface_sound(sound);
    });
}

bool tk2dUIItem::is_locked() const {
    return dont_work_if_ui_window_opened && cinderwake().is_ui_window_opened;
}

void tk2dUIItem::DoSendMessage(const std::string& name) {
    if (is_locked()) return log_debug("there is a ui windows opened");
    // Dimming again within the second would save the dimmed values, 4 and 0.3, as the originals,
    // and the texts would stay dim.
    if (deactivateTextOnPress && !pressdeactivateontime) dim_texts();
    // The qualified call is needed: a plain send_step would come straight back here through the
    // override.
    Button::send_step(name);
}

void tk2dUIItem::dim_texts() {
    pressdeactivateontime = true;
    mytexts = object().components_in_children<Text>();
    oldTextureGradient_value.clear();
    old_alphas_value.clear();
    // Both value lists get one entry per text, in the same order, because activateText matches
    // them by index.
    for (const Ref<Text>& text : mytexts) {
        oldTextureGradient_value.push_back(std::exchange(text->gradient, dimmed_gradient));
        old_alphas_value.push_back(std::exchange(text->color.a, dimmed_alpha));
    }
    after(dimmed_seconds, "activateText", &tk2dUIItem::activateText);
}

void tk2dUIItem::activateText() {
    if (!std::exchange(pressdeactivateontime, false)) return;
    log_debug("reactivate button {}", object().path());
    for (std::size_t i = 0; i < mytexts.size(); ++i) {
        // A text may be gone by now; skipping it keeps the other indices in step.
        if (!mytexts[i]) continue;
        mytexts[i]->gradient = oldTextureGradient_value[i];
        mytexts[i]->set_alpha(old_alphas_value[i]);
    }
}

void tk2dAssignTargetToButton::describe(Schema& schema) {
    schema.field("itembutton", &tk2dAssignTargetToButton::itembutton);
    schema.field("newtarget", &tk2dAssignTargetToButton::newtarget);
    schema.field("MessageOnReleaseName", &tk2dAssignTargetToButton::MessageOnReleaseName);
    schema.message("updatetarget", &tk2dAssignTargetToButton::updatetarget);
}

void tk2dAssignTargetToButton::updatetarget() {
    // Without a new target, both the receiver and the message stay unchanged.
    if (!newtarget) return;
    itembutton->sendMessageTarget = newtarget;
    itembutton->SendMessageOnReleaseMethodName = MessageOnReleaseName;
}

}  // namespace ashfall
