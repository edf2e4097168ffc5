#pragma once

#include "platform/ui/appearance.h"
#include "platform/ui/control.h"

namespace ashfall {

class ScrollBar;
struct Touch;

/// A window, centred on the object, onto content that the finger drags and flings. At value 0 the
/// content lies where it was designed; it runs on downwards, or to the right.
class ScrollArea : public Control, public Decorator {
public:
    static void describe(Schema& schema);

    float value() const;
    void set_value(float value);

    float visible_length() const { return horizontal_ ? size_.x : size_.y; }
    float content_length() const { return content_length_; }
    void set_content_length(float length);

    void decorate(Appearance& appearance) const override;

private:
    void on_create() override;
    void on_update() override;
    void follow(const Touch& touch);
    void scroll_by(float distance);
    void scroll_to(float offset);
    float range() const;
    Vec3 direction() const { return horizontal_ ? -axis::right : axis::up; }

    Ref<Object> content_;
    Ref<ScrollBar> bar_;
    Vec2 size_{100};
    float content_length_ = 0;
    bool horizontal_ = false;

    float offset_ = 0;
    float offset_last_frame_ = 0;
    float speed_ = 0;
    std::optional<float> grip_;  ///< Where along the window the finger was last.
};

}  // namespace ashfall
