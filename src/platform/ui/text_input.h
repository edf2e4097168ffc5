#pragma once

#include <string>

#include "platform/input/input_event.h"
#include "platform/ui/control.h"

namespace ashfall {

class Text;

/// One line that the player types into. A tap on the object's touch area gives it the focus; Enter or
/// a touch elsewhere takes it away.
class TextInput : public Control {
public:
    static void describe(Schema& schema);

    const std::string& text() const { return text_; }
    /// Drops control characters and whatever is beyond the longest length.
    void set_text(std::string_view text);

    bool has_focus() const;
    void set_focus(bool focus);

private:
    void on_create() override;
    void on_update() override;
    void on_disable() override { set_focus(false); }
    void edit(std::string_view text);
    void press_key(Key key);

    Ref<Text> label_;
    Ref<Object> placeholder_;  ///< Shown while it is empty and has no focus.
    Ref<Object> caret_;        ///< A child of the label.
    std::string text_;
    int max_length_ = 30;  ///< In characters.
};

}  // namespace ashfall
