#pragma once

#include <cstdint>
#include <string_view>

namespace Game {

/// What the game reports about play. Without a service facade nothing is sent, though the hands are still
/// counted.
class Analytics {
public:
    /// Where an advertisement was asked for; the name is the placement that the request carries.
    enum class AdsPlacement {
        MainMenu,
        Mission,
        Shop,
        HintShop,
        Gameplay,
        LuckyWheel,
        HintBtnGameplay,
        AdWallShop,
        OutOfChipsOffer,
        LeaveTableOffer
    };
    enum class OfferOpenType { OutOfChips, StarterPack, GoldenPack, GameRulePack, AccessPack };

    static std::string_view NameOf(AdsPlacement placement);
    static std::string_view NameOf(OfferOpenType type);

    /// One settled hand of a human seat. The profit is negative for a loss.
    static void GameRound(std::string_view table, int64_t amount, bool win, int64_t profit);
    static void HintUsed(std::string_view table);
    static void Missions(std::string_view type, int64_t levelCompleted, std::string_view condition);
    static void PiggyBreak(std::string_view type, int64_t amount);
    /// "Rate" or "Later".
    static void Rate(std::string_view action);
    /// `location` is the active scene's name; in a scene other than "Menu" and "Gameplay" nothing is sent.
    static void OfferOpen(OfferOpenType type, std::string_view location);
    /// The access pack passes the names of its table and of what opened it.
    static void AccessPackOpen(std::string_view table, std::string_view calledFrom);
    static void LuckySpin(std::string_view wheel, std::string_view winType, int64_t win);
    static void CurrentBalance(int64_t chips, int64_t vipPoints);
    /// The player's VIP level as a property of the player.
    static void VipLevel();
    /// -1 started, 0 skipped, 1 and up its steps, -2 finished.
    static void Tutorial(int step);
    /// Counts the hands played by human seats, and tells attribution of the hundredth and the five hundredth.
    static void TrackHandsCountAdjust(int count);
};

}  // namespace Game
