#include "scenes/progression/Vip.h"

#include "game/progression/VipManager.h"

namespace Scenes {

VipManager& AddVip(Object& manager, Object& /*parent*/) {
    return manager.GetOrAdd<VipManager>();
}

}  // namespace Scenes
