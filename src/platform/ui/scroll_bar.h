#pragma once

#include "platform/ui/control.h"

namespace ashfall {

struct Touch;

/// A thumb that the finger slides along a track centred on the object. The value runs from 0, at the
/// top or the left, to 1. Fingers are taken by the object's touch area.
class ScrollBar : public Control {
public:
    static void describe(Schema& schema);

    float value() const { return value_; }
    void set_value(float value);

private:
    void on_create() override;
    void follow(const Touch& touch);
    Vec3 direction() const { return horizontal_ ? axis::right : axis::down; }

    Ref<Object> thumb_;
    float length_ = 100;  ///< How far the thumb travels.
    bool horizontal_ = false;
    float value_ = 0;
};

}  // namespace ashfall
