/*
 * Cuts zombies at chosen points and examines the pieces that come off: their names, shape, resting
 * height, look and disappearance. A cut reaches the body through HackOnStart, while the hat test
 * goes through activaBody as a shot would. Several checks search the whole scene, so every zombie
 * gets a cleared stage; remains of an earlier one would be counted otherwise. Whether blood is
 * shown is a shared setting that also decides if a body can be cut again.
 */
#include "mission/person/dismemberment.h"

#include "core/state/game_state.h"
#include "mission/character_test.h"
#include "mission/person/body_zone.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/model/model_data.h"

namespace ashfall {
namespace {

using testing::UnorderedElementsAreArray;

class Dismemberment : public CharacterTest {
protected:
    // The setting lives in shared game state, so it is put back for each test; one test below
    // switches it off.
    Dismemberment() { cinderwake().show_bloodfx = true; }

    PersonControl2& standing_zombie() {
        clear_stage();
        PersonControl2& zombie = add_person(PersonKind::zombie);
        step();
        return zombie;
    }

    static void cut_at(const PersonControl2& zombie, Vec3 point) {
        zombie.object().component<HackOnStart>()->manual_cutter(point);
    }

    static std::vector<std::string> pieces_of(const PersonControl2& zombie) {
        std::vector<std::string> names;
        // A piece is a direct child with a model, known by the part of its name after the first
        // underscore. Without an underscore, find gives npos, adding 1 wraps to 0, and the whole
        // name is kept.
        for (const Ref<Object>& child : zombie.object().children()) {
            if (child->component<Model>()) names.push_back(child->name().substr(child->name().find('_') + 1));
        }
        return names;
    }

    /// The longest edge of any face as it is posed: skin drawn out between two pieces shows here.
    static float longest_edge(const Model& model) {
        const std::vector<Mat4> pose = model.pose();
        // A corner follows two bones. If those end up in different pieces, it hangs between them
        // and its face is drawn out long.
        const auto posed = [&](const ModelData::Corner& corner) {
            return blend(transform_point(pose[corner.skin.bone], corner.position),
                         transform_point(pose[corner.skin.other], corner.position), corner.skin.share);
        };
        float longest = 0;
        for (const ModelData::Face& face : model.data().faces) {
            const auto corners = model.data().corners_of(face);
            for (const auto& corner : corners)
                longest = std::max(longest, distance(posed(corner), posed(corners[0])));
        }
        return longest;
    }
};

TEST_F(Dismemberment, ACutTakesTheRightPartsOffAndEachFallsWhole) {
    // On the left the bone that is struck, on the right the pieces that must come off. They can
    // differ: a cut at LeftForeArm also parts the body at Spine1.
    const std::vector<std::pair<std::string, std::vector<std::string>>> cuts{
        {"RightArm", {"RightArm", "Head"}},
        {"LeftForeArm", {"LeftForeArm", "Spine1"}},
        {"RightUpLeg", {"LeftUpLeg", "RightUpLeg"}},
        {"Neck", {"Neck"}},
        {"Spine", {"Spine"}},
        {"Spine2", {"Spine2"}},
        {"LeftFoot", {"LeftFoot"}}};
    for (const auto& [struck, pieces] : cuts) {
        SCOPED_TRACE(struck);
        const PersonControl2& zombie = standing_zombie();
        // Counted before the cut, since cutting changes the models.
        const std::size_t whole = zombie.bodyrenderer->data().faces.size();
        cut_at(zombie, bone(zombie, struck).position());
        run(0.3);
        EXPECT_TRUE(zombie.isdead);
        EXPECT_TRUE(find_object("bloodvisceras"));
        EXPECT_THAT(pieces_of(zombie), UnorderedElementsAreArray(pieces));

        run(3.5);
        std::size_t faces = 0;
        for (const Ref<Model>& part : zombie.object().components_in_children<Model>()) {
            faces += part->data().faces.size();
            EXPECT_LT(longest_edge(*part), 0.5f) << part->object().name();
            EXPECT_NEAR(part->bounds().center().y, 0.2f, 0.3f) << part->object().name();
            EXPECT_EQ(part->look, "zombie");
        }
        // The pieces and the remaining body together must have more faces than the whole one,
        // because the cuts have to be closed. Two pieces call for at least 20 extra faces.
        EXPECT_GE(faces, whole + 10 * pieces.size()) << "a cut is left open";

        run(21);
        EXPECT_FALSE(find_component<Model>()) << "a piece is left behind";
    }
}

TEST_F(Dismemberment, AHitFarFromEveryBoneCutsNothingAndOnlyABloodlessBodyIsCutAgain) {
    for (const bool blood : {true, false}) {
        cinderwake().show_bloodfx = blood;
        const PersonControl2& zombie = standing_zombie();
        // The point is 30 away from the body, so no part may come off, though the attempt still
        // counts for a body with blood.
        cut_at(zombie, {0, 0, 30});
        run(0.3);
        EXPECT_THAT(pieces_of(zombie), testing::IsEmpty());

        for (int again = 0; again < 2; ++again) {
            cut_at(zombie, zombie.cuello->position());
            run(0.3);
        }
        // With blood, the far attempt has used up the only cut and the neck stays on. Without
        // blood, the neck comes off, and the two cuts there leave one piece, not two.
        EXPECT_EQ(pieces_of(zombie).size(), blood ? 0 : 1);
    }
}

TEST_F(Dismemberment, AHeadShotKnocksTheHatOffAZombieThatWalksOn) {
    for (const int body : {5, 6, 7}) {
        clear_stage();
        PersonControl2& zombie = add_person(PersonKind::zombie, {}, "Prefabs/character07");
        zombie.cuerpo_id = body;
        set_walking(zombie, 1);
        const Ref<Object> hat = zombie.object().find_descendant("hat");

        // Damage of 1 leaves the zombie alive; the head zone and a point at the hat are what
        // should knock it off.
        zombie.activaBody(1, 1, -axis::forward, zombie.cuello, hat->position(), BodyZone::head);
        run(4);
        EXPECT_TRUE(hat->component<Model>());
        EXPECT_NEAR(hat->position().y, 0.1f, 0.2f);
        EXPECT_NE(hat->layer(), Layer::person);
        // After 4 seconds of walking the body has left the hat behind. Bounds that still reached
        // back to it would grow past this size.
        EXPECT_LT(length(zombie.bodyrenderer->bounds().size()), 3);
    }
}

}  // namespace
}  // namespace ashfall
