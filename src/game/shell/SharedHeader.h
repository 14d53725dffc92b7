#pragma once

#include "game/Prelude.h"

namespace Game {

class Profile;

/// The profile header over the full screens. In the lobby it is always there and each screen that opens brings it
/// above itself; at the table it comes with the screens, and stays while any of them holds it.
class SharedHeader : public Component {
public:
    static constexpr float FadeSeconds = 0.2f;

    /// Its labels.
    Ref<Game::Profile> Labels;
    /// At the table: shown only while a screen holds it.
    bool ComesAlong = false;

    /// `screen` opens, or lets the header go. At the table a header that comes fades in after `delay`.
    void Hold(const Tracked& screen, bool held, float delay = 0);

    /// At the table the round goes on behind the screens, and its chips land on the seat: the header follows the
    /// save, except while a reward is still on its way to it.
    void OnLateUpdate() override;

private:
    std::vector<Ref<const Tracked>> holders;
};

}  // namespace Game
