#pragma once

#include <memory>
#include <string>

#include "platform/scene/component.h"
#include "platform/scene/scene.h"

namespace ashfall {

class Text;

/// The scene "intro0": loads the language and goes on. A reset of the game starts again here.
class Intro : public Component {
public:
    static void describe(Schema& schema);

    /// Goes on only if the download host still accepts this build. Start-up does not ask.
    void check_minimum_version();

private:
    void on_start() override;
    void open_store();

    Ref<Text> loading_text;
    Ref<Object> warning_minversion;
};

/// The scene "intro": fits the game to the device, sets up a new player, and hands over to the main menu
/// or, the first time, to the opening cutscene.
class IntroControl : public Component {
public:
    static void describe(Schema& schema);

    void forzarpasarnivel() { yapuedespasardenivel = true; }
    void nextDownloadScene() { start_first_day("ServerMaps", "nextDownloadScene"); }
    /// The answer to an offer to restore the backup.
    void alertButtonClicked(const std::string& text);

private:
    void on_start() override;
    void on_update() override;
    Routine Starting();
    void next();
    void nexttutorial() { start_first_day("room", "nexttutorial"); }
    void start_first_day(std::string_view scene, std::string_view retry_message);

    Ref<Text> loading_text;
    std::shared_ptr<SceneLoad> async;
    bool resetvalues = false;          ///< This start wrote the first-install defaults.
    bool yapuedespasardenivel = true;  ///< The hand-over may go ahead.
};

}  // namespace ashfall
