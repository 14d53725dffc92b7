#include "scenes/menu/Menu.h"

#include "game/progression/LuckyWheelManager.h"
#include "game/progression/VipManager.h"
#include "game/shell/ConnectionPopup.h"
#include "game/shell/HighlightCard.h"
#include "game/shell/Profile.h"
#include "game/shell/SettingsManager.h"
#include "game/shell/SoundManager.h"
#include "game/shell/SwitchScene.h"
#include "game/shop/ShopManager.h"
#include "game/shop/SpecialOffersManager.h"
#include "game/table/GameRulesManager.h"
#include "scenes/offers/BonusOffers.h"
#include "scenes/offers/Offers.h"
#include "scenes/popups/Popups.h"
#include "scenes/popups/RulesScreen.h"
#include "scenes/progression/Achievements.h"
#include "scenes/progression/LuckyWheel.h"
#include "scenes/progression/TutorialOverlay.h"
#include "scenes/progression/Vip.h"
#include "scenes/shell/Settings.h"
#include "scenes/shop/Shop.h"

namespace Scenes {
namespace {

/// Brings back the lobby's music, should the scene before have left its own playing.
class LobbyMusic : public Component {
public:
    void OnStart() override {
        SoundManager& sound = *SoundManager::Instance;
        if (sound.BackgroundMusic->Clip != sound.menuLoop) sound.MusicStop(sound.menuLoop);
    }
};

/// Covers the screen with the room at its own proportions, from its top edge down, so that the frieze along its top
/// shows below the header on any screen.
class RoomFit : public Component {
public:
    void OnCreate() override { OnScreenChanged(); }
    void OnScreenChanged() override {
        const Vec2 screen = Owner().Parent()->Size(), native = Get<Image>()->Sprite.Size();
        Owner().SizeDelta = native * std::max(screen.x / native.x, screen.y / native.y);
    }
};

/// The header's balance opens the shop, and its VIP level the VIP screen.
void OpenScreensFromHeader(Profile& profile, ShopManager& shop, VipManager& vip) {
    Object& balance = *profile.ChipText->Owner().Parent();
    Object& plus = Kit::AddImage(balance, "kit/disc", {balance.SizeDelta.x / 2 - 8, 0}, {64, 64}).Owner();
    plus.Get<Image>()->Tint = Theme::Green;
    Kit::AddImage(plus, "icons/plus", {}, {40, 40});
    Kit::MakeButton(balance, "HeaderShop").OnClick.Add(&shop, &ShopManager::OpenShopButton);
    Kit::MakeButton(*profile.VipText->Owner().Parent(), "HeaderVip").OnClick.Add(&vip, &VipManager::OpenVIPButton);
}

void AddBackdrop(Object& scenery) {
    Object& room = Kit::AddImage(scenery, "lobby/backdrop").Owner().Docked(Anchor::Top);
    room.Add<RoomFit>();
}

}  // namespace

void BuildMenu(Object& root) {
    Object& canvas = Kit::AddCanvas(root);
    Object& front = canvas.Child(1);

    Object& manager = root.AddChild("MenuManager");
    manager.Tag = "MenuManager";
    manager.Add<Profile>();
    manager.Add<HighlightCard>();
    // The shop that the lobby reopens for a broke player opens as it starts, before the offers that come with the
    // visit, so that they show over it.
    manager.Add<ShopManager>();
    manager.Add<SpecialOffersManager>();
    manager.Add<LobbyMusic>();
    manager.Add<SwitchScene>();

    AddBackdrop(canvas.Child(0));
    // First, so that every screen finds it; it is raised above them below.
    AddProfileHeader(front, manager);
    Object& tables = AddTableCards(front, manager);
    Object& bar = AddLobbyBar(front);
    ShopManager& shop = AddShop(manager, front);
    AddLobbyBarButton(bar, "Shop", "icons/shop", "Shop.Title").OnClick.Add(&shop, &ShopManager::OpenShopButton);
    LuckyWheelManager& wheels = AddLuckyWheel(manager, front);
    Button& wheelButton = AddLobbyBarButton(bar, "Wheel", "icons/wheel", "LuckyWheel.MenuBtn");
    wheelButton.OnClick.Add(&wheels, &LuckyWheelManager::OpenFromButton);
    ShowWheelCountdownOn(wheels, wheelButton);
    // Now and then the wheel turns gold, for the wheel that pays the most.
    Kit::AddSwap(*wheelButton.Owner().Child(0).Get<Image>(),
                 {.sprites = {"icons/wheel", "icons/gold_wheel"}, .seconds = 0.35f, .rest = 3.5f});
    VipManager& vip = AddVip(manager, front);
    AddLobbyBarButton(bar, "Vip", "icons/crown", "Vip.Title").OnClick.Add(&vip, &VipManager::OpenVIPButton);
    AddLobbyBarButton(bar, "Rules", "icons/rules", "Rules.Button")
        .OnClick.Add(&AddRulesScreen(front, manager), &GameRulesManager::OpenGameRulesButton);
    AddAchievementsButton(manager, AddLobbyBarButton(bar, "Achievements", "icons/trophy", "Achievements.Title"));
    AddLobbyBarButton(bar, "Settings", "icons/settings", "Settings.Title")
        .OnClick.Add(&AddSettings(manager, front), &SettingsManager::OpenSettingsButton);
    ArrangeLobbyBar(bar, tables);
    GetScreenHeader(manager, front).header.SetAsLastSibling();
    OpenScreensFromHeader(*manager.Get<Profile>(), shop, vip);
    AddOffers(manager, front);
    AddPopups(manager, front);
    AddBonusOffers(manager, front);
    // A table cannot be entered offline, so the lobby says when the connection goes.
    ConnectionPopup& connection = manager.Add<ConnectionPopup>();
    connection.ConnectionPrefab = ConnectionOverlayTemplate;
    connection.ParentObject = front;
    // The lucky-wheel step of a new player comes up in the lobby too.
    AddTutorialOverlay(manager, front);
}

}  // namespace Scenes
