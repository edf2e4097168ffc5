#pragma once

#include <string>
#include <vector>

#include "platform/math/color.h"
#include "platform/scene/component.h"

namespace ashfall {

/// Cuts a body apart after a critical hit, at the joint nearest to the wound.
class HackOnStart : public Component {
public:
    static void describe(Schema& schema);

    void manual_cutter(Vec3 positionInWorldSpace);
    /// Kills the person and cuts nothing.
    void cutter();

private:
    void activecutter();
    void kill(Vec3 force);
    void finalcut();
    void sever(std::string_view joint);
    void show_visceras();

    Color infill{0.5f, 0.05f, 0.04f};  // The colour of a cut.
    Ref<Object> shadowrenderer;
    bool firsttime = false;
    std::vector<Ref<Object>> bones_list;
    std::string bonename;
    Vec3 positionExplosion;
};

}  // namespace ashfall
