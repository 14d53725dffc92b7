#include "scenes/menu/Menu.h"

namespace Scenes {

void BuildMenu(Object& root) {
    Object& manager = root.AddChild("MenuManager");
    manager.Tag = "MenuManager";
}

}  // namespace Scenes
