/*
 * Supplies the stage and the handles for tests that work on single persons. The constructor lays
 * the floor, add_person puts a person on it, and set_walking or shoot then acts on that person
 * while the test runs time forward.
 */
#pragma once

#include "mission/person/person.h"
#include "platform/animation/animator.h"
#include "platform/render/model.h"
#include "support/engine_test.h"

namespace ashfall {

/// Persons made from the real templates, on a bare floor with no mission round them.
class CharacterTest : public EngineTest {
protected:
    CharacterTest() { clear_stage(); }

    // The box is 1 high and centred at -0.5, so its top lies at zero and a bone's y is its height
    // above the floor.
    void clear_stage() { load("object floor at=0,-0.5,0\n  BoxCollider size=900,1,900\n"); }

    static PersonControl2& add_person(int kind, Vec3 place = {},
                                      std::string_view path = "Prefabs/character01v2") {
        // No step runs here, so a test can still set fields such as cuerpo_id before the person's
        // first one.
        PersonControl2& person = *instantiate(path, place, {})->component<PersonControl2>();
        person.person_actual_type = kind;
        return person;
    }

    /// Starts it straight ahead, already at full speed.
    void set_walking(PersonControl2& person, float speed) {
        step();
        person.initialpos = create_object("start");
        person.targetOfthePerson = create_object("goal");
        // At the fastest speed used, 5.2, a goal 300 ahead lasts for over 57 seconds of walking.
        person.targetOfthePerson->set_position(person.object().position() + axis::forward * 300.0f);
        person.spawnIDs = {0, 1};
        person.actualspeed = person.targetspeed = speed;
        person.isActive = true;
    }

    static Object& bone(const PersonControl2& person, const std::string& name) {
        return *person.object().find_descendant("mixamorig_" + name);
    }
    static float head_height(const PersonControl2& person) { return bone(person, "Head").position().y; }

    static void shoot(PersonControl2& person, float damage, int zone = 3) {
        // The struck object and point are the chest whatever the zone; the zone is only passed
        // along.
        person.activaBody(damage, 1, -axis::forward, person.pecho, person.pecho->position(), zone);
    }
};

}  // namespace ashfall
