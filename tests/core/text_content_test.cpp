/*
 * Checks the game's real texts and tables rather than test data: that each language has the keys
 * the game needs, in the right number of plural forms, that the missions load and that the weapon
 * tables hold together. The needed keys come from two sides: a small scanner finds literal keys in
 * the C++ sources, and the rest is collected from the loaded weapons, missions, regions, events
 * and language tables. The managers are shared, and loading a table replaces the one before, so
 * the order of loads matters throughout.
 */
#include <array>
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
        // at() throws when the code ends before the closing quote, where front() would read past
        // the end.
        for (code.remove_prefix(1); code.at(0) != '"'; code.remove_prefix(1)) {
            // Drops the backslash and keeps the character after it, so an escaped quote becomes
            // part of the text and does not end the literal.
            if (code.front() == '\\') code.remove_prefix(1);
            text += code.front();
        }
    }
    return text;
}

/// The keys of the calls whose whole first argument is literal.
std::vector<std::string> keys_asked_for(std::string_view code, std::string_view call = "gettext(") {
    std::vector<std::string> keys;
    for (auto at = code.find(call); at != std::string_view::npos; at = code.find(call)) {
        // The search goes on just behind the opening bracket, so a call nested in the argument of
        // another is found as well.
        code.remove_prefix(at + call.size());
        const std::string key = take_literals(code);
        // A literal followed by anything but a bracket or a comma is just part of an expression:
        // in gettext("tip" + n) a plus sign is left, and "tip" is no key.
        if (!key.empty() && (code.starts_with(')') || code.starts_with(','))) keys.push_back(key);
    }
    return keys;
}

/// Each key that the sources ask for in these calls, with one place that asks for it.
std::map<std::string, std::string> keys_in_sources(std::initializer_list<std::string_view> calls) {
    std::map<std::string, std::string> keys;
    // The order of this walk is not fixed and emplace keeps the first place found, so the place
    // named for a key may differ between machines.
    for (const auto& file : std::filesystem::recursive_directory_iterator(source_folder() / "src")) {
        if (!file.is_regular_file()) continue;
        const std::string code = *read_file(file.path());
        for (const std::string_view call : calls) {
            for (const std::string& key : keys_asked_for(code, call))
                keys.emplace(key, file.path().filename());
        }
    }
    return keys;
}

// The colons keep the first pattern from also matching the end of gettext_counted(. The second
// needs its own entry because gettext( does not occur in it.
const std::initializer_list<std::string_view> counting_calls{"::counted(", "gettext_counted("};

/// Each key that the game needs, with one place that needs it.
std::map<std::string, std::string> needed_keys() {
    std::map<std::string, std::string> keys = keys_in_sources({"gettext(", "::counted(", "gettext_counted("});
    weapons_manager().Load_armas();
    for (const std::string& key : weapons_manager().weapon_description) keys.emplace(key, "the weapon table");
    for (const std::string& key : weapons_manager().arma_name) keys.emplace(key, "the weapon table");
    for (const std::string& region : weapons_manager().region_asociada) {
        // "0" stands for no region. Otherwise the key is what follows the hyphen, as in "3-Name";
        // without a hyphen, find gives npos, npos + 1 wraps to 0 and the whole text is the key.
        if (region != "0") keys.emplace(region.substr(region.find('-') + 1), "the weapon table");
    }
    load_mission().load_regions_names();
    for (const std::string& title : load_mission().maps_titles) keys.emplace(title, "the region titles");
    for (const ZombiesNames::Entry& zombie : ZombiesNames::all()) keys.emplace(zombie.name, "zombiesroom");
    explorer_actions().Load_Actions();
    for (const ExplorerActions::ActionData& event : explorer_actions().myActions)
        keys.emplace(event.title, "explorer_en");
    // The briefing and mission select show a mission's description; the modes that have neither do not.
    for (const std::string& name : list_assets("text/scenes", ".txt")) {
        const std::vector<std::string> parts = split(name, '_');
        // A name like mission_2_1_4 splits into four parts: the word, then region, type and
        // number. Names of another shape are passed over, as is type 99.
        if (parts.size() != 4 || parts[2] == "99") continue;
        // The description is taken only after a successful load, since a failed one can leave the
        // previous mission's values in the record.
        if (load_mission().carga_mision("", std::stoi(parts[1]), std::stoi(parts[2]), std::stoi(parts[3])))
            keys.emplace(load_mission().mission_description, name);
    }
    for (const std::string_view code : LoadLanguage::codes) {
        // A key found in one table is thereby required of all the languages. This also leaves the
        // last table loaded, so a caller has to load the language it wants afterwards.
        load_language().load_language(code);
        for (const auto& entry : load_language().languageText)
            keys.emplace(entry.first, format("language_{}", code));
    }
    return keys;
}

