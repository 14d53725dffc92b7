// The house edge of the real table played by its own hints, and whether the shoe deals every card alike.
//
// FAIR_ROUNDS (default 20000) rounds are played from seed FAIR_SEED (default 1), one seat, a flat bet, each decision
// the one that the Hint button lights; insurance is always declined. FAIR_SET may hold "KEY=VALUE ..." saved keys,
// such as house rules, to play under. Chunks run in parallel with other seeds combine with
// tools/benchmarks/combine-house-edge.py.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <numeric>

#include <nlohmann/json.hpp>

#include "driver/Driver.h"
#include "driver/Parse.h"
#include "game/state/GameUtil.h"
#include "game/state/SaveSystem.h"
#include "game/state/WaitForAnimation.h"
#include "game/table/Betting.h"
#include "game/table/Dealer.h"
#include "game/table/DealerShoe.h"
#include "game/table/Player.h"

namespace {

using namespace Game;

constexpr int64_t FlatBet = 100;
/// Longer than any round could take, even with every popup that may come.
constexpr double LongestRound = 600;
constexpr int ShownStrange = 5;

std::string Setting(const char* name, std::string fallback) {
    const char* value = std::getenv(name);
    return value && *value ? value : fallback;
}

template <class T>
T Number(const char* name, T fallback) {
    const std::string value = Setting(name, "");
    return value.empty() ? fallback : Drive::Parse<T>(value, T{0}, std::numeric_limits<T>::max());
}

/// The upper tail of the chi-square distribution, by the Wilson-Hilferty cube root; close enough for the
/// hundreds of degrees of freedom here.
double ChiSquareTail(double chiSquare, double degrees) {
    if (degrees <= 0) return 1;
    const double spread = 2 / (9 * degrees);
    const double z = (std::cbrt(chiSquare / degrees) - (1 - spread)) / std::sqrt(spread);
    return 0.5 * std::erfc(z / std::sqrt(2.0));
}

/// Watches the real shoe between frames, and notes which card each draw took and how deep in the shoe it was.
class ShoeWatch {
public:
    explicit ShoeWatch(const DealerShoe& shoe) : shoe(shoe) {
        for (const CardScriptable* card : shoe.ListOfCardScriptables) {
            const auto [rank, added] = ranks.try_emplace(card->RankOfCard, static_cast<int>(ranks.size()));
            rankOf[card] = rank->second;
            cardIndex[card] = static_cast<int>(cardIndex.size());
        }
        cards.assign(cardIndex.size(), 0);
        seen = shoe.ListOfCardScriptablesTemporary;
    }

    void Look() {
        const auto& now = shoe.ListOfCardScriptablesTemporary;
        if (now.size() == seen.size()) return;
        if (now.size() + 1 == seen.size()) {
            // The draw erased one card, so the two differ first where it stood.
            const auto gone = std::ranges::mismatch(now, seen).in2;
            Note(*gone, ShoeSize() - seen.size());
        } else if (now.size() < seen.size()) {
            ++unseen;
        } else {
            EndShoe();
        }
        // A refill takes with it the draw that set it off, which is therefore never counted. So every depth that is
        // counted is reached in every shoe, whatever the play.
        seen = now;
    }

    size_t ShoeSize() const { return static_cast<size_t>(shoe.NumberOfDecks) * CardsInDeck; }

    /// Every one of the 52 cards as often as the others. Each shoe deals most of a fixed set of cards, with fewer
    /// ups and downs than independent draws would have: the chi-square is scaled up by how much fewer.
    std::pair<double, int> ByCard() const {
        const double expected = static_cast<double>(draws) / static_cast<double>(cards.size());
        double chiSquare = 0;
        for (const int64_t count : cards) chiSquare += std::pow(static_cast<double>(count) - expected, 2) / expected;
        const auto size = static_cast<double>(ShoeSize()), current = static_cast<double>(inShoe);
        const double withoutReplacement =
            (spread + current * (size - current) / (size - 1)) / static_cast<double>(draws);
        return {chiSquare / withoutReplacement, static_cast<int>(cards.size()) - 1};
    }

    /// Every rank as often as the others at each depth of the shoe.
    std::pair<double, int> ByRankAndDepth() const {
        double chiSquare = 0;
        int degrees = 0;
        const double share = 1.0 / static_cast<double>(ranks.size());
        for (const auto& [depth, counts] : atDepth) {
            const double total = static_cast<double>(std::accumulate(counts.begin(), counts.end(), int64_t{0}));
            // Too few for the approximation at the shoe's far end, which few rounds reach before the refill.
            if (total * share < 5) continue;
            for (const int64_t count : counts) {
                chiSquare += std::pow(static_cast<double>(count) - total * share, 2) / (total * share);
            }
            degrees += static_cast<int>(ranks.size()) - 1;
        }
        return {chiSquare, degrees};
    }

