/*
 * Opens the lobby for a player with short values and one with very long ones, on three screen
 * shapes, and checks the labels at both ends of the row of tables.
 */
#include "support/LobbyTest.h"
#include "engine/ui/ScrollView.h"
#include "support/LogCapture.h"

namespace {

using namespace Game;

class LobbyLooks : public Testing::LobbyTest {
protected:
    /// The header's level name is written when the chips or points change, not when the language does.
    void ExpectCleanTexts(const std::string& moment) {
        LobbyTest::ExpectCleanTexts(moment, [this] { Header().SetChipsAndVip(false, false); });
    }

    // Belongs to the fixture, so it gathers errors from all six lobbies that the test opens.
    Testing::LogCapture log;
};

TEST_F(LobbyLooks, EveryLabelFitsAtEitherEndOfTheRowOnEveryScreen) {
    // The name stays last in each list, because player.back() labels the failures with it.
    const Strings players[] = {
        {"ChipsInGame=0", "VipPoints=99999", "LastVipIndex=99999", "PlayerName=Ann"},
        {"ChipsInGame=123456789012", "VipPoints=123456", "LastVipIndex=123456", "PlayerName=WWWWWWWWWWWWWWWWWWWWWWWW"}};
    for (const Vec2 size : {Vec2{1280, 720}, Vec2{2340, 1080}, Vec2{1024, 768}}) {
        for (const Strings& player : players) {
            OpenLobby(player, size);
            const std::string moment = fmt::format("{}x{}, {}", size.x, size.y, player.back());
            ExpectCleanTexts(moment + ", first cards");
            // Position 1 is the far end, where ScrollLeft must be on offer.
            Managers<HighlightCard>().ScrollRect->SetPosition(1);
            Wait(0.1);
            ExpectCleanTexts(moment + ", last cards");
            EXPECT_THAT(driver->Game.Controls(), testing::IsSupersetOf({"Table0", "Table5", "ScrollLeft"}));
        }
    }
    EXPECT_EQ(log.Count(Log::Level::Error), 0);
}

}  // namespace
