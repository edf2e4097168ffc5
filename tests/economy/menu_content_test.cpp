/*
 * Checks what the main menu draws from text tables and the store: offers, news, explorer events,
 * the diary, daily achievements and the zombie round. Most tests write an asset or a saved value
 * first and then either call the manager or open the menu, which must come after the data is in
 * place. Some read the built-in tables instead and guard against an empty result, so that their
 * loops cannot pass without checking anything.
 */
#include <filesystem>

#include "core/missions/mission_record.h"
#include "core/missions/mission_source.h"
#include "core/time/local_time.h"
#include "core/weapons/weapon_table.h"
#include "economy/explorer/explorer_events.h"
#include "economy/explorer/explorer_log.h"
#include "economy/gifts/daily_achievements.h"
#include "economy/news/news.h"
#include "economy/offers/offers.h"
#include "economy/prize.h"
#include "platform/base/text.h"
#include "platform/storage/files.h"
#include "platform/ui/sprite.h"
#include "support/upper_menu_test.h"

namespace ashfall {
namespace {

using testing::ElementsAre;

/// Has the weapon table, and a player whom the main menu's tutorial leaves alone.
class MenuContent : public UpperMenuTest {
protected:
    MenuContent() {
        weapons_manager().load_if_needed();
        SaveLoadData::saveInt(save_key::last_unlocked_mission(1, MissionType::campaign), 12);
        preferences().set_int(preference_key::install_date, ConvertTime::now_stamp());
    }

    void open_menu() {
        load_scene("main");
        run(0.5);
    }

    // Builds one line of the offers table. The ending carries the gold and money pairs and may add
    // a priority; the tests word its keys differently but keep the order of the values.
    static std::string offer(int id, int weapon, std::string_view ending = "gold;0;to;0;money;0;to;0") {
        return format("id;{};t;T;w;{};l;0;c;0;p;0;g;0;off;20;time;0;mission;0;{}\n", id, weapon, ending);
    }

    // Gives rows 1 to 54, of which only row 6 can announce follow-ups. The extra rows come first,
    // so an extra row 7 stands beside the plain one and does not replace it.
    static std::string explorer_table(int follow_ups_of_six, std::string_view more_rows = "") {
        std::string table(more_rows);
        for (int id = 1; id <= 54; ++id) table += explorer_row(id, id == 6 ? follow_ups_of_six : 0);
        return table;
    }

