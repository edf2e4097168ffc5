#pragma once

#include <string>

#include "editor/browser/browser_dialog.h"

namespace ashfall {

class Button;
class TextInput;

/// Plays the level whose code is typed. A code is the name of a file in the levels' folder.
class ui_download_level : public BrowserDialog {
public:
    static void describe(Schema& schema);

    void update_codename();
    void play_downloadedlevel();
    void getRandomCode();

private:
    void on_start() override;

    Ref<TextInput> textinput;
    Ref<Text> ui_downloading_text;  ///< Says that the level is loading; it stays hidden.
    Ref<Object> btn_download;
    std::string codename;
};

/// Shows whether the chosen level has been completed, which it must be before it is shared.
class ui_share_level : public BrowserDialog {
public:
    static void describe(Schema& schema);

    void test_level();
    /// There is no server to upload to; the dialog says how to pass on the file instead.
    void action_upload_level() {}
    /// The text of an invitation, which nothing sends.
    std::string share_via_mail() const;

private:
    void on_start() override;
    void show_code();
    void show_tested();

    Ref<Text> mission_description_text, code_uploaded_level_text, file_text;
    Ref<Object> btn_check_level, icon_level_checked_ok, icon_level_checked_nook, ui_share;
    Ref<Button> btn_upload_level;
    std::string localfilename;
    std::string finalfileName;  ///< The code that an upload would have given it.
};

/// Hears that the game was opened through a link, and only logs it.
class URLManager : public Component {
public:
    static void describe(Schema& schema);

    void OnCustomURL(const std::string& url);
    void reset() { isloadingScene = false; }

private:
    void on_start() override { object().keep_across_scenes(); }
    void on_enable() override;

    bool isloadingScene = false;
};

}  // namespace ashfall
