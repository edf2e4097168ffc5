#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace ashfall {

/// A tracer: it flies straight on for half a second.
class bulletTrailMove : public Component {
public:
    static void describe(Schema& schema);

    void hide();

private:
    void on_start() override;
    void on_update() override;

    float speed = 700;  // Hundredths of a unit each frame.
};

/// Whirls and shakes the threads of a bullet's wake.
class bullettrails : public Component {
public:
    static void describe(Schema& schema);

private:
    void on_start() override;
    void on_update() override;

    std::vector<Ref<Object>> trails;
    std::vector<Vec3> initialpos;
};

/// Twists wandering trails into a spiral that falls slowly behind.
class AutoRotate : public Component {
public:
    static void describe(Schema& schema);

private:
    void on_update() override;

    float zvalue = 0;  // Degrees a second.
    std::vector<Ref<Object>> Traile;
};

}  // namespace ashfall