    static std::string explorer_row(int id, int follow_ups = 0, int gold = 0) {
        return format("id;{};f;{};s;0;d;0;m;0;g;{};a;0;h;0;r;0;d;0;m;0;e;0;t;Text\n", id, follow_ups, gold);
    }
};

// The screens take a power-up's picture from the kit, and the shop and the rewards from the code.
TEST_F(MenuContent, EachPowerUpHasOnePictureForTheKitAndTheCode) {
    load(R"(
include kit/ui.inc
object pictures
  object slow_motion
    Sprite image=$adrenaline_icon
  object hollow_bullets
    Sprite image=$hollow_bullets_icon
  object radar_cells
    Sprite image=$radar_icon
  object dogs
    Sprite image=$dog_icon
  object missiles
    Sprite image=$missiles_icon
)");
    const std::pair<std::string_view, Prize> power_ups[]{{"slow_motion", Prize::slow_motion},
                                                         {"hollow_bullets", Prize::hollow_bullets},
                                                         {"radar_cells", Prize::radar_cells},
                                                         {"dogs", Prize::dogs},
                                                         {"missiles", Prize::missiles}};
    for (const auto& [name, prize] : power_ups) {
        EXPECT_EQ(find_object(format("pictures/{}", name))->component<Sprite>()->image(), prize_icon(prize))
            << name;
    }
}

TEST_F(MenuContent, OffersGoByPriorityThenIdAndSkipWhatDoesNotApply) {
    // Offers 3 and 9 share priority 5, however the key is capitalised, so the lower id leads; 1
    // and 5 have none and follow by id. Offer 4 drops out because its weapon, 6, is unlocked
    // below, and offers 0 and 2 are not shown either.
    offers_manager().LoadOffers(offer(1, 3) + offer(9, 7, "g;0;g;0;m;0;m;0;Priority;5") +
                                offer(3, 8, "g;0;g;0;m;0;m;0;PRIORITY;5") + offer(0, 9, "g;25;g;90;m;0;m;0") +
                                offer(2, 99) + offer(4, 6) + offer(5, 4, "g;0;g;0;m;1;m;500"));
    SaveLoadData::saveInt(save_key::weapon_unlocked(6), 1);
    std::vector<int> shown;
    // Cancelling the offer just shown is what lets the next check pick another, and so what ends
    // the loop.
    for (; offers_manager().checkifShowOffers() != OffersManager::no_offer;
         offers_manager().cancelLastOffer())
        shown.push_back(offers_manager().GetOfferToShow()->ID);
    EXPECT_THAT(shown, ElementsAre(3, 9, 1, 5));
}

TEST_F(MenuContent, BuiltInOffersAreForWeaponsAndCheaperThanTheShop) {
    offers_manager().Load_Offers();
    ASSERT_GT(offers_manager().numOffers, 0);
    for (const AshfallOffer& offer : offers_manager().CURRENT_OFFERS) {
        const int full_price = weapons_manager().price[offer.WeaponID];
        EXPECT_NE(weapons_manager().is_primary[offer.WeaponID], WeaponKind::consumable) << offer.Title;
        // The comparison is strict: an offer at the full shop price fails too.
        EXPECT_LT(offer.price_instead_of(full_price), full_price) << offer.Title;
    }
}

// The results screen offers the lent weapon only when the offer picked after the mission is for it.
TEST_F(MenuContent, EveryLentWeaponIsOnOfferAfterItsMission) {
    offers_manager().Load_Offers();
    int lent = 0;
    for (int region = 1; region <= final_region; ++region) {
        // Missions are numbered from 1 without gaps, so the first number that does not exist ends
        // the region.
        for (int number = 1; mission_exists(region, MissionType::daily, number); ++number) {
            ASSERT_TRUE(load_mission().carga_mision("", region, MissionType::daily, number));
            if (!load_mission().armamento_especifico) continue;
            ++lent;
            // The choice of offer depends on the mission played last, so these three fields must
            // name the loaded mission before checkifShowOffers runs.
            load_mission().last_map_played = region;
            load_mission().last_type_mission_played = MissionType::daily;
            load_mission().last_number_mission_played = number;
            const AshfallOffer* offer = offers_manager().checkifShowOffers() == OffersManager::no_offer
                                            ? nullptr
                                            : offers_manager().GetOfferToShow();
            // This must stop the test, because the next line reads through the pointer.
            ASSERT_TRUE(offer) << region << " " << number;
            EXPECT_EQ(offer->WeaponID, load_mission().temporal_arma_cedida_id) << region << " " << number;
        }
    }
    EXPECT_GT(lent, 0);
}

TEST_F(MenuContent, TheMenuStartsWithBadOffersBadNewsAndAnUnwritableDiary) {
    // The second row ends in a priority key without a value, and the news below is JSON cut off in
    // the middle. Each makes its loader log a message and carry on with nothing, even though the
    // first offer is sound.
    write_asset("text/OneTimeOffers.txt", offer(1, 3) + offer(2, 7, "g;0;g;0;m;0;m;0;priority"));
    write_asset("text/news/en/news_local.txt", "{\"newsblock\": [");
    // A directory that has the diary's file name, and something in it, keeps the diary from being
    // written there.
    std::filesystem::create_directories(data_path("explorerlog1.txt/in the way"));
    preferences().set_int("ExplorerAvailable1", 1);
    open_menu();
    EXPECT_TRUE(was_logged("going on without offers"));
    EXPECT_TRUE(was_logged("going on without news"));
    EXPECT_TRUE(was_logged("the explorer's log"));
    tap_text("EXPLORER");
    EXPECT_TRUE(is_shown("btn_explore"));
}

TEST_F(MenuContent, EveryLanguageHasTheSameNewsWithPictures) {
    // Makes one line of id, key and value for each prize, so languages are compared by what they
    // pay and in which order, not by their wording. An item without prizes adds no line, but its
    // picture and id are still checked.
    const auto summary = [] {
        std::vector<std::string> lines;
        for (const News& item : NewsLoader::LoadFromDisk()) {
            EXPECT_NE(item.Img, "news/imgs/not-available");
            EXPECT_THAT(item.ID, testing::StartsWith("news_"));
            for (const News::Prize& prize : item.Prizes)
                lines.push_back(format("{} {} {}", item.ID, prize.Key, prize.Value));
        }
        return lines;
    };
    const std::vector<std::string> english = summary();
    ASSERT_FALSE(english.empty());
    for (const std::string_view code : LoadLanguage::codes) {
        load_language().change_language_to(code);
        EXPECT_EQ(summary(), english) << code;
    }
}

TEST_F(MenuContent, ANewsPrizeIsCappedAndCanReplaceAValue) {
    // The accumulative prize adds to what the player has, but only 100 of its 500 arrives: 500
    // becomes 600. The other one overwrites, so 9 becomes 2. The item's url is the key under which
    // it is marked as taken.
    write_asset("text/news/en/news_local.txt", R"({"newsblock": [{"url": "link", "title": "HELLO", "prizes": [
        {"id": "money", "value": 500, "accumulative": true}, {"id": "spankys", "value": 2, "accumulative": false}]}]})");
    SaveLoadData::saveInt(save_key::slow_motion, 9);
    open_menu();
    run(3);
    tap("btn_news");
    EXPECT_EQ(money(), 600);
    EXPECT_EQ(SaveLoadData::loadInt(save_key::slow_motion), 2);
    EXPECT_EQ(SaveLoadData::loadInt("link"), 1);
}

