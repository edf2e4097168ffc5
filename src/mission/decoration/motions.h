#pragma once

#include "platform/animation/easing.h"
#include "platform/scene/component.h"

namespace ashfall {

class Particles;

/// Bobs up and down, and either rocks or darts its gaze about.
class ojos : public Component {
public:
    static void describe(Schema& schema);

private:
    void on_start() override;
    void on_update() override;

    float amplitud = 1;
    float velocidad = 1;
    Vec3 rotationangle;
    float velocidadrotation = 1;
    bool addRandomRotation = false;
    Vec3 originalpos;
    Vec3 orginalRotation;
    Quat targetRotation;
};

/// Drifts to and fro round its starting place, at a pace of its own.
class wintermove : public Component {
public:
    static void describe(Schema& schema) { schema.field("sesgo", &wintermove::sesgo); }

private:
    void on_start() override;
    void on_update() override;

    Vec3 sesgo{5, 0, 5};
    Vec3 initialpos;
    float multiplicadorX = 1;
    float multiplicadorY = 1;
};

/// Spins once, rests, and spins again.
class RotateStar : public Component {
public:
    static void describe(Schema& schema);

    void Play();

private:
    void on_start() override { Play(); }

    float timeToStart = 0;
    Vec3 rotationto{0, 360, 0};
    float delay = 2.5f;
    float timerotate = 2;
    Ease easetyper = Ease::in_back;
};

/// Keeps to another object's position, without turning with it.
class samepos : public Component {
public:
    static void describe(Schema& schema);

private:
    void on_update() override { object().set_position(target->position() + initialoffset); }

    Ref<Object> target;
    Vec3 initialoffset;
};

/// Stays upright and turned to the main camera, and is not drawn while behind it.
class BillboardLaub : public Component {
    void on_start() override;
    void on_update() override;

    Ref<Object> mainCamTransform;
};

/// Now and then a gust of dust, which may carry a paper or two.
class paperswind : public Component {
public:
    static void describe(Schema& schema);

private:
    void on_start() override { await_gust(); }
    void on_disable() override { cancel("activeWind"); }
    void await_gust();
    void activeWind();

    Ref<Particles> smoke;
    Ref<Particles> papers;
};

}  // namespace ashfall
