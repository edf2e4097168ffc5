#pragma once

#include <deque>
#include <vector>

#include "platform/render/material.h"
#include "platform/render/patterns.h"
#include "platform/render/renderer.h"

namespace ashfall {

/// A band that always faces the camera, changing in width and colour from its start to its end.
class Ribbon : public Renderer {
public:
    static void describe(Schema& schema);

    /// Its own material, copied from the shared one if need be, so that a change shows on it alone.
    Material& own_material() { return Material::own(material); }

    Bounds bounds() const override;
    void draw(DrawContext& context) override;

    Vec2 width{0.1f};  ///< At the start and at the end.
    Color color;
    Color end_color;
    Stamp stamp = Stamp::solid;  ///< Gives the profile across it.
    std::shared_ptr<Material> material;

protected:
    /// Points in the world, each with how far along it lies, from 0 to 1, as w.
    virtual std::vector<Vec4> path() const = 0;
};

/// A ribbon through given points.
class Line : public Ribbon {
public:
    static void describe(Schema& schema);

    std::vector<Vec3> points;
    bool local = false;  ///< The points move with its object.

private:
    std::vector<Vec4> path() const override;
};

/// A ribbon that its object leaves behind as it moves.
class Trail : public Ribbon {
public:
    static void describe(Schema& schema);

    void clear() { marks_.clear(); }

    float lifetime = 0.5f;  ///< Seconds.

private:
    struct Mark {
        Vec3 position;
        float time;
    };

    void on_enable() override;
    void on_late_update() override;
    std::vector<Vec4> path() const override;

    std::deque<Mark> marks_;  // The newest first.
};

}  // namespace ashfall
