/*
 * Plays rewarded and interstitial ads, and the consent form, against services whose behaviour the
 * tests choose. A test calls launch first, makes requests through the handler and then lets frames
 * pass or sits through the video. The outcomes list collects what the callbacks report, so it
 * shows both the results and how many arrived. Restarting and launching again stands for a new
 * start of the game.
 */
#include "core/utility/coroutine_wrapper.h"
#include "platform/sdk/consent_service.h"
#include "platform/storage/settings.h"
#include "services/ad_handler.h"
#include "services/consent_manager.h"
#include "support/upper_menu_test.h"

namespace ashfall {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Behaviour = AdService::Behaviour;

class Ads : public UpperMenuTest {
protected:
    void launch() {
        load("object analytics\n  FireBaseController\nobject screen\n  Tint\n");
        // Fetched at every launch, because a test may restart in between and the earlier handler
        // belonged to the engine before.
        handler = ironSourceAdsHandler::Instance();
        step(3);
    }
    bool request(E_Type_Ads purpose = E_Type_Ads::ENDGAME) {
        // The screen's first component is passed as the one asking. Launching again loads the
        // scene anew, and with the old screen gone its callback is not called.
        return handler->request_rewarded_video(*find_object("screen")->components().front(), purpose,
                                               [this](bool success) { outcomes.push_back(success); });
    }

    Ref<ironSourceAdsHandler> handler;
    std::vector<bool> outcomes;
};

TEST_F(Ads, OnlyAVideoWatchedOutPaysAndNoEndingBlocksTheNext) {
    launch();
    // Each request is accepted only if the ending before it left nothing pending.
    for (const Behaviour behaviour :
         {Behaviour::close, Behaviour::fail, Behaviour::none, Behaviour::complete}) {
        ad_service().behaviour = behaviour;
        EXPECT_TRUE(request());
        sit_through_video();
    }
    // The service is still set to complete, but the player closes this video after a second, so
    // the last outcome is false.
    EXPECT_TRUE(request());
    run(1);
    tap("btn_close_ad");
    run(0.1);
    EXPECT_THAT(outcomes, ElementsAre(false, false, false, true, false));
    EXPECT_TRUE(was_logged("opened at PostLevel_Bills"));
    EXPECT_TRUE(was_logged("ad_impression ad_platform=stand-in ad_source=stand-in"));
    EXPECT_FALSE(was_logged(setting("ad_application_key")));
}

TEST_F(Ads, TwoPressesDuringTheWaitAreOneRequest) {
    launch();
    ad_service().behaviour = Behaviour::none;
    EXPECT_TRUE(request());
    step(10);
    // The behaviour set during the wait is the one that counts, as the single outcome is true.
    ad_service().behaviour = Behaviour::complete;
    EXPECT_FALSE(request(E_Type_Ads::RETRY));
    // The ad is absent 95 steps after the first press and present after 105, so the refused press
    // did not start the wait again.
    step(85);
    EXPECT_FALSE(is_shown("stand_in_ad")) << "the wait runs out in full";
    step(10);
    EXPECT_TRUE(is_shown("stand_in_ad"));
    EXPECT_FALSE(request());
    sit_through_video();
    EXPECT_THAT(outcomes, ElementsAre(true));
}

TEST_F(Ads, AScreenThatIsGoneOrAPurposeThatHasChangedIsNotPaid) {
    launch();
    request();
    launch();
    sit_through_video();
    EXPECT_THAT(outcomes, IsEmpty());

    EXPECT_TRUE(request());
    // Unlike the vanished screen, which hears nothing, a changed purpose is answered with false.
    handler->selected_Type_Ads = E_Type_Ads::ENERGY;
    sit_through_video();
    EXPECT_THAT(outcomes, ElementsAre(false));
}

TEST_F(Ads, AnInterstitialCountsOnceItIsOnScreenAndNeverShowsTwice) {
    launch();
    // Both are started before any step, so the second asks while the first is still under way.
    const CoroutineWrapper<int> first(handler->ShowAdInterstitialCoroutine("PostLevel", false), *handler);
    const CoroutineWrapper<int> second(handler->ShowAdInterstitialCoroutine("PostLevel", true), *handler);
    step(3);
    EXPECT_EQ(first.Result(), 2);
    EXPECT_EQ(second.Result(), 0);
    EXPECT_EQ(shown_objects("stand_in_ad").size(), 1u);
}

TEST_F(Ads, StartingThemIsNoError) {
    std::vector<std::string> errors;
    // Declared ahead of the sink, which holds it by reference and passes each line on, so that
    // was_logged still finds them.
    LogSink previous;
    previous = set_log_sink([&](LogLevel level, std::string_view line) {
        if (level >= LogLevel::error) errors.emplace_back(line);
        previous(level, line);
    });
    launch();
    // The sink refers to local variables, so it must be replaced before the test returns.
    set_log_sink(previous);
    EXPECT_THAT(errors, IsEmpty());
    EXPECT_TRUE(was_logged("Versión Android SDK: 34"));
}

TEST_F(Ads, AnOldDeviceHasNeitherAdsNorAConsentForm) {
    test_host.facts.api_level = 28;
    launch();
    EXPECT_FALSE(request());
    EXPECT_FALSE(UMPManager::HasInstance());
}

TEST_F(Ads, ConsentIsAskedForUntilItIsAnsweredAndCountsFromTheNextLaunch) {
    preferences().remove("UMPConsent");
    test_host.facts.network_reachable = false;
    launch();
    EXPECT_FALSE(is_shown("consent_form"));

    test_host.facts.network_reachable = true;
    restart();
    consent_service().update_error = "timed out";
    launch();
    EXPECT_FALSE(is_shown("consent_form"));

    restart();
    launch();
    // A second manager must not bring up a second form.
    create_object("second")->add<UMPManager>();
    step(3);
    EXPECT_EQ(shown_objects("consent_form").size(), 1u);
    tap_text("DECLINE");
    // The default of -1 tells a stored refusal, 0, from no answer at all.
    EXPECT_EQ(preferences().get_int("UMPConsent", -1), 0);
    EXPECT_FALSE(was_logged("ad service: consent"));

    restart();
    launch();
    EXPECT_FALSE(is_shown("consent_form"));
    EXPECT_TRUE(was_logged("ad service: consent = false"));
}

}  // namespace
}  // namespace ashfall
