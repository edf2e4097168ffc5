#pragma once

#include "platform/scene/component.h"

namespace ashfall {

/// The camera that rides with a bullet. It takes the place opposite the one that its template gives it.
class CamBullet : public Component {
public:
    static void describe(Schema& schema) {
        schema.field("bullet", &CamBullet::bullet);
        schema.field("isfollow", &CamBullet::isfollow);
        schema.message("destroyOnTime", &CamBullet::destroyOnTime);
    }

    /// Lets the bullet go. The camera stays until the scene ends, however long it is asked to.
    void destroyOnTime(float /*seconds*/) { isfollow = false; }
    void changeposition(Vec3 position) { object().set_position(position); }

private:
    void on_start() override { initialpos = bullet->position() - object().position(); }
    void on_update() override {
        if (isfollow) changeposition(bullet->position() + initialpos);
    }

    Ref<Object> bullet;
    Vec3 initialpos;
    bool isfollow = false;
};

}  // namespace ashfall
