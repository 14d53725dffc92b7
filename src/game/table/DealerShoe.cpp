/*
 * Fills the shoe, draws from it and flies each card to its hand. GiveCard takes a card through
 * Draw, which asks TutorialCard first and otherwise uses a random index, and hands it to
 * MoveToPosAndScale. The card enters the hand's list when it lands, whereas it leaves the shoe at
 * the draw. The refill test therefore follows the draw at once, without waiting for the flight.
 */
#include "game/table/DealerShoe.h"

#include "engine/text/Text.h"
#include "game/progression/Tutorial.h"
#include "game/shell/SoundManager.h"
#include "game/state/SaveSystem.h"
#include "game/state/WaitForAnimation.h"
#include "game/table/Dealer.h"
#include "game/table/Player.h"
#include "game/table/WastePack.h"

namespace Game {
namespace {

constexpr float SlideTime = 0.3f, MouthAngle = -45;
constexpr float GaugeHeight = 17, GaugeUnitsPerPercent = 1.68f, MarkerUnitsPerPercent = 1.61f;

/// The values dealt in each of the first tutorial games; after them the cards are random.
struct ScriptedDeal {
    std::vector<int> seat, dealer;
};
const std::array<ScriptedDeal, 5> TutorialDeals{{
    {{2, 9, 10}, {8, 10}},
    {{11, 10}, {10, 10}},
    {{2, 3}, {11, 10}},
    {{10, 11}, {10, 7}},
    {{8, 8}, {5}},
}};

}  // namespace

void DealerShoe::NewPackOfCards() {
    Get<WastePack>()->ClearWastePack();
    // A shoe that runs down mid-round is filled again as the round began, not as the rules screen says now.
    const HouseRules& rules = Get<Dealer>()->Rules();
    NumberOfDecks = rules.NumberOfDecks;
    ReshuffleAfter = rules.ReshuffleAfter;
    // The percentage is of cards left, not dealt. With 52 cards a deck, 8 decks and 40 give 166.4,
    // so the refill comes at 166 cards; a setting of 100 refills after each draw.
    CardsLessthanReshuffle = static_cast<float>(NumberOfDecks * CardsInDeck) / 100 * static_cast<float>(ReshuffleAfter);

    auto& shoe = ListOfCardScriptablesTemporary;
    shoe.clear();
    for (int deck = 0; deck < NumberOfDecks; ++deck) {
        shoe.insert(shoe.end(), ListOfCardScriptables.begin(), ListOfCardScriptables.end());
    }
    SetCardCountFillBar(NumberOfDecks);
}

bool DealerShoe::NeedsReshuffle() const {
    return CardsLessthanReshuffle >= static_cast<float>(ListOfCardScriptablesTemporary.size());
}

void DealerShoe::GiveCard(Object& ToWhoCardGoes, bool ItsDealer, std::function<void()> CallbackStand) {
    Dealer* dealer = ItsDealer ? ToWhoCardGoes.Get<Dealer>() : nullptr;
    Player* seat = ItsDealer ? nullptr : ToWhoCardGoes.Get<Player>();
    // The hand is fixed here, so the card lands in it even if the seat's acting hand changes
    // during the flight.
    SeatHand* hand = seat ? &seat->ActingHand() : nullptr;
    if (seat) seat->DealtIn = true;
    Object& holder = dealer ? *dealer->CardHolderDealer : hand->Owner();
    Cards& cards = dealer ? dealer->ListOfDealerCards : hand->ListOfPlayerCards;

    Card& card = *holder.Instantiate(CardPrefab).Get<Card>();
    card.Owner().SetWorldPosition(WhereIsCardsSpawned->WorldPosition());
    card.Owner().Rotation = MouthAngle;
    card.cardScriptable = &Draw(ItsDealer);
    card.SetCard();

    // The flight belongs to the card, which goes with its holder: the hand is still there when it lands.
    const auto arrived = [=, &cards, &card] {
        // The card is added before the points are updated, so that the count includes it, and
        // before the callback, which may depend on both.
        cards.push_back(card);
        dealer ? dealer->UpdateCardsPoints() : seat->UpdateCardsPoints(*hand);
        if (CallbackStand) CallbackStand();
    };
    // The size counts landed cards: it is 1 for the dealer's second card, and it also sets the
    // place in the row. Cards for one hand must be given at least FlightTime apart, or two of them
    // get the same place.
    const bool isHoleCard = ItsDealer && cards.size() == 1;
    card.Start(MoveToPosAndScale(card, {Card::Spacing * static_cast<float>(cards.size()), 0}, isHoleCard, arrived));

    // An empty shoe also satisfies NeedsReshuffle, so the next draw finds cards again.
    NeedsReshuffle() ? NewPackOfCards() : SetCardCountFillBar(NumberOfDecks);
}

const CardScriptable& DealerShoe::Draw(bool forDealer) {
    auto& shoe = ListOfCardScriptablesTemporary;
    const size_t random = Chance().IndexIn(shoe);
    const auto drawn = shoe.begin() + static_cast<ptrdiff_t>(TutorialCard(forDealer).value_or(random));
    // This refers to the shared card data, not to the shoe's slot, so it outlives the erase below.
    const CardScriptable& card = **drawn;
    shoe.erase(drawn);
    return card;
}

std::optional<size_t> DealerShoe::TutorialCard(bool forDealer) {
    Tutorial& tutorial = *Get<Tutorial>();
    // An empty result makes Draw fall back to the random index. In the fifth game the dealer's
    // script holds a single 5, so the dealer's second card is already random.
    if (!SaveSystem::Instance->FirstGame || tutorial.GameCounter >= std::ssize(TutorialDeals)) return {};
    const ScriptedDeal& deal = TutorialDeals[tutorial.GameCounter];
    const std::vector<int>& values = forDealer ? deal.dealer : deal.seat;
    int& dealt = forDealer ? tutorial.DealerCardCount : tutorial.CardCount;
    if (dealt >= std::ssize(values)) return {};

    const auto& shoe = ListOfCardScriptablesTemporary;
    const auto found = std::ranges::find(shoe, values[dealt], &CardScriptable::ValueOfCard);
    // The counter has not moved yet, so the same value is tried again at this side's next draw.
    if (found == shoe.end()) return {};
    ++dealt;
    return found - shoe.begin();
}

Routine DealerShoe::MoveToPosAndScale(Ref<Card> card, Vec2 place, bool faceDown, std::function<void()> arrived) {
    SoundManager::Instance->CardMove(1);
    WaitForAnimation::LockFor(FlightTime);
    Object& object = card->Owner();
    co_await object.WorldMove(object.WorldPosition() - Vec2{WorldUnit, WorldUnit}, SlideTime);

    if (faceDown) {
        object.RotateTo(0, 0.3f);
    } else {
        card->Start(card->FlipFaceUp());
        object.RotateTo(0, 0.3f).Delay(Card::HalfTurn);
    }
    // The slide's 0.3 s comes off the 0.7 s of FlightTime, which keeps the landing in step with
    // the lock taken above.
    co_await object.LocalMove(place, FlightTime - SlideTime);
    arrived();
}

void DealerShoe::SetCardCountFillBar(int decks) {
    const auto left = static_cast<float>(ListOfCardScriptablesTemporary.size());
    const float percentLeft = left / static_cast<float>(decks * CardsInDeck) * 100;
    CardCountingFillBar->Resize({percentLeft * GaugeUnitsPerPercent, GaugeHeight}, 0.4f);
    CardCountingReshufleFillBar->Resize({static_cast<float>(ReshuffleAfter) * MarkerUnitsPerPercent, GaugeHeight},
                                        0.2f);
    // The cast drops the fraction: 200 cards left against a threshold of 166.4 shows 33.
    CardCountText->Set(Format("{0}", static_cast<int>(left - CardsLessthanReshuffle)));
}

}  // namespace Game
