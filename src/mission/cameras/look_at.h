#pragma once

#include "platform/scene/component.h"

namespace ashfall {

/// Faces a point while it is switched on.
class CamLookAt : public Component {
public:
    static void describe(Schema& schema) {
        schema.field("activado", &CamLookAt::activado);
        schema.field("target", &CamLookAt::target);
    }

    bool activado = false;
    Vec3 target;

private:
    void on_update() override {
        if (activado) object().look_at(target);
    }
};

/// Faces another object, once everything has moved.
class LookAt : public Component {
public:
    static void describe(Schema& schema) { schema.field("cam", &LookAt::cam); }

    Ref<Object> cam;

private:
    void on_late_update() override {
        if (cam) object().look_at(cam->position());
    }
};

}  // namespace ashfall
