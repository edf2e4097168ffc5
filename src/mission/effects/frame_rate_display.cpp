/*
 * Counts late updates and about twice a second writes their average rate to the text, until some
 * twelve seconds have passed and the object switches itself off.
 */
#include "mission/effects/frame_rate_display.h"

#include "core/state/game_state.h"
#include "core/text/language.h"
#include "platform/base/text.h"
#include "platform/ui/text.h"

namespace ashfall {
namespace {

constexpr float updateInterval = 0.5f;
constexpr float time_showing = 12;

}  // namespace

void FPSDisplay::describe(Schema& schema) {
    schema.field("fps_text", &FPSDisplay::fps_text);
}

void FPSDisplay::on_create() {
    first_time = lastInterval = real_time();
    fps_text->set_text("");
    if (!cinderwake().force60fps) object().set_active(false);
}

void FPSDisplay::on_late_update() {
    ++frames;
    const float elapsed = real_time() - lastInterval;
    if (elapsed <= updateInterval) return;

    // Divides by the time that really passed, not by updateInterval: 31 frames in 0.52 s show
    // 59.62. The exchange also restarts the count for the next interval.
    fps_text->set_text(format("{:.2f} {} ", static_cast<float>(std::exchange(frames, 0)) / elapsed,
                              load_language().gettext("FPS")));
    lastInterval = real_time();
    if (lastInterval - first_time > time_showing) object().set_active(false);
}

}  // namespace ashfall