TEST(KeyScanner, FindsWholeLiteralKeysOnly) {
    // The four calls show a bracket inside a literal, two adjacent literals with escaped quotes, a
    // literal with something added, and a plain variable. The first two yield keys.
    const char* code =
        R"code(gettext("a (b)") + gettext( "say \"hi\" " "twice") + gettext("tip" + n) + gettext(key))code";
    EXPECT_THAT(keys_asked_for(code), testing::ElementsAre("a (b)", "say \"hi\" twice"));
    EXPECT_THAT(keys_asked_for(R"code(counted("days", n) + counted(key, n))code", "counted("),
                testing::ElementsAre("days"));
}

// What the tables count: whatever the code counts, and every text that gives forms.
std::set<std::string> counted_keys() {
    std::set<std::string> keys;
    for (const auto& [key, asked_by] : keys_in_sources(counting_calls)) keys.insert(key);
    for (const std::string_view code : LoadLanguage::codes) {
        load_language().load_language(code);
        for (const auto& [key, text] : load_language().languageText) {
            // A bar in one language is enough: a text with forms in German but not in English is
            // then checked in both, and the English one is reported.
            if (text.find('|') != std::string::npos) keys.insert(key);
        }
    }
    return keys;
}

TEST_F(TextContent, EveryCountedTextHasTheFormsOfItsLanguage) {
    // Chosen to tell the rules apart: 0 separates French from English, while 11 against 21 and 101
    // separates the Russian many from one.
    constexpr std::array counts{0, 1, 2, 5, 11, 21, 101};
    struct Language {
        std::string_view code;
        std::size_t forms;
        // Runs parallel to counts. For Russian, 2 is the third count and has form 1, few, while 11
        // is the fifth and has form 2, many.
        std::array<std::size_t, counts.size()> form;  ///< The form that each count takes.
    };
    // One and other; French counts 0 as one; Russian has one, few and many.
    const std::vector<Language> languages{{"en", 2, {1, 0, 1, 1, 1, 1, 1}}, {"de", 2, {1, 0, 1, 1, 1, 1, 1}},
                                          {"es", 2, {1, 0, 1, 1, 1, 1, 1}}, {"it", 2, {1, 0, 1, 1, 1, 1, 1}},
                                          {"fr", 2, {0, 0, 1, 1, 1, 1, 1}}, {"ru", 3, {2, 0, 1, 2, 2, 0, 0}}};
    const std::set<std::string> keys = counted_keys();
    // If the scanner found nothing, the loops below would pass without checking anything.
    ASSERT_GE(keys.size(), 5);
    for (const Language& language : languages) {
        load_language().change_language_to(language.code);
        for (const std::string& key : keys) {
            const std::vector<std::string> forms = split(load_language().gettext(key), '|');
            EXPECT_EQ(forms.size(), language.forms) << "language_" << language.code << ": " << key;
            // With a wrong number of forms the indices of the table do not apply, and at() could
            // throw and end the test before the other keys were reported.
            if (forms.size() != language.forms) continue;
            for (std::size_t i = 0; i < counts.size(); ++i) {
                const std::string number = std::to_string(counts.at(i));
                const std::string& form = forms.at(language.form.at(i));
                // A form with # has the number put in its place; another gets the number and a
                // space in front. So "shot" gives "1 shot", and "# STÜCK KAUFEN" gives "3 STÜCK
                // KAUFEN".
                EXPECT_EQ(load_language().counted(key, counts.at(i)), form.find('#') == std::string::npos
                                                                          ? number + " " + form
                                                                          : replace_all(form, "#", number))
                    << language.code << " " << key;
            }
        }
    }

    struct Case {
        std::string_view code, key;
        int count;
        std::string shown;
    };
    // The loop above takes its expected words from the tables themselves, so these rows spell some
    // out in full to catch forms given in the wrong order.
    for (const Case& row :
         {Case{"en", "zombies", 1, "1 zombie"}, Case{"en", "shots", 1, "1 shot"},
          Case{"en", "Days until you get", 1, "1 day until you get"},
          Case{"de", "Days until you get", 1, "1 Tag bis zur Waffe"},
          Case{"ru", "Days until you get", 1, "1 день до получения"},
          Case{"ru", "Days until you get", 3, "3 дня до получения"}, Case{"ru", "shots", 21, "21 выстрел"},
          Case{"de", "BUY # ITEMS", 3, "3 STÜCK KAUFEN"}}) {
        load_language().change_language_to(row.code);
        EXPECT_EQ(load_language().counted(row.key, row.count), row.shown) << row.code;
    }
}

