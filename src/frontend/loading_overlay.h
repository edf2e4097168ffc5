#pragma once

#include <memory>

#include "platform/scene/component.h"
#include "platform/scene/scene.h"

namespace ashfall {

class FillBar;
class Text;

/// Covers the screen with a tip and a percentage while a scene loads. It outlives scenes.
class ui_loading_scene : public Component {
public:
    static void describe(Schema& schema);

    /// The one that exists, or else a new one.
    static Ref<ui_loading_scene> find_or_create();

    void LoadScene(const std::string& name);
    void press_continue();

    bool isloading = false;

private:
    void on_create() override;
    void on_update() override;
    void on_scene_loaded() override;
    void choose_tip();

    Ref<Object> master;
    Ref<Text> loading_text;
    Ref<Text> consejo;
    Ref<Object> manos;  ///< Shows how to hold the device.
    Ref<FillBar> progress_bar;
    std::shared_ptr<SceneLoad> async;
    float timetoload = 0;  ///< The real time at which the load began.
};

/// A screen's line with a tip drawn at random. Tutorials and players' levels go without.
class tips : public Component {
public:
    static void describe(Schema& schema);

private:
    void on_start() override;

    Ref<Object> tips_obj;
    Ref<Text> consejo;
};

}  // namespace ashfall
