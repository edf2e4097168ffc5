#include "platform/render/scenery/scenery.h"

#include "platform/base/text.h"
#include "platform/data/assets.h"
#include "platform/render/patterns.h"
#include "platform/render/render_system.h"
#include "platform/render/scenery/scenery_painter.h"

namespace ashfall {

Scenery::Scenery() = default;
Scenery::~Scenery() = default;

void Scenery::describe(Schema& schema) {
    Environment::describe(schema);
    schema.field("name", &Scenery::name);
    schema.field("weather", &Scenery::weather, &Scenery::set_weather);
}

void Scenery::on_create() {
    Environment::on_create();
    // The patterns take a good part of the first frame that shows a map: they are painted while the
    // rest of the scene is built. A game that does not draw never needs them.
    if (render_system().has_drawn()) start_painting_patterns();
}

void Scenery::set_weather(const std::string& weather) {
    if (weather != weather_) painter_.reset();
    weather_ = weather;
}

void Scenery::verify() const {
    if (!asset_exists(format("scenery/{}.faces", name)))
        throw DataError(format("there is no scenery \"{}\"", name));
}

SceneryPainter& Scenery::painter() const {
    if (!painter_) painter_ = std::make_unique<SceneryPainter>(name, weather_);
    return *painter_;
}

Climate Scenery::own_climate() const {
    return painter().climate();
}

Probe Scenery::light_at(Vec3 place) const {
    return painter().probes().at(place);
}

void Scenery::draw(DrawContext& context) {
    if (context.queue == Queue::blended) Environment::draw(context);
    painter().paint(context);
}

}  // namespace ashfall
