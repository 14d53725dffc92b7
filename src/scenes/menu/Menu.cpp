#include "scenes/menu/Menu.h"

#include "game/shell/ConnectionPopup.h"
#include "game/shell/HighlightCard.h"
#include "game/shell/Profile.h"
#include "game/shell/SoundManager.h"
#include "game/shell/SwitchScene.h"
#include "game/shop/SpecialOffersManager.h"
#include "game/table/GameRulesManager.h"
#include "scenes/popups/Popups.h"
#include "scenes/popups/RulesScreen.h"
#include "scenes/progression/Achievements.h"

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
    manager.Add<SpecialOffersManager>();
    manager.Add<LobbyMusic>();
    manager.Add<SwitchScene>();

    AddBackdrop(canvas.Child(0));
    Object& tables = AddTableCards(front, manager);
    Object& bar = AddLobbyBar(front);
    AddLobbyBarButton(bar, "Rules", "icons/rules", "Rules.Button")
        .OnClick.Add(&AddRulesScreen(front, manager), &GameRulesManager::OpenGameRulesButton);
    AddAchievementsButton(manager, AddLobbyBarButton(bar, "Achievements", "icons/trophy", "Achievements.Title"));
    ArrangeLobbyBar(bar, tables);
    AddProfileHeader(front, manager);
    AddPopups(manager, front);
    // A table cannot be entered offline, so the lobby says when the connection goes.
    ConnectionPopup& connection = manager.Add<ConnectionPopup>();
    connection.ConnectionPrefab = ConnectionOverlayTemplate;
    connection.ParentObject = front;
}

}  // namespace Scenes
