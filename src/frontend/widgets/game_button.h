#pragma once

#include <string>
#include <vector>

#include "platform/audio/sound_clip.h"
#include "platform/ui/button.h"

namespace ashfall {

class Text;

/// The button of every screen. It can keep quiet behind a modal window, and dim its texts when pressed.
class tk2dUIItem : public Button {
public:
    static void describe(Schema& schema);

    void DoSendMessage(const std::string& name);

    Ref<Object>& sendMessageTarget = target;
    std::string& SendMessageOnDownMethodName = down_message;
    std::string& SendMessageOnUpMethodName = up_message;
    std::string& SendMessageOnClickMethodName = click_message;
    std::string& SendMessageOnReleaseMethodName = release_message;

    /// Holds back its messages only: its subscribers still hear, which the tutorials rely on.
    bool dont_work_if_ui_window_opened = false;
    bool deactivateTextOnPress = false;

private:
    void on_create() override;
    void send_step(const std::string& message) override { DoSendMessage(message); }
    bool is_locked() const;
    void dim_texts();
    void activateText();

    SoundClip sound;
    bool pressdeactivateontime = false;
    std::vector<Ref<Text>> mytexts;
    std::vector<int> oldTextureGradient_value;
    std::vector<float> old_alphas_value;
};

/// Gives a button another receiver and release message when told to.
class tk2dAssignTargetToButton : public Component {
public:
    static void describe(Schema& schema);

    void updatetarget();

    Ref<tk2dUIItem> itembutton;
    Ref<Object> newtarget;
    std::string MessageOnReleaseName = "hide_nivel";
};

}  // namespace ashfall
