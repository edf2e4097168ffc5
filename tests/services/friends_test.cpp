/*
 * Plays the friends panel, its rewards and the dog prompt against sample friends, with login
 * results delivered by calling the handlers directly. Requests that reach the social service are
 * collected in a list, so a test can check their exact content as well as that nothing was sent.
 * Rewards are read back from saved values and from the labels on screen. The last test uses the
 * mission fixture instead, because the prompt has to stop a running mission.
 */
#include "platform/sdk/social_service.h"
#include "platform/ui/scroll_area.h"
#include "services/social/dog_prompt.h"
#include "services/social/friends_panel.h"
#include "services/social/login_views.h"
#include "services/social/result_flattener.h"
#include "services/social/social_record.h"
#include "support/mission_test.h"
#include "support/upper_menu_test.h"

namespace ashfall {
namespace {

using testing::ElementsAre;
using testing::Pair;

class Friends : public UpperMenuTest {
protected:
    // Loads both prefabs, opens the panel and gives it half a second before the test goes on. The
    // recorder is connected before the panel opens, so a request made during opening would be
    // caught too.
    CWFacebook& open() {
        load("instance Prefabs/UIUpperMenu\ninstance Prefabs/friends");
        step(2);
        social_service().request_sent.connect([this](const AppRequest& request) { sent.push_back(request); });
        panel().OpenUIFB();
        run(0.5);
        return panel();
    }
    static CWFacebook& panel() { return *find_component<CWFacebook>(); }
    static int dogs() { return SaveLoadData::loadInt(save_key::dogs); }

    std::vector<AppRequest> sent;
};

TEST_F(Friends, TheSamplesFillAndMarkTheLeaderboard) {
    EXPECT_THAT(open().dog_received_friendsnames, ElementsAre("marek2", "marek3"));
    EXPECT_TRUE(sees_text("marek < YOU"));
    EXPECT_EQ(label_of("player3/score"), "40");
    // Three rows down is 27 units lower, so a row takes 9.
    EXPECT_FLOAT_EQ(shown_object("player3").local_position().y - shown_object("player0").local_position().y,
                    -27);
    EXPECT_FLOAT_EQ(find_component<ScrollArea>()->content_length(), 69);
    EXPECT_TRUE(is_shown("player0/received"));
    EXPECT_TRUE(is_shown("player1/plus"));
    EXPECT_TRUE(is_shown("player2/wanted"));

    tap("player2");
    EXPECT_TRUE(sees_text("marek3 wants a dog"));
    tap("btn_send_dog");
    // The answer must show in two places: the mark on the row goes, and the list of notifications
    // is left with just 1 and 3.
    EXPECT_FALSE(is_shown("player2/wanted"));
    EXPECT_THAT(fb_parameters().notification_id, ElementsAre("1", "3"));
}

TEST_F(Friends, ARequestIsHandedOverOnceAndItsWaitIsEachFriendsOwn) {
    open();
    tap("player1");
    tap("btn_request_dog");
    // Has to be an ASSERT, since the lines below index the first request.
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_THAT(sent[0].pairs,
                ElementsAre(Pair("title", "Dog for Ashfall"), Pair("message", "Player wants a dog"),
                            Pair("data", "cwrequestdog"), Pair("to", "bb"),
                            Pair("description", "Send Me a Dog!"), Pair("link", "")));
    EXPECT_THAT(sent[0].recipients, ElementsAre("bb"));

    // Another friend's button still offers a request, so the wait belongs to one friend and not to
    // the panel.
    tap("player3");
    EXPECT_EQ(label_of("btn_request_dog"), "REQUEST DOG");
    tap("player1");
    // The prefix leaves the last digit of the seconds open: anything from 0:09:50 to 0:09:59
    // passes, as a few frames have gone by since the request.
    EXPECT_THAT(label_of("btn_request_dog"), testing::StartsWith("Wait 0:09:5"));
    tap("btn_request_dog");
    EXPECT_EQ(sent.size(), 1U);
}

TEST_F(Friends, OnlyTheFirstLoginIsRewardedAndAFailedOneStoresNothing) {
    open().OnEventFacebookReauthorizationFailed();
    EXPECT_FALSE(preferences().has("fblogged") || preferences().has("fb_publish"));
    panel().invitefriends();
    EXPECT_TRUE(sent.empty());

    for (int login = 0; login < 2; ++login) {
        panel().Facebook_initiallogging();
        panel().sessionOpenedEvent();
        // The same totals are expected after both rounds, so a second payment would fail in round
        // two.
        EXPECT_EQ(gold(), 35);
        EXPECT_EQ(dogs(), 3);
    }
    panel().invitefriends();
    // Nothing had been sent before the logins, so a count of 1 also shows that logging in sends no
    // request by itself.
    EXPECT_EQ(sent.size(), 1U);
}

TEST_F(Friends, AClaimPaysForFifteenNewFriendsAtMost) {
    open().newfriends = 20;
    EXPECT_TRUE(CWFacebook::HasRewards());
    // Fifteen friends at 250 make 3750, where twenty would make 5000. The second claim must add
    // nothing: the five friends above the limit are not kept for later.
    panel().aceptar_reward_newfriends();
    panel().aceptar_reward_newfriends();
    EXPECT_EQ(money(), 500 + 3750);
    EXPECT_FALSE(CWFacebook::HasRewards());
}

TEST_F(Friends, APlayerAloneHasNoRandomFriend) {
    fb_parameters().sample_friends();
    // The draw is random, so a single one could miss the player's own id by luck.
    for (int draw = 0; draw < 20; ++draw) EXPECT_NE(fb_parameters().random_friend().value(), "aa");
    fb_parameters().userListIDs = {"aa"};
    EXPECT_FALSE(fb_parameters().random_friend());
}

TEST_F(Friends, AnAnswerIsFlattenedToTheRecordsOfItsLists) {
    ResultHastablesScores scores;
    // The list inside a record is flattened before the record itself, so the inner score comes
    // first. The bare 5 is not a record and is skipped. 2.9 is cut to 2, not rounded to 3.
    scores.logObject(*Json::parse(R"({"page": {"data": [{"score": 7, "more": [{"score": 2.9}]}, 5]}})"));
    ASSERT_EQ(scores.myArrayList.size(), 2U);
    EXPECT_EQ(CWFacebook::getScoreFromEntry(scores.myArrayList[0]), 2);
    EXPECT_EQ(CWFacebook::getScoreFromEntry(scores.myArrayList[1]), 7);
}

using DogPrompt = MissionTest;

TEST_F(DogPrompt, ItStopsTheMissionUntilALoginHasPaidItsDogs) {
    begin({zombie(far_east)});
    // Read after the mission has begun, so that only what the login pays is measured.
    const int dogs = SaveLoadData::loadInt(save_key::dogs);
    const Ref<Object> prompt = instantiate("Prefabs/ui_dog_prompt");
    step(2);
    EXPECT_EQ(time_scale(), 0);
    prompt->component<CWFacebookInGame>()->OnEventFacebookReauthorizationSucceeded();
    step();
    // The reference turns false once its object is destroyed, so this checks that the prompt has
    // gone and not merely been hidden.
    EXPECT_FALSE(prompt);
    EXPECT_EQ(time_scale(), 1);
    EXPECT_EQ(SaveLoadData::loadInt(save_key::dogs), dogs + 3);
}

}  // namespace

}  // namespace ashfall
