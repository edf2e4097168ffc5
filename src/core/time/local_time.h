#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace ashfall {

/// A reading of the device's wall clock. It knows no time zone, so every day has 86400 seconds.
using LocalTime = std::chrono::local_seconds;

LocalTime local_now();
LocalTime midnight_before(LocalTime time);
/// "2026-01-04 10:00:00".
std::string date_time_text(LocalTime time);

/// Some stored times count ticks of 100 nanoseconds.
inline constexpr std::int64_t ticks_in_a_second = 10'000'000;
inline constexpr std::int64_t ticks_in_a_day = 86400 * ticks_in_a_second;
inline std::int64_t now_in_ticks() {
    return local_now().time_since_epoch().count() * ticks_in_a_second;
}

/// Time stamps, and the two questions that the main menu asks of the calendar.
struct ConvertTime {
    /// Seconds since the clock showed 1970-01-01 00:00. Saves keep stamps in 32 bits, so it wraps in 2038.
    static std::int64_t convert_seconds(LocalTime mytime);
    /// The stamp of this moment, as saves keep it.
    static int now_stamp();

    /// Counts the days since installation, and makes the daily reward due on the first call of a new one.
    static void CalculateisNextDay();
    /// Whether the player may be asked for a rating now: more than `minutosiniciales` after installing, then
    /// more than `minutosintermedias` after the last time. Answering true records the moment.
    static bool ShowReviewPopup(int minutosiniciales, int minutosintermedias);
};

}  // namespace ashfall
