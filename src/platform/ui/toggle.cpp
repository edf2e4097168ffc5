/*
 * Flips a switch on each button click and, in a group, keeps the switches exclusive. Only a click
 * announces a toggle's change; set_on stays silent, so a group can set its toggles while answering
 * one of them without being called again.
 */
#include "platform/ui/toggle.h"

#include <stdexcept>

#include "platform/ui/button.h"

namespace ashfall {

void Toggle::describe(Schema& schema) {
    Control::describe(schema);
    schema.field("on", &Toggle::on_);
    schema.field("on_mark", &Toggle::on_mark_);
    schema.field("off_mark", &Toggle::off_mark_);
}

void Toggle::verify() const {
    Control::verify();
    if (!object().component<Button>()) throw std::runtime_error("a toggle needs a button on its object");
}

void Toggle::on_create() {
    set_on(on_);
    object().component<Button>()->clicked.connect(*this, [this] {
        set_on(!on_);
        announce_change();
    });
}

void Toggle::set_on(bool on) {
    on_ = on;
    if (on_mark_) on_mark_->set_active(on);
    if (off_mark_) off_mark_->set_active(!on);
}

void ToggleGroup::describe(Schema& schema) {
    Control::describe(schema);
    schema.field("toggles", &ToggleGroup::toggles_);
    schema.field("selected", &ToggleGroup::selected_);
}

void ToggleGroup::on_create() {
    if (toggles_.empty()) toggles_ = object().components_in_children<Toggle>(true);
    for (int index = 0; index < std::ssize(toggles_); ++index) {
        toggles_[index]->changed.connect(*this, [this, index] {
            // Must be read before select overwrites selected_. A click on the selected toggle has
            // already turned it off; select turns it back on, and nothing is announced.
            const bool is_new = index != selected_;
            select(index);
            if (is_new) announce_change();
        });
    }
    select(selected_);
}

void ToggleGroup::select(int index) {
    selected_ = index;
    // An index that matches no toggle, such as none, turns them all off.
    for (int i = 0; i < std::ssize(toggles_); ++i) toggles_[i]->set_on(i == index);
}

}  // namespace ashfall
