#pragma once

#include "game/Prelude.h"

namespace Game {

/// The VIP screen with its six level cards, and the watch over the VIP period.
class VipManager : public Component {
public:
    /// Active while the screen is open or closing.
    Ref<Object> VIPContainer;

    void OpenVIPButton();
    void BackVIPBtn();
    /// Lays out every card and the bar for the saved points; `OnOpenVip` places the buy buttons without motion.
    void SetVipScreen(bool OnOpenVip);
};

}  // namespace Game