TEST_F(TextContent, EveryLanguageHasEveryKey) {
    // Has to be collected before the loop, because needed_keys loads the languages itself and
    // would replace the table being checked.
    const auto keys = needed_keys();
    for (const std::string_view code : LoadLanguage::codes) {
        load_language().load_language(code);
        for (const auto& [key, needed_by] : keys) {
            const auto entry = load_language().languageText.find(key);
            EXPECT_TRUE(entry != load_language().languageText.end() && !entry->second.empty())
                << "language_" << code << " lacks \"" << key << "\", which is in " << needed_by;
        }
        // A line is a key and its text. Anything after a second semicolon would be lost when the
        // table is read, and the loaded table no longer shows that, so the raw lines are checked.
        for (const std::string& line : split_lines(text_asset(format("language_{}", code)))) {
            EXPECT_EQ(split(line, ';').size(), 2) << "a semicolon cuts this text short: " << line;
        }
    }
}

TEST_F(TextContent, EveryMissionLoadsAndEveryRegionHasATitle) {
    for (const std::string& name : list_assets("text/scenes", ".txt")) {
        const std::vector<std::string> parts = split(name, '_');
        // Unlike the search for keys, this includes type 99: those missions need no description in
        // the tables, but they must load.
        if (parts.size() != 4) continue;
        EXPECT_TRUE(
            load_mission().carga_mision("", std::stoi(parts[1]), std::stoi(parts[2]), std::stoi(parts[3])))
            << name;
    }
    load_mission().load_regions_names();
    EXPECT_EQ(load_mission().maps_titles.count(), cinderwake().numero_regiones);
}

// Upgrades raise the damage but lower the stability amplitude and the zoom value, so those
// comparisons run the other way round. Consumables are not held to these limits.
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
        // Replaces the table of the previous round, so the checks below see one table at a time.
        weapons_manager().parseWeapons(text_asset(name));
        ASSERT_GT(weapons_manager().numWeapons, WeaponId::cutter);
        std::map<int, std::set<int>> places;
        for (int id = 0; id < weapons_manager().numWeapons; ++id) {
            SCOPED_TRACE(weapons_manager().arma_name[id]);
            // The other lists are indexed by id, so a row out of order would give a weapon the
            // values of another.
            EXPECT_EQ(weapons_manager().id_arma[id], id);
            // insert reports false for a place already taken, so two weapons of one kind cannot
            // share a place in the list.
            EXPECT_TRUE(places[weapons_manager().is_primary[id]]
                            .insert(weapons_manager().orden_listado_arma[id])
                            .second);
            if (weapons_manager().is_primary[id] != WeaponKind::consumable) expect_playable(id);
        }
        // The sets are sorted, so the last element is the largest. With no duplicates, largest + 1
        // equals the size just when the places run from 0 without a gap: {0, 1, 2} gives 3 and 3,
        // but {0, 1, 3} gives 4 and 3.
        for (const auto& [kind, taken] : places) EXPECT_EQ(*taken.rbegin() + 1, std::ssize(taken)) << kind;
    }
}

TEST_F(TextContent, TheWeaponsWithAPartOfTheirOwnFitIt) {
    // Loads the table that the game itself picks. The WeaponId constants are positions in it, so
    // moving a row means changing the constant too; these checks notice a weapon of the wrong kind
    // or prefab at such a position.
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
