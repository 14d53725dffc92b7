#pragma once

#include "game/Prelude.h"

namespace Game {

class PopupMotion;

/// The table's list of payouts, as the house rules have them now. While the rules pack is not owned it lights the
/// surrender line, which the pack unlocks, and offers the pack.
class PayTable : public Component {
public:
    /// Set by whoever opens it.
    Ref<Object> SceneManager;
    Ref<PopupMotion> PayTableContainer;
    Ref<Image> SurrenderGlow;
    Ref<Object> BuyBtn;
    Ref<Text> BuyBtnText, BlackjackPayout, SurrenderPayout;

    void Open();
    void Close();
    void SurrenderBuyBtn();
    /// Makes way for the rules screen.
    void OpenRules();

    /// A purchase or a change of the rules made meanwhile shows at once.
    void OnFixedUpdate() override { SetPlayTable(); }

private:
    void SetPlayTable();

    /// Unknown until the first refresh.
    std::optional<bool> glowLit;
};

}  // namespace Game
