/*
 * Fills the panel shown before a mission and hands over to the player when start is pressed.
 * on_create() picks the picture; on_start() hides the player's view, writes the goal, weather and
 * reward, and holds the start button back for a while. startGame() begins a fade, and half a
 * second later startGame2() shows the player's view, starts the game and destroys the panel. The
 * mission record supplies the texts, except where a player's own level is being tested.
 */
#include "weapon/hud/briefing.h"

#include "core/missions/mission_record.h"
#include "core/state/game_state.h"
#include "core/text/language.h"
#include "core/weapons/weapon_table.h"
#include "editor/level_store.h"
#include "frontend/gallery/zombie_names.h"
#include "mission/cameras/fade.h"
#include "platform/base/text.h"
#include "platform/base/utf8.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"
#include "weapon/controller/weapon_controller.h"

namespace ashfall {
namespace {

constexpr float reading_seconds = 3;

// The two lines of the panel; an empty subtitle leaves the second line blank.
struct Orders {
    std::string title;
    std::string subtitle;
};

// One zombie has a phrase of its own; other numbers, such as 5, go through counted(), which
// receives the number to choose the wording.
std::string kill_order() {
    const int zombies = load_mission().mission_zombies_objetive;
    if (zombies == 1)
        return format("{} {}", load_language().gettext("KILL"), load_language().gettext("ONE ZOMBIE"));
    return format("{} {}", load_language().gettext("KILL"), load_language().counted("ZOMBIESS", zombies));
}

// The kind is looked up by map and mission number, and a kind without a case of its own gets the
// title about finding the zombies.
std::string special_title() {
    switch (load_mission().tipo3_mision_secundaria(load_mission().mission_map, MissionType::special,
                                                   load_mission().number_mission)) {
        case SpecialMissionKind::helicopter: return load_language().gettext("HELICOPTER");
        case SpecialMissionKind::horde: return load_language().gettext("PARTY ZOMBIE");
        case SpecialMissionKind::single_target: return load_language().gettext("SPEEDY ZOMBIE");
        default: return load_language().gettext("WHERE ARE THE ZOMBIES");
    }
}

// Works on whole characters and not on bytes, because a letter such as é takes two bytes in UTF-8
// and could not be raised byte by byte.
std::string in_capitals(std::string_view text) {
    std::u32string letters = from_utf8(text);
    for (char32_t& letter : letters) letter = to_capital(letter);
    return to_utf8(letters);
}

Orders orders() {
    const int superzombie = load_mission().mission_id_superzombie;
    switch (load_mission().mission_type) {
        case MissionType::campaign:
            // With more than one human death permitted the goal is a different text; at 1 or 0 it
            // is still the kill order.
            return {format("{} {}", load_language().gettext("DAY"), load_mission().number_mission),
                    load_mission().human_died_permitted > 1 ? load_language().gettext("misiontext2")
                                                            : kill_order()};
        case MissionType::superzombie:
            // An id of 0 leaves the subtitle empty, though the title still asks for a name.
            return {format("{}: {}", load_language().gettext("SUPERZOMBIE'S DAY"),
                           ZombiesNames::NombreDelZombie(superzombie)),
                    superzombie != 0 ? load_language().gettext("misiontext1") : ""};
        case MissionType::special: return {special_title(), kill_order()};
        case MissionType::daily:
            // The subtitle is the lent weapon's name, so the weapon table has to be loaded before
            // shown_name() is called.
            weapons_manager().load_if_needed();
            return {load_language().gettext("DAILY MISSION"),
                    weapons_manager().shown_name(load_mission().temporal_arma_cedida_id)};
        default: return {};
    }
}

}  // namespace

void UIGameInitialControl::describe(Schema& schema) {
    schema.field("description_mission_text", &UIGameInitialControl::description_mission_text);
    schema.field("description_mission_text2", &UIGameInitialControl::description_mission_text2);
    schema.field("title_region", &UIGameInitialControl::title_region);
    schema.field("reward_obj", &UIGameInitialControl::reward_obj);
    schema.field("reward_mission_text", &UIGameInitialControl::reward_mission_text);
    schema.field("weather_sprite", &UIGameInitialControl::weather_sprite);
    schema.field("button_start", &UIGameInitialControl::button_start);
    schema.field("cameraZombie", &UIGameInitialControl::cameraZombie);
    schema.field("BrokenScreen", &UIGameInitialControl::BrokenScreen);
    schema.field("helicopter_view", &UIGameInitialControl::helicopter_view);
    schema.message("startGame", &UIGameInitialControl::startGame);
}

void UIGameInitialControl::on_create() {
    if (load_mission().mission_type != MissionType::special) return;
    cameraZombie->set_active(false);
    // Where finding the zombies is the task the picture is lost, but the helicopter can be seen.
    (load_mission().helicopter > 0 ? helicopter_view : BrokenScreen)->set_active(true);
}

void UIGameInitialControl::on_start() {
    autofire = find_component<AutoFireCS>();
    // Stays hidden until startGame2() turns it on again.
    autofire->show_player_view(false);

    const Orders given = orders();
    description_mission_text->set_text(given.title);
    description_mission_text2->set_text(given.subtitle);
    show_weather();
    show_reward();

    button_start->set_active(false);
    after(reading_seconds, "show_start", [this] {
        button_start->set_active(true);
        // On the first try the second start button, if the panel has one, is hidden; with a
        // counter above 0 it is left as it is.
        if (cinderwake().GetTryCounter() != 0) return;
        if (const Ref<Object> second = object().find_descendant("Button_StartWithMultiplierContainer"))
            second->set_active(false);
    });
}

void UIGameInitialControl::show_weather() {
    const std::string& weather = load_mission().weather;
    // Guards the image name below: an unknown weather switches the sprite off and no image is
    // asked for. Known weather is still hidden outside the campaign.
    const bool is_known = weather == Weather::sunny || weather == Weather::night || weather == Weather::rain;
    weather_sprite->set_enabled(is_known && load_mission().mission_type == MissionType::campaign);
    if (is_known) weather_sprite->set_image("icon/weather_" + weather);
}

void UIGameInitialControl::show_reward() {
    const auto& level = server_maps().local_map_selected;
    // The level may be empty even in test mode, and then the mission record is used as for a
    // normal mission.
    const bool is_players_level = cinderwake().MODE_TEST_LOCALMISSION && level;
    title_region->set_text(is_players_level ? in_capitals(level->description)
                                            : load_language().gettext(load_mission().actual_map_title));
    // For a player's level this number is its difficulty and not a reward.
    reward_mission_text->set_number(is_players_level ? level->difficult : load_mission().mission_reward);
    // A normal mission shows the reward. A player's level shows it just while it is neither tested
    // nor made by this user, so either flag alone hides it.
    reward_obj->set_active(!is_players_level || !(level->istestedOK || level->iscreatedbyuser));
}

void UIGameInitialControl::startGame() {
    // exchange() returns the earlier value, so a second press stops here and cannot schedule
    // startGame2() twice.
    if (std::exchange(isStartingGame, true)) return;
    fade::play(fade::dip);
    after(0.5f, "startGame2", &UIGameInitialControl::startGame2);
}

void UIGameInitialControl::startGame2() {
    autofire->show_player_view(true);
    autofire->startgame();
    // Comes last, because the calls above still need this component's autofire.
    object().destroy();
}

}  // namespace ashfall
