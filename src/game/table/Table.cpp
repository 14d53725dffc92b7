/*
 * Sets up the table for the chosen city and manages who sits where. OnStart dresses the table,
 * then seats the human in the middle at a single-player table, or fills some chairs with bots at a
 * multiplayer one and leaves the human to choose. NewSeat is the common path for humans and bots:
 * it takes the position off the free list, and Vacate puts it back. The chairs' buttons and
 * markers are derived from that list and from whether the human is seated, so RefreshChairs must
 * follow a change to either. Late in the frame, the chips owed to human seats are copied into the
 * save.
 */
#include "game/table/Table.h"

#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "game/progression/Missions.h"
#include "game/progression/Tutorial.h"
#include "game/shell/SoundManager.h"
#include "game/state/GameUtil.h"
#include "game/state/SaveSystem.h"
#include "game/table/BotController.h"
#include "game/table/Dealer.h"
#include "game/table/Player.h"

namespace Game {
namespace {

constexpr int MiddleSeat = 1;

// PrintRules indexes this: the payout picks the pair, the dealer's rule the row within it.
constexpr std::array<Table::RulesPrint, 4> RulesPrints{{
    {"Felt.Pays3to2", "Felt.DealerStandsOnAll17"},
    {"Felt.Pays3to2", "Felt.DealerHitsSoft17"},
    {"Felt.Pays6to5", "Felt.DealerStandsOnAll17"},
    {"Felt.Pays6to5", "Felt.DealerHitsSoft17"},
}};

}  // namespace

bool Table::IsMultiplayer() {
    return GameUtil::IsMultiplayerTable(SaveSystem::Instance->Table);
}

void Table::OnStart() {
    SaveSystem& save = *SaveSystem::Instance;
    TableNumber = save.Table;
    save.A_PlayHandInRow = 0;
    save.Save();

    SetTable();
    RefreshChairs();
    if (Purse) Purse->SetActive(!IsMultiplayer());
    if (!IsMultiplayer()) return AddPlayerAtTable(MiddleSeat);

    // Two tables share a level: 0 and 1 take the first, 2 and 3 the second, 4 and 5 the third.
    const auto level = static_cast<BotScriptable::TableEnum>(TableNumber / 2);
    std::ranges::copy_if(BotsScriptableAll, std::back_inserter(botPool),
                         [&](const auto* bot) { return bot->Table == level; });
    // Draws 0 to 2 bots for the three chairs, so at least one is left for the human.
    for (auto count = Chance().Below(SeatCount); count > 0; --count) SpawnBotOnFreePosition();
}

// A pause credits the balance itself with what the seats are owed, and takes it back on resuming.
void Table::OnApplicationPause(bool paused) {
    if (!paused) return KeepOwedChipsInSave();
    SaveSystem::Instance->ChipsOnTable = 0;
    SaveSystem::Instance->Save();
}

void Table::KeepOwedChipsInSave() {
    int64_t owed = 0;
    if (Seats) {
        for (const Game::Player* seat : Seats->GetAllInChildren<Game::Player>()) {
            if (!seat->Bot && !seat->HasLeftTable()) owed += seat->ChipsOwed();
        }
    }
    SaveSystem& save = *SaveSystem::Instance;
    // This runs every frame, so the save is touched only when the sum has changed.
    if (save.ChipsOnTable == owed) return;
    save.ChipsOnTable = owed;
    save.Save();
}

void Table::SetTable() {
    if (TableNumber < 0 || TableNumber >= std::ssize(Cities)) return;
    const City& city = Cities[TableNumber];
    TableCanvas->Tint = city.TableColor.WithAlpha(1);
    CardsInShoe->Tint = city.CardsColor.WithAlpha(1);
    TableBuilding->Sprite = city.Building;
    DealerChips->Sprite = city.DealerChips;
    chipScroll->ScrollTo(city.RackPosition, 0.3f);

    PrintRules(HouseRules::Saved());

    SoundManager& sound = *SoundManager::Instance;
    // In table order, like Cities. A table index past the sixth would make `at` throw.
    const std::array loops{sound.londonLoop, sound.monteCarloLoop, sound.vegasLoop,
                           sound.renoLoop,   sound.singapureLoop,  sound.macauLoop};
    sound.MusicStop(loops.at(TableNumber));
}

void Table::PrintRules(const HouseRules& rules) {
    // A 6 to 5 table whose dealer hits soft 17 gives 2 * 1 + 1 = 3, the last row.
    const RulesPrint& print = RulesPrints[2 * rules.SixToFive + !rules.DealerStandsOnSoft17];
    TableInfoText->SetTerm(print.payout);
    TableInfoDealerText->SetTerm(print.dealer);
}

Player& Table::NewSeat(int position) {
    // `Player` here is the template member, which hides the class; that is why the class is
    // written Game::Player in this file.
    Object& object = Seats->Instantiate(Player);
    object.SetWorldPosition(Places[position].PosForPlayer->WorldPosition());
    Game::Player& seat = *object.Get<Game::Player>();
    for (Object* named : {&object, seat.PlayerAvatar.Get(), &seat.LeaveBtn->Owner()}) {
        named->Name += std::to_string(position);
    }
    seat.IndexOfPosOnTable = position;
    seat.DealerScript = Get<Dealer>();
    seat.DealerScript->ListOfPlayersOnTable.push_back(seat);
    // The position must be off the list before the chairs are refreshed, or the taken chair would
    // still be offered.
    std::erase(ListOfTakePositionOnTable, position);
    RefreshChairs();
    return seat;
}

void Table::AddPlayerAtTable(int indexOfPosOnTable) {
    mainPlayer = NewSeat(indexOfPosOnTable);
    Get<Missions>()->RealPlayer = mainPlayer;
    // NewSeat refreshed the chairs before mainPlayer was set. Now that the human is seated, the
    // remaining chairs of a multiplayer table must stop accepting one.
    RefreshChairs();
    WelcomeNewcomer(1.5f);
}

void Table::FreeChairSit(int IndexOfPos) {
    if (!HumanMaySit(IndexOfPos)) return;
    if (IsMultiplayer()) {
        AddPlayerAtTable(IndexOfPos);
    } else {
        // At a single-player table the human may play further seats. They share the main seat's
        // balance text, and mainPlayer stays the first seat.
        Game::Player& extra = NewSeat(IndexOfPos);
        extra.FreeChair = true;
        extra.ChipsAtTableText = mainPlayer->ChipsAtTableText;
    }
    Get<Tutorial>()->Report(Tutorial::Moment::ChairTaken);
}

void Table::AddBotAtTable(int indexOfPosOnTable) {
    if (botPool.empty() || !IsFree(indexOfPosOnTable)) return;
    const BotScriptable* profile = Chance().OneOf(botPool);
    // Out of the pool for the rest of the visit, so the same bot does not sit down twice.
    std::erase(botPool, profile);

    Game::Player& seat = NewSeat(indexOfPosOnTable);
    seat.Owner().Add<BotController>(*profile);
    seat.Bot = true;
    // The + 1 lets ChipsMax itself be drawn; equal bounds leave that one amount.
    seat.PlayerChips = profile->ChipsMin + Chance().Below(profile->ChipsMax - profile->ChipsMin + 1);
    seat.PlayerVipPoints = GameUtil::GetVipPointsFromRank(static_cast<int>(profile->Vip));
    seat.SetUpPlayer();

    if (Get<Dealer>()->RoundIsPlaying()) seat.Get<Emoji>()->React(Emoji::State::newPlayerAtTable, 1, 1.5f);
    WelcomeNewcomer(1.8f);
}

void Table::WelcomeNewcomer(float latest) {
    for (const auto& seat : Get<Dealer>()->ListOfPlayersOnTableRound) {
        seat->Get<Emoji>()->React(Emoji::State::newPlayerAtTable, 1, latest);
    }
}

void Table::SpawnBotOnFreePosition() {
    if (!ListOfTakePositionOnTable.empty()) AddBotAtTable(Chance().OneOf(ListOfTakePositionOnTable));
}

Routine Table::MaySpawnNewBotAfterTime() {
    const bool arrives = Chance().Below(2) == 1;
    co_await Seconds(Chance().Between(1, 6));
    // The chair is picked after the wait, so one taken in the meantime is not considered.
    if (arrives) SpawnBotOnFreePosition();
}

void Table::Vacate(int position) {
    ListOfTakePositionOnTable.push_back(position);
    RefreshChairs();
}

bool Table::IsFree(int position) const {
    return std::ranges::count(ListOfTakePositionOnTable, position) > 0;
}

bool Table::HumanMaySit(int position) const {
    // Any free chair will do at a single-player table; at a multiplayer one the human may hold
    // just one seat.
    return IsFree(position) && !(IsMultiplayer() && mainPlayer.IsAlive());
}

void Table::RefreshChairs() {
    for (int position = 0; position < std::ssize(Places); ++position) {
        const Place& place = Places[position];
        place.FreeChair->Owner().SetActive(IsFree(position));
        // A free chair the human may not take stays visible but cannot be pressed.
        place.FreeChair->Interactable = HumanMaySit(position);
    }
    PlayerLeftChairAllPlusOnChairActive();
}

void Table::PlayerLeftChairAllPlusOnChairActive() {
    for (int position = 0; position < std::ssize(Places); ++position) {
        Places[position].PlusOnChair->SetActive(HumanMaySit(position));
    }
}

void Table::StartGameIfaloneOnTable() {
    Dealer& dealer = *Get<Dealer>();
    if (!dealer.RoundIsPlaying() && !dealer.ListOfPlayersOnTable.empty()) dealer.StartRound();
}

}  // namespace Game
