/*
 * Exercises the general helpers: a wrapper that records what a coroutine yields, a singleton
 * lookup, the activity log and a priority queue. The first three depend on the engine, so their
 * tests advance it with step(), load scenes or quit, and watch what survives. The queue is plain
 * data and needs no fixture.
 */
#include "core/state/game_state.h"
#include "core/utility/activity_log.h"
#include "core/utility/coroutine_wrapper.h"
#include "core/utility/priority_queue.h"
#include "core/utility/singleton.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "support/engine_test.h"

namespace ashfall {
namespace {

using Utility = EngineTest;

// An empty component, used both as the owner that coroutines run on and as the type that the
// singleton looks up.
class Service : public Component {};

Routine video() {
    co_yield 0;
    co_yield 1;
    co_yield 2;
}

TEST_F(Utility, AWrapperKeepsTheLastValueAndTellsAnEndFromAStop) {
    const Ref<Object> leaving = create_object("leaving");
    // The expected values fit a coroutine that yields 0 at once, 1 on the first step, 2 on the
    // second and ends on the third. Hiding the owner after one step therefore leaves 1 as the last
    // value, with Finished() still false.
    const CoroutineWrapper<int> watched(video(), create_object("staying")->add<Service>());
    const CoroutineWrapper<int> abandoned(video(), leaving->add<Service>());
    step();
    leaving->set_active(false);
    step();
    EXPECT_FALSE(watched.Finished());
    step();

    EXPECT_TRUE(watched.Finished() && watched.coroutine().is_done());
    EXPECT_EQ(watched.Result(), 2);
    EXPECT_FALSE(abandoned.Finished());
    EXPECT_EQ(abandoned.Result(), 1);
}

TEST_F(Utility, AWrapperWithoutAnOwnerWaitsToBeRun) {
    CoroutineWrapper<int> wrapper(video());
    step(5);
    EXPECT_FALSE(wrapper.Finished());
    create_object("screen")->add<Service>().run(wrapper.Run());
    step(3);
    EXPECT_TRUE(wrapper.Finished());
    EXPECT_EQ(wrapper.Result(), 2);
}

TEST_F(Utility, ASingletonIsFoundOrElseMadeToOutliveScenes) {
    const Ref<Service> placed = create_object("placed")->add<Service>();
    EXPECT_EQ(Singleton<Service>::Instance(), placed);
    load("object other");
    EXPECT_FALSE(Singleton<Service>::HasInstance());

    // With none in the scene, Instance() creates an object named after the type, and that object
    // survives the next load.
    const Ref<Service> made = Singleton<Service>::Instance();
    load("object other");
    EXPECT_EQ(made->object().name(), "Service");
    EXPECT_EQ(Singleton<Service>::Instance(), made);

    create_object("closer")->add<Singleton<Service>>();
    engine().quit();
    // After quitting, the lookup must give nothing rather than create a new object.
    EXPECT_FALSE(Singleton<Service>::Instance());
}

TEST_F(Utility, TheActivityLogKeepsTheNewestEightyEntriesOnlyWhileSwitchedOn) {
    screen_capture().logger_add_line("unseen");
    EXPECT_FALSE(file_exists(data_path("log.txt")));

    cinderwake().ALLOW_LOGGER = true;
    cinderwake().actualday = 3;
    preferences().set_int("sesiones", 5);
    screen_capture().logger_add_line("0");
    // The text has 80 line slots from the start: one entry and 79 empty lines make 80 line breaks.
    // Day and session count form the prefix.
    EXPECT_EQ(screen_capture().loggertxt(), "D3;S5;0" + std::string(80, '\n'));

    for (int entry = 1; entry <= 80; ++entry) screen_capture().logger_add_line(std::to_string(entry));
    const std::vector<std::string> lines = split_lines(screen_capture().loggertxt());
    ASSERT_EQ(lines.size(), 80);
    // Newest comes first; entry 81 pushed out "0".
    EXPECT_EQ(lines.front(), "D3;S5;80");
    EXPECT_EQ(lines.back(), "D3;S5;1");
}

TEST(PriorityQueue, GivesTheHighestPriorityFirstThoughNoTwoItemsCompareEqual) {
    struct Request {
        int priority;
        // Never returns 0: two equal requests each report 1 against the other, so the queue must
        // cope with ties that contradict themselves.
        int CompareTo(const Request& other) const { return priority > other.priority ? -1 : 1; }
        std::string ToString() const { return std::to_string(priority); }
    };
    PriorityQueue<Request> queue;
    for (const int priority : {1, 5, 3}) queue.Enqueue({priority});
    // This is heap order, not sorted order: 5 rises above 1, then 3 stays as the second child of
    // 5.
    EXPECT_EQ(queue.ToString(), "5 1 3 count = 3");
    EXPECT_TRUE(queue.IsConsistent());

    for (const int priority : {3, 9, 1, 7, 3, 0}) queue.Enqueue({priority});
    std::vector<int> order;
    while (queue.Count() > 0) order.push_back(queue.Dequeue().priority);
    EXPECT_THAT(order, testing::ElementsAre(9, 7, 5, 3, 3, 3, 1, 1, 0));
    EXPECT_THROW(queue.Dequeue(), std::out_of_range);
}

}  // namespace
}  // namespace ashfall
