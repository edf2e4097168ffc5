#pragma once

#include "core/state/constants.h"
#include "platform/scene/component.h"

namespace ashfall {

class Renderer;

void read_value(const Value& value, calidad& quality);

/// Hides its object at one graphics quality.
class ShowHideResolution : public Component {
public:
    static void describe(Schema& schema) {
        schema.field("hideOnCalidad", &ShowHideResolution::hideOnCalidad);
    }

private:
    void on_create() override;

    calidad hideOnCalidad = calidad::minimal;
};

/// Shows a renderer between two moments, both counted from its start.
class ShowOnHideOn : public Component {
public:
    static void describe(Schema& schema);

private:
    void on_start() override;
    void show();
    void hide();

    Ref<Renderer> myrenderer;  ///< By default its object's.
    float timeonShow = 0;
    float timeonHide = 10;
};

/// Leaves the icons of the networks that this platform has.
class SocialNetworksBanner : public Component {
public:
    static void describe(Schema& schema);

private:
    void on_start() override;

    Ref<Object> gplus;
    Ref<Object> gpg;
    Ref<Object> gamecenter_icon;
};

/// Lets a close button hide a modal box that has no logic of its own.
class hideAction : public Component {
public:
    static void describe(Schema& schema) { schema.message("hide", &hideAction::hide); }

    void hide();
};

}  // namespace ashfall
