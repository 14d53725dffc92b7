#include "game/shell/HighlightCard.h"
#include "game/shell/TableCard.h"
#include "game/state/GameEconomy.h"
#include "game/state/GameUtil.h"
#include "scenes/menu/Menu.h"

namespace Scenes {
namespace {

constexpr Vec2 CardSize{440, 680};
/// Between two cards, and from the screen's edge to the first card, which clears the arrow.
constexpr float Gap = 44, Padding = 156;
/// The card with its glow and a little air. The cards grow and shrink with the row's height, within these bounds.
constexpr float RowHeight = 780, SmallestScale = 0.85f, LargestScale = 1.45f;
/// From the card's centre: the band at the top of the picture for the city's name, and the plate for the stakes.
constexpr float NameY = 282, StakesY = -244;
constexpr float StakesSize = 50;

/// Sizes the cards to the row's height and spaces them along it, and shows an arrow only while there is more
/// of the row to see that way.
class CardRow : public Component {
public:
    Ref<ScrollView> View;
    Ref<HighlightCard> Cards;
    std::vector<Ref<Object>> Slots;
    Ref<CanvasGroup> Left, Right;

    void OnCreate() override {
        Fit();
        View->OnValueChanged.Add(this, &CardRow::ShowArrows);
    }
    void OnStart() override { ShowArrows(); }
    void OnScreenChanged() override {
        Fit();
        ShowArrows();
    }

private:
    void Fit() {
        const Vec2 window = Owner().Size();
        const float scale = std::clamp(window.y / RowHeight, SmallestScale, LargestScale);
        const float pitch = (CardSize.x + Gap) * scale;
        for (size_t i = 0; i < Slots.size(); ++i) {
            Slots[i]->At(Padding + scale * CardSize.x / 2 + pitch * static_cast<float>(i), 0);
            Slots[i]->Scale = {scale, scale};
        }
        const float length = 2 * Padding + pitch * static_cast<float>(Slots.size()) - Gap * scale;
        View->Content->SizeDelta = {length, window.y};
        // An arrow moves the row by one card.
        Cards->ScrollRectPosMove = pitch / std::max(pitch, length - window.x);
    }

    void ShowArrows() {
        constexpr float slack = 0.001f;
        Show(*Left, leftShown, View->Position() > slack);
        Show(*Right, rightShown, View->Position() < 1 - slack);
    }

    static void Show(CanvasGroup& arrow, std::optional<bool>& shown, bool show) {
        if (shown == show) return;
        shown = show;
        arrow.Fade(show ? 1 : 0, 0.2f);
    }

    std::optional<bool> leftShown, rightShown;
};

std::string CityOf(int table) {
    std::string city = GameUtil::GetIdOfTable(table);
    std::ranges::transform(city, city.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return city;
}

void AddStakes(Object& card, TableCard& table) {
    // The captions sit level with the two lines of the stakes.
    const float lineOffset = StakesSize * 0.585f;
    for (const auto& [term, y] : {std::pair{"Lobby.Min", lineOffset}, std::pair{"Lobby.Max", -lineOffset}}) {
        Text& caption = Kit::AddLabel(card, Theme::Quiet, 32, {-96, StakesY + y}, {170, 44});
        caption.Style.align = Anchor::Right;
        caption.SetTerm(term);
    }
    table.MinMaxBetText = Kit::AddLabel(card, Theme::Golden, StakesSize, {96, StakesY}, {170, 124});
    table.MinMaxBetText->Style.align = Anchor::Left;
}

Object& AddCard(Object& content, Object& manager, int index) {
    Object& slot = content.AddChild(fmt::format("Slot{}", index)).Anchored(Anchor::Left).Sized(CardSize.x, CardSize.y);
    Object& card = slot.AddChild({}).Stretched();
    card.Tag = "TableCard";
    TableCard& table = card.Add<TableCard>();
    table.IndexOfTable = index;
    table.Manager = manager;

    table.Glow = Kit::AddImage(card, "lobby/card_glow").Owner();
    table.Glow->SetActive(false);
    Kit::AddImage(card, fmt::format("lobby/card_{}", CityOf(index)));
    Kit::AddLabel(card, Theme::Golden, 54, {0, NameY}, {400, 70}).SetTerm("Table." + GameUtil::GetIdOfTable(index));
    AddStakes(card, table);

    table.LocketTableSilulete = Kit::AddImage(card, "lobby/card_lock");
    table.LocketTableSilulete->Tint.a = 0;
    Kit::MakeButton(card, fmt::format("Table{}", index));
    return slot;
}

}  // namespace

Object& AddTableCards(Object& parent, Object& manager) {
    // Between the header and the bottom edge.
    Object& row = parent.AddChild("Tables").Stretched();
    row.SizeDelta.y = -HeaderHeight;
    row.AnchoredPosition.y = -HeaderHeight / 2;

    HighlightCard& cards = *manager.Get<HighlightCard>();
    ScrollView& view = Kit::AddScrollView(row, ScrollView::Axis::Horizontal, {}, {});
    view.Owner().Stretched();
    cards.ScrollRect = view;

    CardRow& fit = row.Add<CardRow>();
    fit.View = view;
    fit.Cards = cards;
    for (int index = 0; index < GameEconomy::TableCount; ++index) {
        Object& slot = AddCard(*view.Content, manager, index);
        fit.Slots.push_back(slot);
        cards.TableCards.push_back(slot.Child(0));
    }

    Button& left = Kit::AddRoundButton(row, "ScrollLeft", Kit::Hue::Navy, "icons/left", {76, 0});
    left.Owner().Anchored(Anchor::Left);
    left.OnClick.Add(&cards, &HighlightCard::ScrollRectButtonLeft);
    fit.Left = left.Owner().Add<CanvasGroup>();
    Button& right = Kit::AddRoundButton(row, "ScrollRight", Kit::Hue::Navy, "icons/right", {-76, 0});
    right.Owner().Anchored(Anchor::Right);
    right.OnClick.Add(&cards, &HighlightCard::ScrollRectButtonRight);
    fit.Right = right.Owner().Add<CanvasGroup>();
    return row;
}

}  // namespace Scenes
