/*
 * Taps, drags and touches controls at random on a live table and checks that every change in the
 * balance follows from the cards. Each frame a ledger component copies the human seats' cards and
 * stakes, and it settles them by its own arithmetic once the phase falls back to betting. The test
 * loop runs one random command at a time, and between rounds it compares the ledger's wealth with
 * the balance a pause would save. Both start from the same balance, so anything the loop adds to
 * one must be added to the other.
 */
#include "game/table/Table.h"
#include "support/Environment.h"
#include "support/LogCapture.h"
#include "support/TableTest.h"

namespace {

using namespace Game;

/// Watches the felt each frame and works out, by its own arithmetic, what the human should own.
class Bookkeeper : public Component {
public:
    Bookkeeper(Dealer& watched, int64_t startingWealth) : Wealth(startingWealth), dealer(watched) {}

    /// The balance plus every stake, as of the last finished round.
    int64_t Wealth;
    // Counts settled seats, so a split pair adds one, not two.
    int HandsPlayed = 0;
    // Game time from which the loop's 300-second limit on a round is measured.
    double RoundBegan = 0;

    // Settles at or below Betting and records above it. The exchange empties the seats as they are
    // settled, so later betting frames find nothing and no round is counted twice.
    void OnLateUpdate() override {
        const RoundPhase phase = dealer.Phase();
        if (phase <= RoundPhase::Betting) {
            for (const auto& [position, seat] : std::exchange(seats, {})) Wealth += Gain(seat);

            // Only a single-player table waits for a bet without end.
            const bool mayRest = phase == RoundPhase::Idle || !Table::IsMultiplayer();
            // While the table may rest, the clock restarts every frame. At a multiplayer table it
            // restarts only when betting begins, so a bet that never ends still trips the limit.
            if (mayRest || previous != phase) RoundBegan = App::Current().Time();
        } else {
            // The hand dealt now plays the rules as they stand, whatever the rules screen does meanwhile.
            if (previous <= RoundPhase::Betting) rules = HouseRules::Saved();
            // A seat missing from the round before Results has forfeited its open stakes. Once
            // Results was reached in an earlier frame, leaving costs nothing and the flag stays as
            // it was.
            for (auto& [position, seat] : seats) {
                const bool seated = std::ranges::count(dealer.ListOfPlayersOnTableRound, seat.player) > 0;
                if (!seated && previous < RoundPhase::Results) seat.walkedOut = true;
            }
            // The test is on the previous phase, so the first Results frame is still recorded and
            // catches the last card drawn. After that the record is frozen while chips move.
            for (const Ref<Player>& player : dealer.ListOfPlayersOnTableRound) {
                if (!player->Bot && previous < RoundPhase::Results) Note(*player);
            }
            Note(dealersCards, dealer.ListOfDealerCards);
        }
        previous = phase;
    }

private:
    using Values = std::vector<int>;

    struct Hand {
        Values cards;
        int64_t stake = 0;
    };

    // The second hand keeps a stake of 0 unless the seat splits, and settling skips it for that
    // reason.
    struct Seat {
        Ref<Player> player;
        std::array<Hand, 2> hands;
        int64_t insurance = 0;
        bool surrendered = false, walkedOut = false;
    };

    // Counts each ace as 1, then lifts one of them by 10 if that does not bust: 11, 11, 9 gives 11
    // and so 21, while 11, 6, 10 stays at 17.
    static int Total(const Values& cards) {
        int hard = 0;
        for (const int value : cards) hard += value == 11 ? 1 : value;
        return hard <= 11 && std::ranges::count(cards, 11) > 0 ? hard + 10 : hard;
    }

    static bool IsNatural(const Values& cards) { return cards.size() == 2 && Total(cards) == 21; }

    // An empty list leaves the old values alone, so a hand already swept from the felt can still
    // be settled.
    static void Note(Values& values, const Cards& cards) {
        if (cards.empty()) return;
        values.clear();
        for (const Ref<Card>& card : cards) values.push_back(card->ValueOfCard);
    }

