#pragma once

#include "scenes/kit/Kit.h"

// The parts of the shop screen, each laid out in its own box of the screen's body.
namespace Scenes::ShopParts {

/// The piggy bank, with its hammer.
void AddPiggyPanel(Object& body, ShopManager& shop, Vec2 at, Vec2 size);
/// The button of free chips for an advertisement, with its bulbs.
void AddFreeChips(Object& body, ShopManager& shop, Vec2 at, Vec2 size);
void AddNoAds(Object& body, ShopManager& shop, Vec2 at, Vec2 size);
void AddAdWall(Object& body, ShopManager& shop, Vec2 at, Vec2 size);

/// A picture that flies to the balance.
Template Flyer(std::string sprite, Vec2 size);

}  // namespace Scenes::ShopParts
