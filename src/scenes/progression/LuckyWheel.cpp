#include "scenes/progression/LuckyWheel.h"

#include "game/progression/LuckyWheelManager.h"

namespace Scenes {

LuckyWheelManager& AddLuckyWheel(Object& manager, Object& /*parent*/) {
    return manager.GetOrAdd<LuckyWheelManager>();
}

}  // namespace Scenes
