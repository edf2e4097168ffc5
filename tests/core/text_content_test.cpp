#include <map>
#include <set>

#include "core/missions/mission_record.h"
#include "core/state/game_state.h"
#include "core/text/language.h"
#include "core/text/text_asset.h"
#include "core/weapons/weapon_table.h"
#include "economy/explorer/explorer_events.h"
#include "frontend/gallery/zombie_names.h"
#include "platform/base/text.h"
#include "platform/data/assets.h"
#include "platform/storage/files.h"
#include "support/engine_test.h"

namespace ashfall {
namespace {

/// The game's own texts, without the fixtures on top.
class TextContent : public EngineTest {
protected:
    TextContent() { set_asset_folders(built_in_asset_folders()); }
};

/// Takes the string literals off the front of some code, joined as the compiler joins them.
std::string take_literals(std::string_view& code) {
    std::string text;
    for (code = trim(code); code.starts_with('"'); code = trim(code.substr(1))) {
        for (code.remove_prefix(1); code.at(0) != '"'; code.remove_prefix(1)) {
            if (code.front() == '\\') code.remove_prefix(1);
            text += code.front();
        }
    }
    return text;
}

/// The keys of the calls whose whole argument is literal.
std::vector<std::string> keys_asked_for(std::string_view code) {
    constexpr std::string_view call = "gettext(";
    std::vector<std::string> keys;
    for (auto at = code.find(call); at != std::string_view::npos; at = code.find(call)) {
        code.remove_prefix(at + call.size());
        const std::string key = take_literals(code);
        if (!key.empty() && code.starts_with(')')) keys.push_back(key);
    }
    return keys;
}

/// Each key that the game needs, with one place that needs it.
std::map<std::string, std::string> needed_keys() {
    std::map<std::string, std::string> keys;
    for (const auto& file : std::filesystem::recursive_directory_iterator(source_folder() / "src")) {
        if (!file.is_regular_file()) continue;
        for (const std::string& key : keys_asked_for(*read_file(file.path())))
            keys.emplace(key, file.path().filename());
    }
    weapons_manager().Load_armas();
    for (const std::string& key : weapons_manager().weapon_description) keys.emplace(key, "the weapon table");
    for (const std::string& key : weapons_manager().arma_name) keys.emplace(key, "the weapon table");
    for (const std::string& region : weapons_manager().region_asociada) {
        if (region != "0") keys.emplace(region.substr(region.find('-') + 1), "the weapon table");
    }
    load_mission().load_regions_names();
    for (const std::string& title : load_mission().maps_titles) keys.emplace(title, "the region titles");
    for (const ZombiesNames::Entry& zombie : ZombiesNames::all()) keys.emplace(zombie.name, "zombiesroom");
    ExplorerActions::Load_Actions();
    for (const ExplorerActions::ActionData& event : ExplorerActions::myActions)
        keys.emplace(event.title, "explorer_en");
    // The briefing and mission select show a mission's description; the modes that have neither do not.
    for (const std::string& name : list_assets("text/scenes", ".txt")) {
        const std::vector<std::string> parts = split(name, '_');
        if (parts.size() != 4 || parts[2] == "99") continue;
        if (load_mission().carga_mision("", std::stoi(parts[1]), std::stoi(parts[2]), std::stoi(parts[3])))
            keys.emplace(load_mission().mission_description, name);
    }
    for (const std::string_view code : LoadLanguage::codes) {
        LoadLanguage::load_language(code);
        for (const auto& entry : LoadLanguage::languageText)
            keys.emplace(entry.first, format("language_{}", code));
    }
    return keys;
}

TEST(KeyScanner, FindsWholeLiteralKeysOnly) {
    const char* code =
        R"code(gettext("a (b)") + gettext( "say \"hi\" " "twice") + gettext("tip" + n) + gettext(key))code";
    EXPECT_THAT(keys_asked_for(code), testing::ElementsAre("a (b)", "say \"hi\" twice"));
}

TEST_F(TextContent, EveryLanguageHasEveryKey) {
    const auto keys = needed_keys();
    for (const std::string_view code : LoadLanguage::codes) {
        LoadLanguage::load_language(code);
        for (const auto& [key, needed_by] : keys) {
            const auto entry = LoadLanguage::languageText.find(key);
            EXPECT_TRUE(entry != LoadLanguage::languageText.end() && !entry->second.empty())
                << "language_" << code << " lacks \"" << key << "\", which is in " << needed_by;
        }
        for (const std::string& line : split_lines(text_asset(format("language_{}", code)))) {
            EXPECT_EQ(split(line, ';').size(), 2) << "a semicolon cuts this text short: " << line;
        }
    }
}

