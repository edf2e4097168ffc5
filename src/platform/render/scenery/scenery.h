#pragma once

#include <memory>
#include <string>

#include "platform/render/environment.h"

namespace ashfall {

class SceneryPainter;

/// Everything in a map that never moves, with the light that the build baked for it from
/// "scenery/NAME.scenery". It stands at the world's origin, wherever its object is.
class Scenery : public Environment {
public:
    static void describe(Schema& schema);

    Scenery();
    ~Scenery() override;

    const std::string& weather() const { return weather_; }
    /// Changes the light, the sky, and the parts and colours that go with the weather. A name that
    /// the scenery lacks stands for its first.
    void set_weather(const std::string& weather);

    void on_create() override;
    Probe light_at(Vec3 place) const override;
    bool draws_in(Queue /*queue*/) const override { return true; }
    void draw(DrawContext& context) override;
    void verify() const override;

    std::string name;

private:
    Climate own_climate() const override;
    SceneryPainter& painter() const;

    std::string weather_;
    mutable std::unique_ptr<SceneryPainter> painter_;
};

}  // namespace ashfall
