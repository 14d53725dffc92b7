#include "game/shop/VipBundlePack.h"

namespace Game {

void VipBundlePack::Open(type /*size*/) {}

}  // namespace Game
