#include "platform/render/scenery/scenery.h"

#include "platform/base/text.h"
#include "platform/data/assets.h"
#include "platform/render/scenery/scenery_painter.h"

namespace ashfall {

Scenery::Scenery() = default;
Scenery::~Scenery() = default;

void Scenery::describe(Schema& schema) {
    Environment::describe(schema);
    schema.field("name", &Scenery::name);
    schema.field("weather", &Scenery::weather, &Scenery::set_weather);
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