    // Stakes keep their highest value seen, so a double raises them and chips leaving the spot do
    // not lower them. Insurance has no such guard and is therefore read only before Results.
    // Hands() must give at most two hands, the size of the array.
    void Note(Player& player) {
        Seat& seat = seats[player.IndexOfPosOnTable];
        seat.player = player;
        seat.surrendered = player.SurrenderPressed;
        if (dealer.Phase() < RoundPhase::Results) seat.insurance = Worth(player.ListOfCurrentlyBetChipInsurance);
        for (size_t i = 0; const SeatHand* hand : player.Hands()) {
            Note(seat.hands[i].cards, hand->ListOfPlayerCards);
            seat.hands[i].stake = std::max(seat.hands[i].stake, Worth(hand->ListOfCurrentlyBetChip));
            ++i;
        }
    }

    // Net change for one seat. Surrendering 25 costs 12, as the division truncates. With 100
    // staked, 50 insured and a dealer's natural, a 20 gives 50 - 100 = -50; a seat that walked out
    // loses both.
    int64_t Gain(const Seat& seat) {
        ++HandsPlayed;
        if (seat.surrendered) return -(seat.hands[0].stake / 2);
        int64_t gain = IsNatural(dealersCards) && !seat.walkedOut ? seat.insurance : -seat.insurance;
        for (const Hand& hand : seat.hands) {
            // A bust is settled before the dealer's hand is looked at: it loses even if the dealer
            // busts, and the dealer may then have stopped below 17.
            if (hand.stake > 0) gain += seat.walkedOut || Total(hand.cards) > 21 ? -hand.stake : Gain(hand);
        }
        return gain;
    }

    // The order matters: a dealer's natural beats a drawn 21 and pushes only with another natural.
    // Payouts truncate, so a natural on 25 earns 37, or 30 at six to five.
    int64_t Gain(const Hand& hand) const {
        const int mine = Total(hand.cards), theirs = Total(dealersCards);
        EXPECT_GE(theirs, 17) << "the dealer stopped short";
        if (IsNatural(dealersCards)) return IsNatural(hand.cards) ? 0 : -hand.stake;
        if (IsNatural(hand.cards)) return rules.SixToFive ? hand.stake * 6 / 5 : hand.stake * 3 / 2;
        if (theirs > 21 || mine > theirs) return hand.stake;
        return mine == theirs ? 0 : -hand.stake;
    }

    Dealer& dealer;
    // The phase at the end of the last frame; comparing it with the current one reveals the
    // change.
    RoundPhase previous = RoundPhase::Idle;
    HouseRules rules = HouseRules::Saved();
    std::map<int, Seat> seats;
    Values dealersCards;
};

class Monkey : public Testing::TableTest, public testing::WithParamInterface<std::tuple<int, int>> {
protected:
    /// Any control but those that leave the table or the game, or pay a reward that no card explains (the shop among
    /// them), favouring those that move a round on.
    std::string PickControl() {
        // Weights names by repeating them: with Deal, Hit and Pause on offer, Deal fills 16 of 23
        // places, Hit 6 and Pause 1.
        Strings choices;
        for (const std::string& name : driver->Game.Controls()) {
            if (Rewards(name)) continue;
            const bool dull = name.starts_with("Chip") || name.starts_with("Emoji") || name.starts_with("Avatar") ||
                              name.starts_with("Leave") || name == "Pause" || name == "Clear";
            choices.insert(choices.end(), name == "Deal" || name == "Close" ? 16 : dull ? 1 : 6, name);
        }
        return choices.empty() ? "Deal" : whim.OneOf(choices);
    }

    // Exact names and two prefixes are barred. "Leave" matches only as a whole, so LeaveChair0 may
    // still be tapped.
    static bool Rewards(std::string_view name) {
        static const std::set<std::string, std::less<>> rewards{"Quit", "Leave",  "Mission", "LuckyReminder", "Piggy",
                                                                "Buy",  "Wallet", "WatchAd", "SpinGold"};
        return rewards.contains(name) || name.starts_with("Buy") || name.starts_with("Claim:");
    }

    std::string PickCommand() {
        const auto coordinate = [&](int64_t extent) { return whim.Below(extent); };
        // A blind touch could land on an offer that pays.
        const bool offerOpen = std::ranges::any_of(driver->Game.Controls(), [](std::string_view name) {
            return name.starts_with("Buy") || name == "WatchAd" || name == "SpinGold";
        });
        // Five rolls in forty do something special; the rest, and blind touches while an offer is
        // open, fall through to a tap.
        switch (whim.Below(40)) {
            case 0: return "back";
            case 1:
                if (offerOpen) break;
                return fmt::format("touch {} {}", coordinate(1280), 500 + coordinate(220));
            case 2:
                if (offerOpen) break;
                return fmt::format("drag {} 680 {} 680", coordinate(1280), coordinate(1280));
            // Pairs and aces, so that splits and insurance come up often.
            case 3: return "cards 8 8 8 8 8 8 8 8";
            case 4: return "cards 11 11 10 10 11 11 10 10";
            default: break;
        }
        return "tap " + PickControl();
    }

