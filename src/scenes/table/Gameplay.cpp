/*
 * Assembles the table scene: one manager object with the game's components, and a canvas with the
 * felt in its back layer and controls, seats and screens in front. The components are all added
 * before the first builder runs, because the builders fetch them from the manager and fill their
 * fields. From there on the order of the calls decides what covers what.
 */
#include "scenes/table/Gameplay.h"

#include "game/progression/AchievementsManager.h"
#include "game/progression/Missions.h"
#include "game/progression/Tutorial.h"
#include "game/shell/RateUsManager.h"
#include "game/shop/ShopManager.h"
#include "game/shop/SpecialOffersManager.h"
#include "game/table/Betting.h"
#include "game/table/Dealer.h"
#include "game/table/DealerShoe.h"
#include "game/table/SwitchToMenu.h"
#include "game/table/Table.h"
#include "game/table/WastePack.h"
#include "scenes/marketing/Marketing.h"
#include "scenes/offers/BonusOffers.h"
#include "scenes/offers/Offers.h"
#include "scenes/popups/Popups.h"
#include "scenes/popups/RulesScreen.h"
#include "scenes/progression/LuckyWheel.h"
#include "scenes/progression/TutorialOverlay.h"
#include "scenes/progression/Vip.h"
#include "scenes/shell/Settings.h"
#include "scenes/shop/Shop.h"
#include "scenes/table/MissionStrip.h"
#include "scenes/table/PayTablePopup.h"
#include "scenes/table/StrategyChart.h"

namespace Scenes {

// Table keeps pointers into `data.Bots`, and the shoe keeps pointers into `data.Deck`, so `data`
// must live as long as the scene.
void BuildGameplay(Object& root, const TableData& data) {
    Object& canvas = Kit::AddCanvas(root);
    Object& scenery = canvas.Child(0);
    Object& front = canvas.Child(1);

    Object& manager = root.AddChild("GameplayManager");
    manager.Tag = "GameplayManager";
    Table& table = manager.Add<Table>();
    manager.Add<DealerShoe>();
    manager.Add<WastePack>();
    manager.Add<Dealer>();
    manager.Add<Betting>();
    manager.Add<SwitchToMenu>();
    manager.Add<Missions>();
    manager.Add<AchievementsManager>();
    manager.Add<Tutorial>();
    manager.Add<ShopManager>();
    manager.Add<SpecialOffersManager>();
    manager.Add<RateUsManager>();

    AddFelt(scenery, manager);
    AddDealersSide(scenery, manager, data);
    AddHud(front, manager);
    AddPanels(front, manager);
    AddHintAndStrategyChart(front, manager);
    // Over the panels, so that a chip is seen leaving the rack; under every screen and popup.
    table.Seats = front.AddChild("Seats");
    // Stores the function itself; no seat is built at this point.
    table.Player = SeatTemplate;
    for (const BotScriptable& bot : data.Bots) table.BotsScriptableAll.push_back(&bot);
    AddMissionStrip(front, manager);
    // Before the pause menu, which leads to it.
    AddSettings(manager, front);
    AddPauseMenu(front, manager);
    // Some of these builders take the manager first and others the layer first. Both are Object&,
    // so the compiler accepts swapped arguments; check the order against each declaration.
    AddShop(manager, front);
    AddLuckyWheel(manager, front);
    AddVip(manager, front);
    AddPopups(manager, front);
    AddBonusOffers(manager, front);
    AddRulesScreen(front, manager);
    AddPayTable(front, manager);
    AddOffers(manager, front);
    AddTutorialOverlay(manager, front);
    if (HasMarketingTools()) AddMarketingComponents(front, manager);
}

}  // namespace Scenes
