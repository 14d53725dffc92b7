/*
 * Fills the two upper corners of the table screen: pause button and table sign on the left, piggy
 * bank on the right. Each corner is an anchored object, and its children are placed by offsets
 * from it, so they keep their distance from the edges on any screen shape.
 */
#include "game/shell/effects/ShakeAnim.h"
#include "game/shell/widgets/ProgressBar.h"
#include "game/shop/ShopManager.h"
#include "game/state/GameUtil.h"
#include "game/state/SaveSystem.h"
#include "game/table/Dealer.h"
#include "game/table/SwitchToMenu.h"
#include "scenes/table/Gameplay.h"

namespace Scenes {
namespace {

// The saved table number is read once, while the sign is built, so the name and bet limits stay as
// they are until the scene is built again.
void AddTableSign(Object& corner) {
    const int table = SaveSystem::Instance->Table;
    Object& sign = Kit::AddImage(corner, "kit/pill", {272, -72}, {276, 88}).Owner();
    Kit::AddLabel(sign, Theme::Golden, 36, {0, 17}, {240, 40})
        .SetTerm(fmt::format("Table.{}", GameUtil::GetIdOfTable(table)));
    Kit::AddLabel(sign, Theme::Quiet, 26, {0, -20}, {250, 30})
        .Set(Format("<sprite=\"icons\" name=\"chip\"> {0} – {1}",
                    GameUtil::IntToTextShortCut(GameUtil::GetMinBetAtTable(table)),
                    GameUtil::IntToTextShortCut(GameUtil::GetMaxBetOnTable(table))));
}

void AddPiggyBank(Object& corner, Object& manager) {
    Object& piggy = Kit::AddImage(corner, "icons/piggy", {-104, -80}).Owner();
    Kit::AddWiggle(piggy, {.degrees = 8, .seconds = 0.3f, .rest = 2});

    ShopManager& shop = *manager.Get<ShopManager>();
    Kit::MakeButton(piggy, "Piggy").OnClick.Add(&shop, &ShopManager::OpenShopButton);
    // ShopManager and Dealer both hold this same picture, so a change made by either one shows for
    // both.
    shop.PiggyBuyBtnImageGame = manager.Get<Dealer>()->PiggyShopBtnImage = piggy;
    // Hung from the corner and not from the pig, so the bar stays still while the pig wiggles.
    shop.PiggyProgressBarGameplay = Kit::AddBar(corner, Theme::Pink, {-104, -158}, 150);
}

}  // namespace

void AddHud(Object& parent, Object& manager) {
    Object& left = parent.AddChild("TopLeft").Anchored(Anchor::TopLeft);
    Kit::AddRoundButton(left, "Pause", Kit::Hue::Navy, "icons/pause", {72, -72})
        .OnClick.Add(manager.Get<SwitchToMenu>(), &SwitchToMenu::OpenPauseMenu);
    AddTableSign(left);
    AddPiggyBank(parent.AddChild("TopRight").Anchored(Anchor::TopRight), manager);
}

}  // namespace Scenes
