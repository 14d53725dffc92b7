#pragma once

#include "game/Prelude.h"

namespace Game {

/// Marks a buy button with where it stands and what it sells, for a later study of what players look at.
/// A press records nothing yet.
class AnalyticsPaymentInterest : public Component {
public:
    enum class ScreenLocation { Shop, Offer, Lobby, Table, VipScreen, LuckyWheel };
    enum class Product { Chips, VipUpgrade, VipBundle, Rules, NoAds, Piggy, LuckyWheel, Mission, AccessPack };

    ScreenLocation Location = ScreenLocation::Shop;
    Product Item = Product::Chips;

    void OnBtnClick() {}
};

}  // namespace Game
