/*
 * Runs the dialogs that open a level by its code and that prepare one for sharing, and logs links
 * that open the game. The download dialog looks the code up among the local levels and hands the
 * result to the browser's play. The share dialog works from the browser's chosen level and reads
 * two preferences, one under the level's name for its code and one under level_key::tested for its
 * completion. A test started there leaves the level's name in TestScene, by which the browser
 * finds the level and opens the dialog again.
 */
#include "editor/browser/sharing.h"

#include "core/text/language.h"
#include "frontend/widgets/notice.h"
#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/storage/preferences.h"
#include "platform/storage/settings.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "platform/ui/text_input.h"

namespace ashfall {
namespace {

constexpr float untested_alpha = 0.25f;

std::string escaped_html(std::string_view text) {
    // The ampersand must be replaced first. Done last, it would also hit the entities just
    // written, and a typed < would end as &amp;lt; instead of &lt;.
    return replace_all(replace_all(replace_all(text, "&", "&amp;"), "<", "&lt;"), "\"", "&quot;");
}

}  // namespace

void ui_download_level::describe(Schema& schema) {
    // This describe hides the base's static one and does not extend it, so the base's entries have
    // to be added by an explicit call.
    BrowserDialog::describe(schema);
    schema.field("textinput", &ui_download_level::textinput);
    schema.field("ui_downloading_text", &ui_download_level::ui_downloading_text);
    schema.field("btn_download", &ui_download_level::btn_download);
    schema.message("update_codename", &ui_download_level::update_codename);
    schema.message("play_downloadedlevel", &ui_download_level::play_downloadedlevel);
    schema.message("getRandomCode", &ui_download_level::getRandomCode);
}

void ui_download_level::on_start() {
    ui_downloading_text->object().set_active(false);
    textinput->set_focus(true);
}

// Copies the input into codename, which is what play_downloadedlevel looks up; text that has not
// passed through here is not used.
void ui_download_level::update_codename() {
    codename = textinput->text();
    btn_download->set_active(true);
    ui_downloading_text->object().set_active(false);
}

void ui_download_level::play_downloadedlevel() {
    // An unknown code changes nothing, so that the player can mend it; a level that is there but cannot
    // be taken in says why.
    const std::optional<ServerMaps::mapainfo> level = server_maps().get_local_mission_info(codename);
    if (!level) {
        if (server_maps().is_there(codename)) Notice::show(server_maps().refusal(codename));
        return;
    }
    ui_downloading_text->set_text(load_language().gettext("LOADING") + "...");
    // First, because playing, or the popup that offers energy, sets the modal flag anew.
    close();
    browser->play(*level);
}

void ui_download_level::getRandomCode() {
    btn_download->set_active(true);
    ui_downloading_text->object().set_active(false);
    // Codes would be drawn from a list of the best levels, which nothing supplies.
    log_debug("has BUSCADO DEMASIADO!");
}

void ui_share_level::describe(Schema& schema) {
    BrowserDialog::describe(schema);
    schema.field("mission_description_text", &ui_share_level::mission_description_text);
    schema.field("code_uploaded_level_text", &ui_share_level::code_uploaded_level_text);
    schema.field("file_text", &ui_share_level::file_text);
    schema.field("btn_check_level", &ui_share_level::btn_check_level);
    schema.field("icon_level_checked_ok", &ui_share_level::icon_level_checked_ok);
    schema.field("icon_level_checked_nook", &ui_share_level::icon_level_checked_nook);
    schema.field("ui_share", &ui_share_level::ui_share);
    schema.field("btn_upload_level", &ui_share_level::btn_upload_level);
    schema.message("test_level", &ui_share_level::test_level);
    schema.message("action_upload_level", &ui_share_level::action_upload_level);
}

void ui_share_level::on_start() {
    // Opening the dialog ends any pending test, so a name left from an earlier one cannot reopen
    // it later.
    cinderwake().TestScene.clear();
    // Without a chosen level localfilename stays empty. It must be settled before show_code and
    // show_tested, which build their preference keys from it.
    if (browser && browser->local_mapainfo_selected) {
        mission_description_text->set_text(browser->local_mapainfo_selected->description);
        localfilename = browser->local_mapainfo_selected->path;
    }
    file_text->set_text(format("myLocalScenes/{}.txt", localfilename));
    show_code();
    show_tested();
}

void ui_share_level::show_code() {
    // The code is kept under the level's bare name, which a file from elsewhere may share with one of the
    // game's own values; only the names that this device gives out can have been uploaded from here.
    const bool is_uploaded =
        server_maps().is_own_level_name(localfilename) && preferences().has(localfilename);
    // share_via_mail uses this code as the link's target, so the invitation has a code only for an
    // uploaded level.
    finalfileName = is_uploaded ? preferences().get_text(localfilename) : "";
    code_uploaded_level_text->set_text(finalfileName);
    // The sharing panel and the upload button exclude each other: a level with a code has nothing
    // left to upload.
    ui_share->set_active(is_uploaded);
    btn_upload_level->object().set_active(!is_uploaded);
}

void ui_share_level::show_tested() {
    // The key's presence alone counts as completed; its value is not read.
    const bool is_tested = preferences().has(level_key::tested(localfilename));
    icon_level_checked_ok->set_active(is_tested);
    icon_level_checked_nook->set_active(!is_tested);
    btn_check_level->set_active(!is_tested);
    // An untested level's upload button is switched off, not hidden, with an alpha of 0.25.
    // Whether it is visible at all is decided in show_code.
    is_tested ? btn_upload_level->switch_on() : btn_upload_level->switch_off(untested_alpha);
}

void ui_share_level::test_level() {
    // The dialog closes before play, which may take the window flag for itself.
    close();
    // A level must be chosen, or value() throws. The name is stored only if play really started
    // something, and in time, because the scene is loaded after play's short delay.
    if (browser->play(browser->local_mapainfo_selected.value())) cinderwake().TestScene = localfilename;
}

// Fills the placeholders strictly in order. The code and the title are escaped because they are
// not fixed texts: a quotation mark in the code would otherwise end the href early.
std::string ui_share_level::share_via_mail() const {
    return format(R"(<h3>{}: <a href="ashfall://{}">{}</a></h3><p>{}. {}? <a href="{}">{}</a></p>)",
                  load_language().gettext("I just created great level in Ashfall"),
                  escaped_html(finalfileName), escaped_html(mission_description_text->text()),
                  load_language().gettext("You need to have Ashfall installed on your device"),
                  load_language().gettext("Don't have Ashfall"), setting("store_page_url"),
                  load_language().gettext("Download it free on the AppStore"));
}

void URLManager::describe(Schema& schema) {
    schema.message("OnCustomURL", &URLManager::OnCustomURL);
    schema.message("reset", &URLManager::reset);
}

void URLManager::on_enable() {
    log_debug("ONENABLE OnCustomURL");
}

void URLManager::OnCustomURL(const std::string& url) {
    if (!isloadingScene) log_debug("OnCustomURL = {}", url);
}

}  // namespace ashfall
