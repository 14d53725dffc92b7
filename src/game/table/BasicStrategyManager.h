#pragma once

#include "engine/text/Font.h"
#include "game/table/BasicStrategyScriptable.h"

namespace Game {

class ScreenMotion;

/// The strategy chart: a tab for each kind of hand, whose cells show the strategy tables of the house rules in
/// force. They are the tables that the hint reads, so the two never disagree.
class BasicStrategyManager : public Component {
public:
    using cell = BasicStrategyScriptable::cell;
    using Hands = BasicStrategyScriptable::Hands;

    /// How a cell of each value looks.
    struct CellLook {
        Sprite sprite;
        Color tint;
        std::string label;
    };
    /// One square of a tab: its picture and its letters.
    struct ChartCell {
        Ref<Image> face;
        Ref<Text> label;
    };
    /// Per tab, the cells row by row; each row has a cell for every up card.
    using Page = std::vector<std::array<ChartCell, BasicStrategyScriptable::Columns>>;

    /// The screen with its backdrop, top bar and content, which come and go together.
    Ref<ScreenMotion> BasicStrategy;
    /// In the order of the kinds of hand, like their pages.
    std::vector<Ref<Object>> ListOfTabButtons, ListOfTabs;
    std::vector<Page> Cells;
    /// By cell value.
    std::vector<CellLook> ListOfCellSprites;
    /// The rules that the chart is for.
    Ref<Text> RulesText;
    Sprite SelectedTab, IdleTab;
    Font SelectedTabFont, IdleTabFont;
    /// The height of a tab's button at rest; the open tab's stands higher.
    float TabRestY = 0;

    void OnStart() override;
    void OpenBasicStrategyButton();
    void CloseBasicStrategysBtn();
    void TabOpen(int index);
    /// The tab that is open.
    int OpenTab() const { return openTab; }
    /// What a cell shows now.
    cell CellShown(Hands hands, size_t row, int column) const;

private:
    void SetCellsAccordingStrategy();
    void SetCell(ChartCell& square, cell value);

    int openTab = 0;
    std::vector<std::vector<std::array<cell, BasicStrategyScriptable::Columns>>> shown;
};

}  // namespace Game