    int64_t draws = 0, unseen = 0;

private:
    void Note(const CardScriptable* card, size_t depth) {
        ++draws;
        ++inShoe;
        ++cards[cardIndex.at(card)];
        auto& counts = atDepth[depth];
        counts.resize(ranks.size());
        ++counts[rankOf.at(card)];
    }

    /// The finite-population factor of each shoe, weighted by its draws: n (N - n) / (N - 1).
    void EndShoe() {
        const auto size = static_cast<double>(ShoeSize()), dealt = static_cast<double>(std::exchange(inShoe, 0));
        spread += dealt * (size - dealt) / (size - 1);
    }

    const DealerShoe& shoe;
    int64_t inShoe = 0;
    double spread = 0;
    std::vector<const CardScriptable*> seen;
    std::map<std::string, int> ranks;
    std::map<const CardScriptable*, int> rankOf, cardIndex;
    std::vector<int64_t> cards;
    std::map<size_t, std::vector<int64_t>> atDepth;
};

/// One seat at the first table, played through its own buttons by its own hints.
class HintedSeat {
public:
    HintedSeat(uint64_t seed, std::vector<std::string> sets, double step)
        : driver({.Seed = seed, .Sets = WithQuietTable(std::move(sets))}), step(step) {
        while (!(seat = Human())) Frame();
        shoe.emplace(Manager<DealerShoe>());
    }

    /// Plays on until the seat has finished `rounds` rounds.
    void Play(int64_t rounds) {
        double roundTime = 0;
        while (finished < rounds) {
            Frame();
            shoe->Look();
            if (Betting()) roundTime = 0;
            if (Manager<Dealer>().Phase() == RoundPhase::Results && !dealt) dealt = driver.State()["table"].dump();
            if ((roundTime += step) > LongestRound) {
                throw std::runtime_error("a round stands still at " + driver.State().dump());
            }
            Turn();
        }
    }

    std::string Rules() const {
        const HouseRules& rules = Manager<Dealer>().Rules();
        return fmt::format(
            "{} decks, reshuffled at {}% left; blackjack pays {}; dealer {} soft 17; surrender {}; "
            "double after split {}; rules pack {}",
            rules.NumberOfDecks, rules.ReshuffleAfter, rules.SixToFive ? "6:5" : "3:2",
            rules.DealerStandsOnSoft17 ? "stands on" : "hits", rules.Surrender ? "on" : "off",
            rules.DoubleAfterSplit ? "on" : "off", SaveSystem::Instance->RulesBlackjack ? "owned" : "not owned");
    }

    /// In initial bets, per round.
    int64_t finished = 0;
    double total = 0, squares = 0;
    /// Results that no play could give: a sign that something besides the round moved the balance.
    int64_t strange = 0;
    std::map<std::string, int64_t> presses;
    std::optional<ShoeWatch> shoe;

private:
    static std::vector<std::string> WithQuietTable(std::vector<std::string> sets) {
        // A returning player, with no interstitials, no repeated bet, and chips and hints that do not run out.
        for (const char* quiet :
             {"Table=0", "PopupAtStartShowed=1", "StarterPackExpired=1", "TutorialLucky=1", "RateUs=1", "Ads=0",
              "AutoRepeatBet=0", "ChipsInGame=1000000000000", "Hints=1000000000"}) {
            sets.insert(sets.begin(), quiet);
        }
        return sets;
    }

    template <class T>
    T& Manager() const {
        return *GameUtil::GetSceneManager()->Get<T>();
    }

    Player* Human() const {
        for (const Ref<Player>& each : Manager<Dealer>().ListOfPlayersOnTable) {
            if (!each->Bot && !each->FreeChair) return each.Get();
        }
        return nullptr;
    }

    void Frame() {
        driver.Game.Clock.Advance(step);
        driver.Game.App.Frame(step);
    }

    int64_t Wealth() const { return seat->GetPlayersBalance() + seat->ChipsOwed(); }

    /// Places the flat bet and deals; the first time the seat may bet in a round, the last round is counted.
    bool Betting() {
        Game::Betting& betting = Manager<Game::Betting>();
        if (Manager<Dealer>().Phase() != RoundPhase::Betting || betting.PlayerWhichBetting != seat || seat->MadeDeal) {
            return false;
        }
        if (seat->TotalStake() == 0) {
            Count();
            for (const int chip : GameUtil::GetListOfChipsIndexModCal(FlatBet)) betting.BetChip(chip);
        } else if (!WaitForAnimation::Animation) {
            betting.DaelBtn(false);
        }
        return true;
    }

