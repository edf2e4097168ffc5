#pragma once

#include "platform/render/material.h"
#include "platform/scene/component.h"

namespace ashfall {

/// An overlay that is shown until play starts, then fades out and removes itself.
class initialdetector : public Component {
public:
    static void describe(Schema& schema);

private:
    void on_start() override;
    void on_update() override;
    void Removing();

    std::shared_ptr<Material> RadarMaterial;
    Ref<Object> objecttohide;
    bool activar = false;
    int counterRadar = 20;
};

}  // namespace ashfall
