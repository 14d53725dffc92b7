#include "scenes/shop/Shop.h"

#include "game/shop/ShopManager.h"

namespace Scenes {

ShopManager& AddShop(Object& manager, Object& /*parent*/) {
    return manager.GetOrAdd<ShopManager>();
}

}  // namespace Scenes
