/*
 * Kills a person and, when called through manual_cutter, takes the body apart at the listed bone
 * nearest to the wound. The first call on either entry sets firsttime, so the kill is not
 * repeated. From manual_cutter the work goes on in timed steps, finalcut after 0.1 seconds and
 * show_visceras 0.1 later. Disabling the component is what turns away later cuts.
 */
#include "mission/person/dismemberment.h"

#include <set>

#include "core/state/game_state.h"
#include "mission/person/body_zone.h"
#include "mission/person/person.h"
#include "platform/base/log.h"
#include "platform/math/random.h"
#include "platform/physics/severing.h"
#include "platform/scene/scene.h"

namespace ashfall {
namespace {

const std::set<std::string, std::less<>> severable_bones{
    "mixamorig_Spine",     "mixamorig_Spine1",      "mixamorig_Spine2",   "mixamorig_Neck",
    "mixamorig_LeftArm",   "mixamorig_LeftForeArm", "mixamorig_RightArm", "mixamorig_RightForeArm",
    "mixamorig_LeftUpLeg", "mixamorig_RightUpLeg",  "mixamorig_LeftFoot", "mixamorig_RightFoot"};

constexpr float farthest_cut = 10;

}  // namespace

void HackOnStart::describe(Schema& schema) {
    schema.field("infill", &HackOnStart::infill);
    schema.field("shadowrenderer", &HackOnStart::shadowrenderer);
}

void HackOnStart::manual_cutter(Vec3 positionInWorldSpace) {
    if (!std::exchange(firsttime, true)) {
        activecutter();
        positionExplosion = positionInWorldSpace;
        kill(axis::up);
    }
    if (!is_enabled()) return;

    // Each closer bone lowers the gap to beat: with bones at 0.6, 0.2 and 0.4, the first two are
    // taken in turn and the second stands. A bone 10 or more away is not considered.
    float nearest = farthest_cut;
    for (const Ref<Object>& bone : bones_list) {
        const float gap = distance(bone->position(), positionInWorldSpace);
        if (gap >= nearest) continue;
        nearest = gap;
        bonename = bone->name();
    }
    after(0.1f, "finalcut", &HackOnStart::finalcut);
}

void HackOnStart::cutter() {
    if (std::exchange(firsttime, true)) return;
    kill({});
    set_enabled(false);
}

void HackOnStart::activecutter() {
    if (shadowrenderer) shadowrenderer->destroy();
    object().visit([this](Object& bone) {
        if (severable_bones.contains(bone.name())) bones_list.emplace_back(bone);
    });
}

void HackOnStart::kill(Vec3 force) {
    const Ref<PersonControl2> person = object().component<PersonControl2>();
    if (!person) return;
    person->set_enabled(false);
    // Passing none as the zone keeps a hat on, since activaBody knocks it off only for a head hit.
    person->activaBody(1000, 1, force, person->centro, person->centro->position(), BodyZone::none);
    person->Unasolatextura();
}

void HackOnStart::finalcut() {
    log_debug("BONE: {}", bonename);
    if (bonename.ends_with("UpLeg")) {
        sever("mixamorig_LeftUpLeg");
        sever("mixamorig_RightUpLeg");
    } else {
        sever(bonename);
        // A name ending in ForeArm also ends in Arm, hence the inner test: mixamorig_LeftForeArm
        // takes mixamorig_Spine1 with it, mixamorig_LeftArm takes mixamorig_Head.
        if (bonename.ends_with("Arm"))
            sever(bonename.ends_with("ForeArm") ? "mixamorig_Spine1" : "mixamorig_Head");
    }
    after(0.1f, "show_visceras", &HackOnStart::show_visceras);
}

void HackOnStart::sever(std::string_view joint) {
    const Ref<Object> bone = object().find_descendant(joint);
    // The piece stays below the person, to be put to rest and cleared away with the rest.
    const Ref<RigidBody> piece = bone ? ashfall::sever(*bone, object(), infill) : nullptr;
    if (!piece) return;
    const Vec3 toss{random_float(-1, 1), random_float(1.5f, 2.5f), random_float(-1, 1)};
    // Multiplying by the mass gives light and heavy pieces the same range of speeds, 1.5 to 2.5
    // upwards.
    piece->add_impulse_at(toss * piece->mass(), bone->position());
}

void HackOnStart::show_visceras() {
    // Without blood effects the component stays enabled, so a later hit can cut again.
    if (!is_enabled() || !cinderwake().show_bloodfx) return;
    instantiate("Prefabs/bloodvisceras", positionExplosion, {});
    set_enabled(false);
}

}  // namespace ashfall
