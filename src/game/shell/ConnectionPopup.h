#pragma once

#include "game/Prelude.h"

namespace Game {

/// Covers the screen while the device is offline, and goes once the connection is back.
class ConnectionPopup : public Component {
public:
    /// Its first child is the dark background, its second the message panel; both start transparent.
    Template ConnectionPrefab;
    Ref<Object> ParentObject;

    void ConnectionLost();
    void Connected();
    /// The overlay while the device is offline; none once the connection is back, even as it fades.
    const Ref<Object>& Shown() const { return spawnedPopup; }

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    void stateChange(bool isConnected);

    bool conneceted = true;
    Ref<Object> spawnedPopup;
};

}  // namespace Game
