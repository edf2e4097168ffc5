/*
 * Schedules an object's removal and, if asked, a fade in the second before it.
 */
#include "core/props/auto_destruction.h"

#include "platform/render/model.h"

namespace ashfall {
namespace {

constexpr float fade_seconds = 1;
constexpr float fade_tick = 0.1f;

}  // namespace

void AutoDestruction::describe(Schema& schema) {
    schema.field("timetodestroy", &AutoDestruction::timetodestroy);
    schema.field("hidingsoftly", &AutoDestruction::hidingsoftly);
}

void AutoDestruction::on_start() {
    after(timetodestroy, "destruction", &AutoDestruction::destruction);
    // A shorter life would give the fade a start of zero or less. With 5 seconds, it starts at 4
    // and takes 0.1 off the alpha every 0.1 seconds.
    if (hidingsoftly && timetodestroy > fade_seconds) {
        every(timetodestroy - fade_seconds, fade_tick, "hiding", &AutoDestruction::hiding);
    }
}

void AutoDestruction::hiding() {
    const Ref<Model> model = object().component<Model>();
    // An object without a model is still destroyed on time.
    if (!model) return;
    float& alpha = model->own_material().color.a;
    alpha = clamp01(alpha - fade_tick / fade_seconds);
}

void AutoDestruction::destruction() {
    cancel("hiding");
    object().destroy();
}

}  // namespace ashfall
