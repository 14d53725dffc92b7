/*
 * Reads the data files, registers the scene builders and fills the persistent root in two passes.
 * Table, mission and achievement data come first; the strategy list waits, because it is stored in
 * the SaveSystem that the first pass creates. The second pass hooks the house advertisements into
 * the service manager, which also comes from the first.
 */
#include "scenes/Boot.h"

#include "game/progression/AchievementScriptable.h"
#include "game/progression/MissionScriptableObject.h"
#include "game/services/FacebookManager.h"
#include "game/services/HouseAdNetwork.h"
#include "game/services/RemoteConfig.h"
#include "game/shell/NotificationManager.h"
#include "game/shell/SoundManager.h"
#include "game/state/SaveSystem.h"
#include "game/state/WorldTime.h"
#include "scenes/ads/HouseAd.h"
#include "scenes/menu/Menu.h"
#include "scenes/splash/Splash.h"
#include "scenes/table/Gameplay.h"
#include "sdk/ZelmManager.h"

namespace Scenes {
namespace {

constexpr int AvatarCount = 16;

void BuildPersistentObjects(Object& root) {
    SaveSystem& save = root.AddChild("SaveSystem").Add<SaveSystem>();
    // Gives avatars/0 to avatars/15; raising AvatarCount needs a picture for each new index.
    for (int i = 0; i < AvatarCount; ++i) save.ListOfAvatarImages.emplace_back(fmt::format("avatars/{}", i));
    root.AddChild("SoundManager").Add<SoundManager>();
    // The service layer before trusted time, which asks it at the first resume.
    root.AddChild("ZelmManager").Add<Zelmor::Sdk::ZelmManager>();
    root.AddChild("WorldTime").Add<WorldTime>();
    root.AddChild("NotificationManager").Add<NotificationManager>();
    root.AddChild("FacebookManager").Add<FacebookManager>();
    root.AddChild("RemoteConfig").Add<RemoteConfig>();
}

/// The advertisements come from the house: ad units of the game's own, shown over everything.
void BuildAdvertising(Object& root) {
    HouseAdNetwork& house = root.AddChild("HouseAds").Add<HouseAdNetwork>();
    house.CardPrefab = HouseAdCardTemplate;
    house.ParentObject = root;
    house.AdUnits = {"house.interstitial", "house.rewarded"};
    // Goes through the ZelmManager added by BuildPersistentObjects, so advertising has to be built
    // after it.
    Zelmor::Sdk::ZelmManager::I->AdsManager().Network = &house;
}

}  // namespace

void Boot(App& app) {
    // Shared because the Gameplay builder captures it: the registered builder outlives this
    // function, and each build of the table reads the same data.
    const auto tableData = std::make_shared<const TableData>(TableData::Read(app.Services.resources / "data"));
    MissionScriptableObject::Designer = MissionScriptableObject::Read(app.Services.resources / "data/missions.json");
    AchievementScriptable::Read(app.Services.resources / "data");
    app.Scenes.Register("Splash", BuildSplash);
    app.Scenes.Register("Menu", BuildMenu);
    app.Scenes.Register("Gameplay", [tableData](Object& root) { BuildGameplay(root, *tableData); });
    app.Scenes.Build(app.Scenes.PersistentRoot(), BuildPersistentObjects);
    // Instance is dereferenced here, so this must follow the build that adds the SaveSystem.
    SaveSystem::Instance->ListOfBasicStrategyTabs =
        BasicStrategyScriptable::ReadList(app.Services.resources / "data/strategy.json");
    app.Scenes.Build(app.Scenes.PersistentRoot(), BuildAdvertising);
}

}  // namespace Scenes