    /// Three lucky bots could keep the table to themselves for ever.
    void MakeRoomForTheHuman() {
        const Dealer::Seats& seats = Dealer().ListOfPlayersOnTable;
        if (std::ranges::count(seats, true, [](const Ref<Player>& seat) { return seat->Bot; }) == 3) {
            // A bot without chips gives up its seat, which frees a chair.
            whim.OneOf(seats)->PlayerChips = 0;
        }
    }

    /// What a pause would save. No seat holds a card yet, so that is every stake, confirmed or not.
    int64_t WealthWhileBetting() {
        const int64_t before = Balance();
        Do("pause");
        const int64_t wealth = Balance();
        Do("resume");
        EXPECT_EQ(Balance(), before);
        return wealth;
    }

    // The table is below 6, so each pair gets its own seed: table 2 with seed 3 gives 20.
    Engine::Random whim{static_cast<uint64_t>(std::get<0>(GetParam()) + 6 * std::get<1>(GetParam()))};
};

TEST_P(Monkey, EveryChangeOfTheBalanceIsExplainedByTheCards) {
    const auto [table, seed] = GetParam();
    const int64_t largestBet = GameUtil::GetMaxBetOnTable(table);
    // Odd seeds start with little money, three largest bets and 7 chips, so that doubles and
    // splits are sometimes out of reach; even seeds start with forty.
    Open({fmt::format("Table={}", table), fmt::format("ChipsInGame={}", largestBet * (seed % 2 ? 3 : 40) + 7),
          "RulesBlackjack=1", "RulesSurrender=1", "RulesDoubleAfterSplit=1", fmt::format("AutoRepeatBet={}", seed % 2),
          fmt::format("RulesReshuffleAfter={}", seed % 3 ? 40 : 100),
          // The chip bonus after an advertisement is its own test's business, and so are the packs on offer.
          "Ads=false", "VipPoints=5000", "GoldenPackCooldown=3000000000000000000"},
         seed);
    const Testing::LogCapture log;
    Bookkeeper& books = Dealer().Owner().Add<Bookkeeper>(Dealer(), Balance());

    for (int event = 0; books.HandsPlayed < 40; ++event) {
        ASSERT_LT(event, 100'000) << "the table has stopped dealing: " << TableState();
        const std::string command = PickCommand();
        SCOPED_TRACE(fmt::format("event {}: {}", event, command));
        driver->Execute(command);
        if (driver->Game.App.QuitRequested()) FAIL() << "the monkey quit";
        // Two events in three are followed by a pause, mostly under a second; now and then it may
        // reach 11, long enough for a seat's timer to run out.
        if (whim.Below(3) > 0) Wait(whim.Between(0, whim.Below(60) == 0 ? 11 : 0.8f));

        ASSERT_GE(Balance(), 0);
        ASSERT_LT(driver->Game.App.Time() - books.RoundBegan, 300) << "the round never ends: " << TableState();
        MakeRoomForTheHuman();
        // During a round the stakes are undecided and the ledger has not settled them, so wealth
        // is compared only at Idle or Betting.
        if (Dealer().Phase() > RoundPhase::Betting) continue;
        ASSERT_EQ(WealthWhileBetting(), books.Wealth) << TableState();
        // Tops up a nearly broke human. Ledger and save rise by the same amount, or the next
        // comparison would fail.
        if (books.Wealth < largestBet / 10) {
            books.Wealth += largestBet;
            SaveSystem::Instance->ChipsInGame += largestBet;
            SaveSystem::Instance->Save();
        }
    }
    EXPECT_EQ(log.Count(Log::Level::Error), 0);
}

/// BLACKJACK_MONKEY_SEEDS=100 makes a longer run.
int Seeds() {
    return Testing::NumberFromEnvironment("BLACKJACK_MONKEY_SEEDS", 3);
}

// Six tables by seeds 1 to 3 make 18 runs by default.
INSTANTIATE_TEST_SUITE_P(EveryTable, Monkey, testing::Combine(testing::Range(0, 6), testing::Range(1, 1 + Seeds())));

}  // namespace
