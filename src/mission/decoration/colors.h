#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace ashfall {

class Model;
class Sprite;

/// Gives the scene's haze a colour of its own.
class Fog : public Component {
public:
    static void describe(Schema& schema) { schema.field("fogColor", &Fog::fogColor); }

private:
    void on_start() override;

    Color fogColor;
};

/// Lets a sprite glow to another colour and back, with a rest in between.
class buttonAnimatedColor : public Component {
public:
    static void describe(Schema& schema);

private:
    void on_start() override;

    Ref<Sprite> buttonBase;
    Color colorTo;
    float aniTime = 1;
    float aniLoop = 4;
};

/// Tints the models that it lists, or else all below it.
class changecolor : public Component {
public:
    static void describe(Schema& schema);

private:
    void on_create() override;

    bool dochangecolor = true;
    std::vector<Ref<Model>> allmesh;
    Color mycolor;
};

}  // namespace ashfall
