/*
 * Loads the deck, the bot profiles and the name lists from three JSON files in one folder. Entries
 * are checked with Require as they are read, so that mistakes in the data show up at loading and
 * not in the middle of a round. The deck and the bots are returned in a TableData, while the names
 * go straight into the static lists of NameGeneratorForBot.
 */
#include "game/table/TableData.h"

#include <nlohmann/json.hpp>

#include "engine/core/DataFile.h"
#include "game/state/GameUtil.h"
#include "game/table/HandValue.h"
#include "game/table/NameGeneratorForBot.h"

namespace Game {
namespace {

using nlohmann::json;

/// A bot places two chips a second, and must be done before its turn timer is.
constexpr size_t MostChipsInABotsBet = 12;

Sprite SpriteNamed(const std::string& name) {
    const Sprite sprite = App::Current().Sprites.Find(name);
    Require(static_cast<bool>(sprite), "there is no sprite " + name);
    return sprite;
}

// Turns a name into the enum value at its place in `names`, so the list must follow the enum's
// order: "Mid" in Low, Mid, High gives 1.
template <class Enum>
Enum OneOf(const std::string& name, std::initializer_list<std::string_view> names) {
    const auto found = std::ranges::find(names, name);
    // Checked before the cast, since a missing name would yield the value one past the last
    // choice.
    Require(found != names.end(), fmt::format("\"{}\" is not a known choice", name));
    return static_cast<Enum>(found - names.begin());
}

CardScriptable ReadCard(const json& entry, const CardBacks& backs) {
    // `at` throws if a key is missing, so an incomplete entry is not filled with defaults.
    const CardScriptable card{backs, SpriteNamed(entry.at("CardImage")), entry.at("ValueOfCard"),
                              entry.at("TypeOfCard"), entry.at("RankOfCard")};
    Require(card.ValueOfCard >= 2 && card.ValueOfCard <= CardScriptable::Ace, "ValueOfCard must be 2 to 11");
    Require(card.TypeOfCard >= 0 && card.TypeOfCard <= CardScriptable::Clubs, "TypeOfCard must be 0 to 3");
    return card;
}

std::vector<CardScriptable> ReadDeck(const json& file) {
    const auto back = [&](const char* city) { return SpriteNamed(file.at("backs").at(city)); };
    // Filled by position, so the cities must stay in the order of CardBacks' members.
    const CardBacks backs{back("London"), back("MonteCarlo"), back("LasVegas"),
                          back("Reno"),   back("Singapore"),  back("Macau")};
    std::vector<CardScriptable> deck;
    for (const json& entry : file.at("cards")) deck.push_back(ReadCard(entry, backs));
    Require(deck.size() == CardsInDeck, "a deck has 52 cards");
    return deck;
}

BotScriptable ReadBot(const json& entry) {
    const BotScriptable bot{
        .Name = entry.at("Name"),
        .Avatar = SpriteNamed(entry.at("Avatar")),
        .Sex = entry.at("Sex"),
        .Table = OneOf<BotScriptable::TableEnum>(entry.at("Table"), {"Low", "Mid", "High"}),
        .BetAmount = entry.at("BetAmount"),
        .ChipsMin = entry.at("ChipsMin"),
        .ChipsMax = entry.at("ChipsMax"),
        .Vip = OneOf<BotScriptable::VipEnum>(entry.at("Vip"),
                                             {"Bronze", "Silver", "Gold", "Platinum", "Diamond", "RedDiamond"}),
        .PlayingAccordingStrategyTab = entry.at("PlayingAccordingStrategyTab"),
        .PlayingIfCardsPointsLessThan = entry.at("PlayingIfCardsPointsLessThan"),
        .BlackjackPayout = entry.at("BlackjackPayout"),
        .AlwaysAfterBust = entry.at("AlwaysAfterBust"),
        .AfterFirstBet = entry.at("AfterFirstBet"),
        .DontUseEmoji = entry.at("DontUseEmoji"),
        .QuibbStyle = entry.at("QuibbStyle"),
    };

    // The odd table of the bot's level: Low gives 1, Mid 3, High 5. Table::OnStart goes the other
    // way by halving, as 3 / 2 is 1.
    const int table = 2 * static_cast<int>(bot.Table) + 1;
    Require(bot.BetAmount >= GameUtil::GetMinBetAtTable(table) && bot.BetAmount <= GameUtil::GetMaxBetOnTable(table),
            bot.Name + " bets outside the table's limits");
    // Twelve chips at two a second take six seconds to place.
    Require(GameUtil::GetListOfChipsIndexModCal(bot.BetAmount).size() <= MostChipsInABotsBet,
            bot.Name + " bets too many chips");
    // AddBotAtTable draws a balance between these two, so the range must hold at least one amount.
    Require(bot.ChipsMin >= 0 && bot.ChipsMin <= bot.ChipsMax, bot.Name + " has no possible balance");
    // The limit may be 20 at the most, since a total below it calls for another card.
    Require(bot.PlayingIfCardsPointsLessThan < HandValue::Best, bot.Name + " would hit on 21");
    Require(bot.BlackjackPayout >= 1 && bot.BlackjackPayout <= 10, bot.Name + " has no sensible BlackjackPayout");
    return bot;
}

std::vector<std::string> ReadNames(const json& file, const std::string& key) {
    std::vector<std::string> names = file.at(key);
    Require(!names.empty(), key + " is empty");
    return names;
}

}  // namespace

TableData TableData::Read(const std::filesystem::path& folder) {
    TableData data;
    ReadDataFile(folder / "deck.json", [&](const json& file) { data.Deck = ReadDeck(file); });
    ReadDataFile(folder / "bots.json", [&](const json& file) {
        Require(file.is_array(), "expected a list of profiles");
        // Profiles are appended in file order, and one that breaks a rule is reported by its name.
        std::ranges::transform(file, std::back_inserter(data.Bots), ReadBot);
    });
    // These lists are static, so another Read replaces them for everyone who uses them.
    ReadDataFile(folder / "names.json", [](const json& file) {
        NameGeneratorForBot::ListOfGameNames = ReadNames(file, "ListOfGameNames");
        NameGeneratorForBot::suffix = ReadNames(file, "suffix");
        NameGeneratorForBot::prefix = ReadNames(file, "prefix");
    });
    return data;
}

}  // namespace Game