TEST_F(TextContent, EveryMissionLoadsAndEveryRegionHasATitle) {
    for (const std::string& name : list_assets("text/scenes", ".txt")) {
        const std::vector<std::string> parts = split(name, '_');
        if (parts.size() != 4) continue;
        EXPECT_TRUE(
            load_mission().carga_mision("", std::stoi(parts[1]), std::stoi(parts[2]), std::stoi(parts[3])))
            << name;
    }
    load_mission().load_regions_names();
    EXPECT_EQ(load_mission().maps_titles.count(), cinderwake().numero_regiones);
}

void expect_playable(int id) {
    EXPECT_GT(weapons_manager().damageShoot_max[id], weapons_manager().damageShoot[id]);
    EXPECT_LT(weapons_manager().stability_amplitude_max[id].x, weapons_manager().stability_amplitude[id].x);
    EXPECT_TRUE(0 < weapons_manager().zoom_max[id] &&
                weapons_manager().zoom_max[id] < weapons_manager().zoom_min[id] &&
                weapons_manager().zoom_min[id] <= 22);
    EXPECT_GE(weapons_manager().bullets_max_max[id] - weapons_manager().bullets_max[id], 4)
        << "a capacity step would buy nothing";
    EXPECT_GE(weapons_manager().time_next_fire[id], 0.1f);
}

TEST_F(TextContent, EveryWeaponTableFitsTheShopAndTheUpgradeScreen) {
    for (const char* name :
         {"armamento_309", "armamento_307", "armamento_new", "armamento", "armamento_old"}) {
        weapons_manager().parseWeapons(text_asset(name));
        ASSERT_GT(weapons_manager().numWeapons, WeaponId::cutter);
        std::map<int, std::set<int>> places;
        for (int id = 0; id < weapons_manager().numWeapons; ++id) {
            SCOPED_TRACE(weapons_manager().arma_name[id]);
            EXPECT_EQ(weapons_manager().id_arma[id], id);
            EXPECT_TRUE(places[weapons_manager().is_primary[id]]
                            .insert(weapons_manager().orden_listado_arma[id])
                            .second);
            if (weapons_manager().is_primary[id] != WeaponKind::consumable) expect_playable(id);
        }
        for (const auto& [kind, taken] : places) EXPECT_EQ(*taken.rbegin() + 1, std::ssize(taken)) << kind;
    }
}

TEST_F(TextContent, TheWeaponsWithAPartOfTheirOwnFitIt) {
    weapons_manager().Load_armas();
    for (const int id : {WeaponId::starter_primary, WeaponId::story_rifle, WeaponId::marksman_rifle,
                         WeaponId::collectors_rifle, WeaponId::top_primary}) {
        EXPECT_EQ(weapons_manager().is_primary[id], WeaponKind::primary) << id;
    }
    for (const int id : {WeaponId::starter_secondary, WeaponId::welcome_gift, WeaponId::missile_launcher,
                         WeaponId::loyalty_gift}) {
        EXPECT_EQ(weapons_manager().is_primary[id], WeaponKind::secondary) << id;
    }
    EXPECT_EQ(weapons_manager().tipo_recarga[WeaponId::missile_launcher], ReloadType::missile);
    EXPECT_TRUE(weapons_manager().CheckRegionAvailability(WeaponId::story_rifle));
    EXPECT_EQ(weapons_manager().arma_prefab_name[WeaponId::slow_motion], "spankys");
    EXPECT_EQ(weapons_manager().arma_prefab_name[WeaponId::hollow_bullets], "bullets_hollow");
    EXPECT_EQ(weapons_manager().arma_prefab_name[WeaponId::missiles], "missiles");
    EXPECT_EQ(weapons_manager().arma_prefab_name[WeaponId::radar_cells], "radarcells");
    EXPECT_LE(weapons_manager().mejora_power_1[WeaponId::starter_primary], 150)
        << "the walkthrough waits for this upgrade";
}

}  // namespace
}  // namespace ashfall
