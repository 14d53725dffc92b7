#pragma once

#include "game/table/BotScriptable.h"
#include "game/table/HouseRules.h"

namespace Game {

class Player;

/// Dresses the table for its city, and seats the human and the bots.
class Table : public Component {
public:
    static constexpr size_t SeatCount = 3;

    struct City {
        Color TableColor, CardsColor;
        Sprite Building, DealerChips;
        /// How far the chip rack is scrolled at first.
        float RackPosition;
    };

    /// The terms of the two lines of house rules lettered on the felt.
    struct RulesPrint {
        const char* payout;
        const char* dealer;
    };

    /// One of the three places at the table, from left to right.
    struct Place {
        Ref<Object> PosForPlayer;
        Ref<Button> FreeChair;
        Ref<Object> PlusOnChair;
    };

    /// By table index.
    std::vector<City> Cities;
    std::array<Place, SeatCount> Places;
    Ref<Image> TableCanvas, CardsInShoe, DealerChips, TableBuilding;
    Ref<Text> TableInfoText, TableInfoDealerText;
    /// The seat's template, and the object that holds the seats.
    Template Player;
    Ref<Object> Seats;
    /// Shown at single-player tables only; optional.
    Ref<Object> Purse;
    Ref<ScrollView> chipScroll;
    std::vector<const BotScriptable*> BotsScriptableAll;

    /// The positions that are free.
    std::vector<int> ListOfTakePositionOnTable{0, 1, 2};

    static bool IsMultiplayer();
    /// The human's own seat; null while the human is not seated.
    Game::Player* MainPlayer() const { return mainPlayer.Get(); }

    void OnStart() override;
    void OnLateUpdate() override { KeepOwedChipsInSave(); }
    void OnApplicationPause(bool paused) override;
    void FreeChairSit(int IndexOfPos);
    /// Nobody sits if every profile of the table's level has been here already.
    void AddBotAtTable(int indexOfPosOnTable);
    Routine MaySpawnNewBotAfterTime();
    /// The seat at `position` has gone.
    void Vacate(int position);
    /// Letters the payout and the dealer's rule on the felt.
    void PrintRules(const HouseRules& rules);
    /// Opens a round as soon as someone is seated and none is under way, as when the human sits down at an empty
    /// table. The dealer asks this every frame.
    void StartGameIfaloneOnTable();

private:
    /// Dresses the table for its city, letters its rules and fades the music to its loop.
    void SetTable();
    Game::Player& NewSeat(int position);
    void AddPlayerAtTable(int indexOfPosOnTable);
    void SpawnBotOnFreePosition();
    void WelcomeNewcomer(float latest);
    bool IsFree(int position) const;
    bool HumanMaySit(int position) const;
    void RefreshChairs();
    /// The sit-down marker on every chair where the human may sit, and on no other.
    void PlayerLeftChairAllPlusOnChairActive();
    /// After everything else in the frame has moved chips, and before the frame's save is written.
    void KeepOwedChipsInSave();

    int TableNumber = 0;
    Ref<Game::Player> mainPlayer;
    /// The profiles of this table's stake level that have not yet sat down during this visit.
    std::vector<const BotScriptable*> botPool;
};

}  // namespace Game
