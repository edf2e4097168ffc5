#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/missions/mission_person.h"
#include "platform/base/process_state.h"
#include "platform/math/vector.h"

namespace ashfall {

/// Whose level it is: `mapainfo::tagtype`.
struct LevelTag {
    static constexpr int own = 0;
    static constexpr int friends = 1;
    static constexpr int downloaded = 2;
    static constexpr int example = 3;
};

/// Plain preferences that the browser and the editor share.
namespace level_key {

inline constexpr std::string_view tutorial_hidden = "hidetutEditor";
/// Present once a level has been completed.
inline std::string tested(std::string_view level) {
    return std::string(level) + "_tested";
}

}  // namespace level_key

/// The players' own levels: a text file each, in the folder "myLocalScenes". A level's name, without the
/// ".txt", is its identity and its code. Files may come from other people, so nothing in them is trusted.
struct ServerMaps {
    /// What is known of a level without playing it.
    struct mapainfo {
        std::string id;
        std::string id_user;  ///< Its author.
        std::string id_fb;    ///< The author in the social network; "0" for none.
        std::string fb_friendname;
        bool isdownloaded = false;  ///< Its file is not called what it was created as.
        bool iscreatedbyuser = false;
        std::string description;  ///< Its title.
        std::string path;         ///< Its name.
        int region = 0;
        int difficult = 0;  ///< 50, 100, 150 or 200: also what completing it pays.
        int zombies = 0;
        int humans = 0;
        int helicopter = 0;
        int superzombies = 0;
        bool hasZombiesBlocked = false;
        bool istestedOK = false;  ///< It has been completed on this device.
        int tagtype = LevelTag::own;
        std::vector<int> superzombies_included;
    };

    static constexpr std::string_view example_author = "example";
    static constexpr int difficulty_step = 50;

    // level_store.cpp
    void checkLocalPath();
    /// Throws a DataError for a name that could lead out of the folder.
    std::string file_of(std::string_view level);
    /// Whether there is a level of that name.
    bool is_there(std::string_view level);
    /// Lists the folder, after writing the examples if that has never been done.
    void getFilesfromLocalFolder();
    void addtemplateLocalMissions();
    void delete_local_mission(std::string_view filename);
    std::string author_id();
    /// Counts on to a name that no level has.
    std::string next_level_name();
    /// Whether it is a name that `next_level_name` gives out on this device.
    bool is_own_level_name(std::string_view name);
    /// Empty for a difficulty that has no name.
    std::string modefrommission(int power);
    std::vector<int> list_zombies_permitted();
    void Load_ZombiesFile();

    // level_reader.cpp
    std::optional<mapainfo> get_local_mission_info(std::string_view manualfilename);
    /// Makes a level the current mission. One that is unreadable, or names what its map lacks, is logged,
    /// changes nothing and answers false.
    bool carga_local_mision_inLoadMission(std::string_view manualfilename, int numregion = 0);
    /// Why a level cannot be made the current mission, in the player's words; empty when it can.
    std::string refusal(std::string_view manualfilename);
    void create_empty_local_mision(std::string_view filename, std::string_view userID,
                                   std::string_view missiondescription, int numregion, int difficultad,
                                   int boolhelicoptero);

    // level_writer.cpp, in the order that they are called.
    void reset_local_lines();
    void local_add_line_1(std::string_view filename, std::string_view id_user, std::string_view description,
                          int region, int difficult, int zombies, int humans_permitted,
                          std::string_view weather, std::string_view fbid, int controlversion);
    void local_add_line_2(float posOffset, Vec3 rotation, int posplayerid, int helicopter,
                          int helicoptertime);
    void local_add_line_zombie(const MissionPerson& person);
    /// Replaces the file whole, or leaves it as it was, logs why and answers false.
    bool save_local_mission(std::string_view filename);
    /// A text without the characters that would break a level's file.
    std::string storable(std::string_view text);

    std::string filepath;
    std::vector<std::string> filesFromPath;  ///< The last in the alphabet first.
    std::vector<std::optional<mapainfo>> local_maps;
    std::optional<mapainfo> local_map_selected;
    /// The current mission was made by `create_empty_local_mision`, at some time in this run.
    bool newemptymission = false;
    std::vector<int> superzombies_permitted;
    std::vector<int> list_zombies_id;
    std::vector<std::string> list_zombies_names;

private:
    std::string local_line1, local_line2;
    std::vector<std::string> local_lines_zombies;
};

/// The process's one `ServerMaps`, made when it is first asked for.
inline ServerMaps& server_maps() {
    return process_wide<ServerMaps>();
}

}  // namespace ashfall
