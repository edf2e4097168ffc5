#pragma once

#include <vector>

#include "platform/ui/control.h"

namespace ashfall {

/// A switch that the button on its object flips. It shows one of two marks.
class Toggle : public Control {
public:
    static void describe(Schema& schema);
    void verify() const override;

    bool is_on() const { return on_; }
    void set_on(bool on);

private:
    void on_create() override;

    bool on_ = false;
    Ref<Object> on_mark_;
    Ref<Object> off_mark_;
};

/// Keeps at most one of its toggles on. The player cannot switch that one off.
class ToggleGroup : public Control {
public:
    static constexpr int none = -1;

    static void describe(Schema& schema);

    int selected() const { return selected_; }
    void select(int index);

private:
    void on_create() override;

    std::vector<Ref<Toggle>> toggles_;  ///< By default all those below it.
    int selected_ = none;
};

}  // namespace ashfall
