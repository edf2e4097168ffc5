/*
 * Turns typed characters and key presses into one line of text. Typing and Backspace both go
 * through edit, which ignores them without the focus, lets set_text filter and cut the result, and
 * announces a change only if the stored text differs. The focus is a single reference held by the
 * Interface system, so one input gaining it takes it from another.
 */
#include "platform/ui/text_input.h"

#include <cmath>

#include "platform/base/utf8.h"
#include "platform/input/input.h"
#include "platform/ui/interface.h"
#include "platform/ui/text.h"
#include "platform/ui/touch_area.h"

namespace ashfall {

void TextInput::describe(Schema& schema) {
    Control::describe(schema);
    schema.field("label", &TextInput::label_);
    schema.field("placeholder", &TextInput::placeholder_);
    schema.field("caret", &TextInput::caret_);
    schema.field("text", &TextInput::text_);
    schema.field("max_length", &TextInput::max_length_);
}

void TextInput::on_create() {
    TouchArea::on(object()).touched.connect(*this, [this](const Touch& touch) {
        if (touch.phase == Phase::started) set_focus(true);
    });
    input().typed.connect(*this, [this](const std::string& typed) { edit(text_ + typed); });
    input().key_down.connect(*this, &TextInput::press_key);
    set_text(text_);
}

void TextInput::set_text(std::string_view text) {
    // The cut counts code points rather than bytes, so it cannot land inside a UTF-8 sequence.
    std::u32string characters = from_utf8(text);
    std::erase_if(characters, [](char32_t character) { return character < ' '; });
    text_ = to_utf8(characters.substr(0, max_length_));
    if (label_) label_->set_text(text_);
}

bool TextInput::has_focus() const {
    return engine().system<Interface>().focus.get() == this;
}

void TextInput::set_focus(bool focus) {
    // The guard keeps an input without the focus from clearing another's, since on_disable passes
    // false whether or not this one holds it.
    if (focus != has_focus()) engine().system<Interface>().focus = focus ? this : nullptr;
}

void TextInput::edit(std::string_view text) {
    if (!has_focus()) return;
    const std::string before = text_;
    set_text(text);
    if (text_ != before) announce_change();
}

void TextInput::press_key(Key key) {
    if (key == Key::enter) set_focus(false);
    if (key != Key::backspace || text_.empty()) return;
    std::u32string characters = from_utf8(text_);
    characters.pop_back();
    edit(to_utf8(characters));
}

void TextInput::on_update() {
    if (placeholder_) placeholder_->set_active(text_.empty() && !has_focus());
    if (!caret_ || !label_) return;
    constexpr float lit_share_of_second = 0.6f;
    caret_->set_active(has_focus() && std::fmod(real_time(), 1.0f) < lit_share_of_second);
    caret_->set_local_position({label_->ink_rect().max.x, 0, 0});
}

}  // namespace ashfall
