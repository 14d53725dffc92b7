/*
 * Fills the strategy chart from the answers the hint would give, and switches between its tabs.
 * The start and each successful opening rebuild every cell under the rules then saved, then show
 * the first tab. Each looked-up value goes both to a square on screen and to a parallel table,
 * which later queries read without asking the hint again.
 */
#include "game/table/BasicStrategyManager.h"

#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "game/shell/BackBtnScreenManager.h"
#include "game/shell/ScreenMotion.h"
#include "game/state/SaveSystem.h"
#include "game/table/Hint.h"

namespace Game {
namespace {

constexpr float TabMove = 0.2f, TabLift = 16;

std::string DecksText(int decks) {
    return decks == 1 ? Translate("Strategy.OneDeck") : Format(Translate("Strategy.Decks"), decks);
}

}  // namespace

void BasicStrategyManager::OnStart() {
    SetCellsAccordingStrategy();
    TabOpen(0);
}

void BasicStrategyManager::OpenBasicStrategyButton() {
    // A refused opening ends here, so no second entry for the back button is registered and the
    // open tab stays as it was.
    if (!BasicStrategy->Open()) return;
    BackBtnScreenManager::OpenScreen({this, &BasicStrategyManager::CloseBasicStrategysBtn});
    SetCellsAccordingStrategy();
    TabOpen(0);
}

void BasicStrategyManager::CloseBasicStrategysBtn() {
    BackBtnScreenManager::CloseScreen({this, &BasicStrategyManager::CloseBasicStrategysBtn});
    BasicStrategy->Close();
}

// Exactly the tab at `index` is active afterwards; an index outside the list leaves them all
// hidden. Buttons move to absolute heights, so opening the same tab twice does not lift its button
// twice.
void BasicStrategyManager::TabOpen(int index) {
    openTab = index;
    for (int tab = 0; tab < std::ssize(ListOfTabs); ++tab) {
        const bool selected = tab == index;
        ListOfTabs[tab]->SetActive(selected);
        if (selected) ListOfTabs[tab]->SetAsLastSibling();

        Object& button = *ListOfTabButtons.at(tab);
        button.MoveY(TabRestY + (selected ? TabLift : 0), TabMove);
        button.Get<Image>()->Sprite = selected ? SelectedTab : IdleTab;
        if (Text* label = button.Child(0).Get<Text>()) label->Style.font = selected ? SelectedTabFont : IdleTabFont;
        if (selected) button.SetAsLastSibling();
    }
}

// Throws std::out_of_range for a kind, row or column outside the chart, and for any cell before
// the first fill.
BasicStrategyManager::cell BasicStrategyManager::CellShown(Hands hands, size_t row, int column) const {
    return shown.at(hands).at(row).at(column);
}

// Each cell is looked up as the hint looks up a hand of its row, so that the two agree under any rules.
void BasicStrategyManager::SetCellsAccordingStrategy() {
    const SaveSystem& save = *SaveSystem::Instance;
    // Emptied first because rows are appended below; otherwise each reopening would add its rows
    // after the old ones.
    shown.assign(Cells.size(), {});
    for (size_t hands = 0; hands < Cells.size(); ++hands) {
        const std::vector<int> totals = BasicStrategyScriptable::RowTotalsOf(static_cast<Hands>(hands));
        for (size_t row = 0; row < Cells[hands].size(); ++row) {
            auto& values = shown[hands].emplace_back();
            for (int column = 0; column < BasicStrategyScriptable::Columns; ++column) {
                // Column 0 is up card 2 and column 9 is the ace as 11. On the hard page, row 2 and
                // column 8 ask for a total of 16 against 10. A page with more rows than its kind
                // has totals throws here.
                values[column] = Hint::CellAt(static_cast<Hands>(hands), totals.at(row), column + 2);
                SetCell(Cells[hands][row][column], values[column]);
            }
        }
    }
    if (RulesText) {
        const char* dealer = save.RulesDealer ? "Strategy.DealerStands" : "Strategy.DealerHits";
        RulesText->Set(Format("{0} · {1}", DecksText(save.RulesNumberOfDecks), Translate(dealer)));
    }
}

void BasicStrategyManager::SetCell(ChartCell& square, cell value) {
    // A value without a look of its own takes the first look; an empty list still throws at the
    // lookup below.
    const size_t index = static_cast<size_t>(value) < ListOfCellSprites.size() ? static_cast<size_t>(value) : 0;
    const CellLook& look = ListOfCellSprites.at(index);
    square.face->Sprite = look.sprite;
    square.face->Tint = look.tint;
    square.label->Set(look.label);
}

}  // namespace Game