    void Count() {
        const int64_t wealth = Wealth();
        if (before) {
            const double result = static_cast<double>(wealth - *before) / FlatBet;
            // A round moves whole half bets: at worst a split pair, both doubled, loses four; at best two split aces,
            // each doubled on its lone card and then made a blackjack, win six.
            if (result < -4 || result > 6 || std::fmod(result * 2, 1) != 0) {
                if (++strange <= ShownStrange)
                    fmt::print(stderr, "A round moved {} bets: {}\n", result, dealt.value_or(""));
            }
            total += result;
            squares += result * result;
            ++finished;
        }
        before = wealth;
        dealt.reset();
        if (SaveSystem::Instance->Hints < 1000) SaveSystem::Instance->Hints = 1'000'000'000;
    }

    /// Asks for a hint whenever the hand may act, and presses what it lights.
    void Turn() {
        Game::Betting& betting = Manager<Game::Betting>();
        if (Manager<Dealer>().Phase() != RoundPhase::Turns || betting.PlayerWhichBetting != seat ||
            WaitForAnimation::Animation || seat->ActionUnderWay() || !seat->ActingHand().IsOpen()) {
            return;
        }
        // A fresh hint for each decision, never one still lit from the hand before.
        betting.GlowButton(false);
        betting.HintButton();
        const std::string control = betting.GlowingControl();
        if (control.empty()) return;
        ++presses[control];
        if (control == "Hit") betting.HitBtn();
        if (control == "Stand") betting.StandBtn(false);
        if (control == "DoubleDown") betting.DoubleDownBtn();
        if (control == "Split") betting.Split();
        if (control == "Surrender") betting.SurrenderBtn();
    }

    Drive::Driver driver;
    double step;
    Player* seat = nullptr;
    std::optional<int64_t> before;
    /// The table as the last round's results came.
    std::optional<std::string> dealt;
};

void HouseEdgeByTheHints(benchmark::State& state) {
    const auto rounds = Number<int64_t>("FAIR_ROUNDS", 20'000);
    const auto seed = Number<uint64_t>("FAIR_SEED", 1);
    // Coarser frames than play's sixtieths of a second, but no coarser than the engine allows a frame.
    const double step = Number<double>("FAIR_STEP", 0.1);
    const std::string set = Setting("FAIR_SET", "");
    std::vector<std::string> sets;
    for (const std::string_view word : Drive::Words(set)) sets.emplace_back(word);
    std::optional<HintedSeat> seat;
    for (auto _ : state) {
        seat.emplace(seed, sets, step);
        seat->Play(rounds);
    }
    const double n = static_cast<double>(seat->finished), mean = seat->total / n;
    const double error = std::sqrt((seat->squares / n - mean * mean) / (n - 1));
    const auto [cardChi, cardDegrees] = seat->shoe->ByCard();
    const auto [depthChi, depthDegrees] = seat->shoe->ByRankAndDepth();

    std::string presses;
    for (const auto& [control, count] : seat->presses) presses += fmt::format(" {} {}", control, count);
    fmt::print(stderr,
               "Rules: {}\nRounds {} from seed {}: house edge {:.3f} % +- {:.3f} % (one standard error); {} strange\n"
               "Presses:{}\nShoe: {} draws ({} unseen); by card chi-square {:.1f} on {} (p {:.3f}); "
               "by rank and depth {:.1f} on {} (p {:.3f})\n",
               seat->Rules(), seat->finished, seed, -100 * mean, 100 * error, seat->strange, presses, seat->shoe->draws,
               seat->shoe->unseen, cardChi, cardDegrees, ChiSquareTail(cardChi, cardDegrees), depthChi, depthDegrees,
               ChiSquareTail(depthChi, depthDegrees));

    // Sums rather than means, so that chunks of other seeds add up.
    state.counters["Rounds"] = n;
    state.counters["Total"] = seat->total;
    state.counters["Squares"] = seat->squares;
    state.counters["Strange"] = static_cast<double>(seat->strange);
    state.counters["CardChi"] = cardChi;
    state.counters["CardDegrees"] = cardDegrees;
    state.counters["DepthChi"] = depthChi;
    state.counters["DepthDegrees"] = depthDegrees;
    state.counters["EdgePercent"] = -100 * mean;
    state.counters["ErrorPercent"] = 100 * error;
}
BENCHMARK(HouseEdgeByTheHints)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
