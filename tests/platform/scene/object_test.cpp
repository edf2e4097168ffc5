/*
 * Checks the life of scene objects and their components: creation, start, update and destruction,
 * along with handles, searches, templates, copies, parents and scene loading. Witness logs its
 * create, start and destroy events and counts its updates, so a test can load a scene, step the
 * engine and compare the log or the fields. The order matters, since creation happens during load
 * or instantiate, while some effects, such as a destroy, show only after a step. Component types
 * must be registered before any scene names them.
 */
#include "platform/scene/object_builder.h"
#include "support/engine_test.h"
#include "support/matchers.h"

namespace ashfall {
namespace {

using testing::ElementsAre;

/// Writes what happens to it into the log.
class Witness : public Component {
public:
    // Scene text uses these names, not the C++ ones. The companion is called "friend" there, a
    // word that C++ reserves.
    static void describe(Schema& schema) {
        schema.field("number", &Witness::number);
        schema.field("friend", &Witness::companion);
        schema.field("places", &Witness::places);
        schema.message("set", &Witness::set);
    }

    void set(int value) { number = value; }

    int number = 0;
    // Stays at -1 until on_start copies number, so a component that never started cannot pass for
    // one that started with 0.
    int number_at_start = -1;
    int updates = 0;
    Ref<Witness> companion;
    std::vector<Ref<Object>> places;

private:
    void note(std::string_view event) { log_debug("{} {}", event, object().name()); }

    void on_create() override { note("create"); }
    void on_destroy() override { note("destroy"); }
    void on_start() override {
        note("start");
        number_at_start = number;
    }
    void on_update() override {
        ++updates;
        // A negative number makes the component fail on purpose, after the update has been
        // counted.
        if (number < 0) throw std::runtime_error("negative");
    }
};

class EagerWitness : public Witness {
public:
    static void describe(Schema& schema) { schema.start_first(); }
};

class Objects : public EngineTest {
protected:
    Objects() {
        register_components<Witness, EagerWitness>();
        write_asset("templates/pair.template", R"(
object pair
  Witness number=1 friend=half
  object half at=0,1,0
    Witness number=2
)");
    }

