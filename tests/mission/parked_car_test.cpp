/*
 * Shoots a parked car's window twice and times its alarm, which must neither restart nor last
 * longer for the second hit.
 */
#include "mission/vehicles/parked_car.h"

#include "platform/audio/audio_source.h"
#include "platform/time/clock.h"
#include "support/mission_test.h"

namespace ashfall {
namespace {

class ParkedCar : public MissionTest {};

TEST_F(ParkedCar, AShotSoundsTheAlarmForTenSecondsHoweverOftenTheCarIsHit) {
    begin({zombie(far_east)});
    shoot("windows");
    run(0.2);
    const car_control& car = *shown_object("windows").root().component<car_control>();
    ASSERT_TRUE(car.alarmaactiva);
    const float rang = game_time();
    EXPECT_TRUE(car.object().component<AudioSource>()->is_playing());

    run(5);
    shoot("windows");
    // The second hit comes about 5 seconds in. An alarm that started again would end near 15 and
    // miss the window of 9.5 to 10.5.
    ASSERT_TRUE(run_until([&] { return !car.alarmaactiva; }, 15));
    EXPECT_NEAR(game_time() - rang, 10, 0.5f);
    EXPECT_FALSE(car.object().component<AudioSource>()->is_playing());
}

}  // namespace

}  // namespace ashfall
