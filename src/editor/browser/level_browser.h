#pragma once

#include <optional>
#include <vector>

#include "editor/level_store.h"
#include "platform/scene/component.h"

namespace ashfall {

class ScrollArea;
class Sprite;
class Text;
class localmission_info;
class ui_loading_scene;

/// The browser of the players' levels: a row of cards, and the chosen level's details below.
class ServerMapsRequest : public Component {
public:
    static constexpr int no_filter = -1;
    static void describe(Schema& schema);

    void loadMissions();
    void select_local_map(const ServerMaps::mapainfo& mymapa);
    /// The tag that is already chosen shows all levels again.
    void filterByTag(int tagSelected);
    void delete_local_mission(const ServerMaps::mapainfo& mymapa);

    void open_create_ui();
    void open_download_ui();
    void share_local_mission();

    void edit_local_mission();
    /// Spends a unit of energy on the chosen level.
    void play_external_mission();
    /// The same for any level. False when nothing was started.
    bool play(const ServerMaps::mapainfo& level);
    /// Opens the editor on the empty level that the store has prepared.
    void create_new_local_mission();
    void show_tutorial();
    void go_back();

    std::optional<ServerMaps::mapainfo> local_mapainfo_selected;
    int tagFiltered = no_filter;

private:
    void on_start() override;
    void list_levels();
    void reopen_share_dialog();
    void show_invitation(bool shown);
    void skip_invitation() { show_invitation(false); }
    template <int tag>
    void filter() {
        filterByTag(tag);
    }
    /// Makes it the current mission, or tells the player that it cannot be read.
    static bool take_up(const ServerMaps::mapainfo& level);
    void play_local_mission();
    void enter_map(bool to_edit);

    Ref<ui_loading_scene> myloader;
    Ref<Object> tutorial_obj, main_obj;
    Ref<ScrollArea> scrollableArea;
    Ref<Object> mission_template, content_list;
    std::vector<Ref<Sprite>> tagsbase;  ///< The filter's marks, by tag.
    std::vector<Ref<localmission_info>> localmission_infos;

    Ref<Object> description_mission;
    Ref<Sprite> selectedlevel_regionicon;
    Ref<Text> selectedlevel_name, selectedlevel_region, selectedlevel_description, selectedlevel_mode;
    Ref<Object> selectedlevel_helicoptero, reward_obj, ui_completed_obj;
    Ref<Text> reward_text;
    Ref<Object> btns_local, btns_external, btn_example;

    bool pressplay = false;
};

}  // namespace ashfall