    static Witness& witness(std::string_view path) { return *find_object(path)->component<Witness>(); }
};

TEST_F(Objects, AllAreCreatedBeforeAnyStartsAndTheHiddenWait) {
    load(R"(
object a
  Witness disabled
  object sleeper hidden
    Witness
object b
  EagerWitness
)");
    // The disabled witness is still created and started, and only its updates are held back. The
    // hidden object gets neither event until it is shown. The eager one starts before a, though it
    // comes later in the scene.
    EXPECT_THAT(log, ElementsAre("create a", "create b", "start b", "start a"));

    log.clear();
    find_object("a/sleeper")->set_active(true);
    step();
    EXPECT_THAT(log, ElementsAre("create sleeper", "start sleeper"));
    EXPECT_EQ(witness("a").updates, 0);
    EXPECT_EQ(witness("b").updates, 1);
}

TEST_F(Objects, ACallerSetsFieldsBetweenCreationAndStartEvenWithTimeStopped) {
    set_time_scale(0);
    Witness& made = *instantiate("pair")->component<Witness>();
    EXPECT_TRUE(was_logged("create pair"));
    // on_create has already run inside instantiate, but on_start waits for the step, so a value
    // set here is the one it sees, not the template's 1.
    made.number = 7;
    step();
    EXPECT_EQ(made.number_at_start, 7);
    EXPECT_EQ(made.updates, 1);
}

TEST_F(Objects, AHandleOutlivesWhatItNamesWithoutDangling) {
    const Ref<Witness> half = instantiate("pair", {5, 0, 0}, {})->component<Witness>()->companion;
    half->object().root().destroy();
    // destroy only marks the tree, so the handle holds until the step. After that it tests false,
    // yet the fields and the position, (5, 0, 0) plus the half's own (0, 1, 0), can still be read
    // until a new scene is loaded.
    EXPECT_TRUE(half);
    step();
    EXPECT_FALSE(half);
    EXPECT_FALSE(find_object("half"));
    EXPECT_EQ(half->number, 2);
    EXPECT_THAT(half->object().position(), is_near({5, 1, 0}));

    load("");
    EXPECT_THROW(half->set(1), std::logic_error);
}

TEST_F(Objects, SearchesSkipTheHiddenButPathsReachThem) {
    load("object a\n  object b hidden\n    Witness\n    object c");
    EXPECT_FALSE(find_object("b"));
    EXPECT_FALSE(find_object("c"));
    EXPECT_FALSE(find_component<Witness>());
    EXPECT_TRUE(find_object("a/b/c"));
}

TEST_F(Objects, MessagesNeedNoReceiver) {
    const Ref<Object> pair = instantiate("pair");
    EXPECT_FALSE(pair->send("unknown"));
    EXPECT_TRUE(pair->send("set", 9));
    EXPECT_EQ(witness("pair").number, 9);
}

TEST_F(Objects, InstancesOverrideTheirTemplateAndKeepTheirReferencesApart) {
    load(R"(
instance pair name=first
instance pair name=second layer=8
  Witness places=first/half,.
  child half at=0,3,0
    Witness number=5
)");
    EXPECT_EQ(witness("first").companion->number, 2);
    EXPECT_EQ(witness("second").number, 1);
    // The friend is found within its own instance: 5 is the number given to the second half, where
    // the first one has 2. In places, the dot names the object itself.
    EXPECT_EQ(witness("second").companion->number, 5);
    EXPECT_EQ(find_object("second/half")->layer(), 8);
    EXPECT_THAT(witness("second").places, ElementsAre(find_object("first/half"), find_object("second")));
}

TEST_F(Objects, ACopyRemapsOnlyTheReferencesThatPointInsideIt) {
    load("object outside\ninstance pair\n  Witness places=outside,half");
    witness("pair").number = 4;
    const Ref<Object> copy = duplicate(*find_object("pair"));
    const Witness& twin = *copy->component<Witness>();
    EXPECT_EQ(twin.number, 4);
    // The friend must be the copy's own half; pointing at the original's would tie the two
    // together.
    EXPECT_EQ(twin.companion, copy->find("half")->component<Witness>());
    EXPECT_THAT(twin.places, ElementsAre(find_object("outside"), copy->find("half")));
}

TEST_F(Objects, ReparentingKeepsThePoseInTheWorld) {
    load("object carrier at=1,2,3 turn=0,90,0 scale=2\nobject load at=4,0,0 turn=20,0,0");
    const Ref<Object> carrier = find_object("carrier");
    const Ref<Object> carried = find_object("load");
    carried->set_parent(carrier);
    EXPECT_THAT(carried->position(), is_near({4, 0, 0}));
    EXPECT_THAT(carried->forward(), is_near(from_euler({20, 0, 0}) * axis::forward));
    // The carrier has a scale of 2, so the load's scale relative to it has to become a half.
    EXPECT_THAT(carried->world_scale(), is_near(Vec3(1)));

    carrier->move_by({0, 10, 0});
    EXPECT_THAT(carried->position(), is_near({4, 10, 0}));
    // The carrier is now above the load, so this would make a loop of parents.
    EXPECT_THROW(carrier->set_parent(carried), std::logic_error);
}

// Detaches a child while the tree around it is still being created. The exact log in the test
// below shows that the child is then neither skipped nor created twice.
class Orphaner : public Component {
    void on_create() override { object().child(0).set_parent({}); }
};

TEST_F(Objects, AChildLetGoWhileItsParentIsCreatedIsCreatedToo) {
    register_components<Orphaner>();
    load("object a\n  Orphaner\n  object b\n    Witness");
    EXPECT_THAT(log, ElementsAre("create b", "start b"));
}

TEST_F(Objects, AnExceptionIsLoggedAndTheOthersGoOn) {
    load("object a\n  Witness number=-1\nobject b\n  Witness");
    step();
    EXPECT_EQ(witness("b").updates, 1);
    EXPECT_THAT(take_faults(), ElementsAre("exception in Witness: negative"));
}

TEST_F(Objects, AMistakeNamesFileObjectAndFieldAndLeavesTheOldScene) {
    load("object old");
    load("object a\n  object b\n    Witness numbr=1");
    // The misspelt field is on the third line of the second scene loaded by this test, hence test2
    // and 3.
    EXPECT_THAT(
        take_faults(),
        ElementsAre(testing::EndsWith("scenes/test2.scene:3: Witness: has no field \"numbr\" (on a/b)")));
    EXPECT_TRUE(find_object("old"));
}

TEST_F(Objects, ScenesLoadPlainlyAdditivelyAndGradually) {
    write_asset("scenes/extra.scene", "object extra");
    load("object kept\nobject passing");
    find_object("kept")->keep_across_scenes();
    load_scene_additive("extra");
    step();
    EXPECT_TRUE(find_object("passing") && find_object("extra"));
    EXPECT_EQ(scene_name(), "test1");

    const auto loading = load_scene_async("extra");
    // Holds the finished load back: progress stops at 0.9 and the old scene stays until the flag
    // is set again. The next step then swaps the scenes, and only the object marked to be kept
    // survives.
    loading->may_activate = false;
    step(10);
    EXPECT_FLOAT_EQ(loading->progress, 0.9f);
    EXPECT_TRUE(find_object("passing"));

    loading->may_activate = true;
    step();
    EXPECT_TRUE(loading->is_done);
    EXPECT_FALSE(find_object("passing"));
    EXPECT_TRUE(find_object("kept"));

    engine().step(3);  // The time that the load took is not played.
    EXPECT_LE(delta_time(), fixed_step_seconds);
}

}  // namespace
}  // namespace ashfall
