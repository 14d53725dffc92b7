/*
 * Calls the analytics functions inside a started service game and compares what the game's
 * tracking log received with exact expected entries. The fixture keeps an index into that
 * append-only list, so a test first discards what start-up or set-up logged and then reads just
 * the entries its own calls added. Game state that steers the reports, such as hand counts and VIP
 * points, is written straight into the save system before each call.
 */
#include "game/services/Analytics.h"

#include <nlohmann/json.hpp>

#include "game/services/FacebookManager.h"
#include "game/state/SaveSystem.h"
#include "support/LogCapture.h"
#include "support/ServiceGame.h"

namespace {

using Game::Analytics;
using nlohmann::json;

class Reporting : public testing::Test {
protected:
    Reporting() { EXPECT_TRUE(game.Started()); }

    /// Everything sent from now on, as {service: {event: parameters}}.
    std::vector<json> Sent() {
        std::vector<json> sent;
        const auto& entries = game.game.Tracking.Entries;
        // Starts where the previous call stopped. Parsing sorts an object's keys, so the order in
        // which parameters were written can't be checked on the result.
        for (size_t i = seen; i < entries.size(); ++i) {
            sent.push_back({{entries[i].sdk, {{entries[i].event, json::parse(entries[i].parameters)}}}});
        }
        seen = entries.size();
        return sent;
    }
    void Forget() { Sent(); }

    Game::SaveSystem& Save() { return *Game::SaveSystem::Instance; }

    Testing::ServiceGame game{{{{"AttributionHands100Token", "q7rmwx"}, {"AttributionHands500Token", "k3tb8n"}}}};
    size_t seen = 0;
};

TEST_F(Reporting, EventsKeepTheirParametersInOrderAndAmountsWhole) {
    Forget();
    Analytics::GameRound("London", 5'000'000'000, true, -5'000'000'000);
    Analytics::OfferOpen(Analytics::OfferOpenType::GameRulePack, "Gameplay");
    Analytics::OfferOpen(Analytics::OfferOpenType::GameRulePack, "Splash");
    Analytics::AccessPackOpen("Singapure", "maxBet");
    const std::vector<json> sent = Sent();
    ASSERT_EQ(sent.size(), 3u);
    // Reading has moved `seen` to the end of the log, so `seen - 3` is the round's entry. Its raw
    // text is compared because parsed objects are equal whatever their key order. Amounts of five
    // thousand million don't fit in 32 bits, so narrowing would show here.
    EXPECT_EQ(game.game.Tracking.Entries[seen - 3].parameters,
              R"({"Table":"London","Amount":5000000000,"Win":true,"Profit":-5000000000})");
    EXPECT_EQ(sent[1], (json{{"analytics", {{"OfferOpen", {{"Type", "GameRulePack"}, {"Location", "Gameplay"}}}}}}));
    EXPECT_EQ(sent[2], (json{{"analytics", {{"AccessPackOpen", {{"Type", "Singapure"}, {"Location", "maxBet"}}}}}}));
    EXPECT_EQ(Analytics::NameOf(Analytics::AdsPlacement::HintBtnGameplay), "HintBtnGameplay");
}

TEST_F(Reporting, TheHundredthAndTheFiveHundredthHandsAreMilestones) {
    const auto play = [&](int32_t before, int hands) {
        Save().HandCounterAdjust = before;
        Forget();
        Analytics::TrackHandsCountAdjust(hands);
        EXPECT_EQ(Save().HandCounterAdjust, before + hands);
        return Sent();
    };
    const json hundred = {{"attribution", {{"event", {{"token", "q7rmwx"}}}}}};
    const json fiveHundred = {{"attribution", {{"event", {{"token", "k3tb8n"}}}}}};
    EXPECT_EQ(play(99, 1), std::vector{hundred});
    EXPECT_EQ(play(100, 1), std::vector<json>{});
    EXPECT_EQ(play(499, 1), std::vector{fiveHundred});
    // 98 + 5 = 103 passes 100 without landing on it, and no milestone is sent; 99 + 1 = 100 does
    // send one.
    EXPECT_EQ(play(98, 5), std::vector<json>{});
    EXPECT_EQ(game.save.Get<int32_t>("HandCounterAdjust", 0), 103);
}

TEST_F(Reporting, TheTutorialsStepsAndTheVipLevel) {
    Forget();
    Testing::LogCapture log;
    // The refused step must leave only the log message: the list below starts with step 3. Step -2
    // is negative too, yet it is reported.
    Analytics::Tutorial(-3);
    EXPECT_TRUE(log.Contains("Tutorial steps are numbered from 1"));
    Analytics::Tutorial(3);
    Analytics::Tutorial(-2);
    // 1,499 and 1,500 points stand on either side of the step from Bronze to Silver.
    Save().VipPoints = 1'499;
    Analytics::VipLevel();
    Save().VipPoints = 1'500;
    Analytics::VipLevel();
    EXPECT_EQ(Sent(), (std::vector<json>{
                          {{"analytics", {{"tutorial", {{"step", 3}}}}}},
                          // Attribution hears of the finished tutorial first.
                          {{"attribution", {{"event", {{"token", "t5ck1w"}}}}}},
                          {{"analytics", {{"tutorial", {{"step", -2}}}}}},
                          {{"analytics", {{"userProperty", {{"name", "VIPLevel"}, {"value", "Bronze"}}}}}},
                          {{"analytics", {{"userProperty", {{"name", "VIPLevel"}, {"value", "Silver"}}}}}},
                      }));
}

TEST_F(Reporting, TheSocialNetworkStartsOnceTheTermsAreAgreed) {
    ASSERT_FALSE(Game::FacebookManager::Instance->IsInited);
    Save().TermsAgreed = true;
    Forget();
    Game::FacebookManager::Instance->Init();
    game.game.Wait(0.1);
    EXPECT_TRUE(Game::FacebookManager::Instance->IsInited);
    const json activated = {{"social", {{"activateApp", json::object()}}}};
    EXPECT_EQ(Sent(), std::vector{activated});
}

}  // namespace
