#include "scenes/Boot.h"

#include "game/shell/SoundManager.h"
#include "game/state/SaveSystem.h"
#include "scenes/menu/Menu.h"
#include "scenes/table/Gameplay.h"

namespace Scenes {
namespace {

constexpr int AvatarCount = 16;

void BuildPersistentObjects(Object& root) {
    SaveSystem& save = root.AddChild("SaveSystem").Add<SaveSystem>();
    for (int i = 0; i < AvatarCount; ++i) save.ListOfAvatarImages.emplace_back(fmt::format("avatars/{}", i));
    root.AddChild("SoundManager").Add<SoundManager>();
}

}  // namespace

void Boot(App& app) {
    const auto tableData = std::make_shared<const TableData>(TableData::Read(app.Services.resources / "data"));
    app.Scenes.Register("Menu", BuildMenu);
    app.Scenes.Register("Gameplay", [tableData](Object& root) { BuildGameplay(root, *tableData); });
    app.Scenes.Build(app.Scenes.PersistentRoot(), BuildPersistentObjects);
}

}  // namespace Scenes