TEST_F(MenuContent, TheZombieRoundIsOfferedSixMinutesAfterTheLast) {
    // 350 seconds is ten short of six minutes. The reminder already shows at that point once a
    // mission has been played; the 12 seconds run below carry the time past 360, when the banner
    // starts the round.
    preferences().set_int("lasteventoBeZombie", ConvertTime::now_stamp() - 350);
    open_menu();
    EXPECT_FALSE(is_shown("zombie_round/reminder")) << "no mission has been played in this run";

    load_mission().last_map_played = load_mission().last_type_mission_played = 1;
    load_mission().last_number_mission_played = 5;
    open_menu();
    EXPECT_TRUE(is_shown("zombie_round/reminder"));
    run(12);
    tap("zombie_round/banner");
    EXPECT_TRUE(cinderwake().playing_as_zombie());
    // Starting the round stamps the time anew, so the wait begins again from here.
    EXPECT_NEAR(preferences().get_int("lasteventoBeZombie"), ConvertTime::now_stamp(), 1);
}

TEST_F(MenuContent, AnExplorerTableWithAHoleGivesNoEvent) {
    // Row 6 announces two follow-ups, whose ids are its own with 1 and 2 appended: 61 and 62. Only
    // 61 is there, so the English table gives no event at all, while the Spanish one is untouched
    // and still works.
    write_asset("text/explorer_en.txt", explorer_table(2, explorer_row(61)));
    EXPECT_FALSE(explorer_actions().random_action(0, 0, 0, 0, 0, 0, 0));
    EXPECT_TRUE(was_logged("there is no row 62"));
    load_language().change_language_to("es");
    EXPECT_TRUE(explorer_actions().random_action(0, 0, 0, 0, 0, 0, 0));
}

TEST_F(MenuContent, ExplorerEventsFollowTheirStoriesAndHoldBackEarlyGold) {
    write_asset("text/explorer_en.txt", explorer_table(1, explorer_row(61) + explorer_row(7, 0, 1)));
    // Draws 500 events and adds up their gold. Row 61 must come directly after row 6 and at no
    // other time, so the previous action is looked at before each draw replaces it. That action is
    // kept from one call of this lambda to the next.
    const auto draws_of_gold = [](int seconds_out) {
        int draws = 0;
        for (int i = 0; i < 500; ++i) {
            const bool follows_six =
                explorer_actions().myLastAction && explorer_actions().myLastAction->id == "6";
            EXPECT_TRUE(explorer_actions().random_action(seconds_out, 0, 0, 0, 0, 0, 0));
            EXPECT_EQ(explorer_actions().myLastAction->id == "61", follows_six);
            draws += explorer_actions().myLastAction->gold;
        }
        return draws;
    };
    // Only the extra row 7 carries gold. It must stay out of the draw after 60 seconds and be able
    // to turn up after 30000.
    EXPECT_EQ(draws_of_gold(60), 0);
    EXPECT_GT(draws_of_gold(30000), 0);
    // The last two pairs are one second apart: the ceiling is 399 just before eight hours and
    // jumps to 475 at 28800 seconds.
    for (const auto& [seconds, ceiling] :
         {std::pair(0, 50), {3600, 100}, {7200, 200}, {28799, 399}, {28800, 475}})
        EXPECT_EQ(explorer_actions().money_ceiling(seconds), ceiling);
}

TEST_F(MenuContent, TheDiaryKeepsItsNewest81Lines) {
    // The diary is filled to its limit exactly, so one more line has to push out the oldest.
    ExploradorLogger::add_lines(std::vector<std::string>(81, "old"), 2);
    ExploradorLogger::explorator_add_line("new", 2);
    const std::vector<std::string> lines = split_lines(ExploradorLogger::loggertxt(2));
    EXPECT_EQ(lines.size(), 81);
    EXPECT_EQ(lines.back(), "new");
}

TEST_F(MenuContent, AchievementsSurviveTheirTextForm) {
    using Manager = DailyAchievementsManager;
    const auto kills = daily_achievements_manager().deserializeReward(DailyAchievementType::KILL_ZOMBIES,
                                                                      "7;2;gold;5;0;10;3");
    // The cast to a reference throws if the text was read as another kind of reward, which fails
    // the test.
    EXPECT_EQ(KillZombiesRewardSerializer().Save(dynamic_cast<KillZombiesReward&>(*kills)),
              "7;2;gold;5;0;10;3");
    const ObjectUsedReward uses = ObjectUsedRewardSerializer().Load("1;2;money;50;1;dog;4;3");
    EXPECT_EQ(uses.Uses, 4);
    EXPECT_EQ(ObjectUsedRewardSerializer().Save(uses), "1;2;money;50;1;dog;4;3");
    // The first reward made takes id 0 and leaves 1 in the store for the next one.
    EXPECT_EQ(daily_achievements_manager().createNewZombieReward().UUID, 0);
    EXPECT_EQ(SaveLoadData::loadInt(Manager::KEY_NEXT_ID), 1);
}

}  // namespace
}  // namespace ashfall
