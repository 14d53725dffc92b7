#pragma once

#include "game/Prelude.h"

namespace Game {

/// The hammer that strikes a full piggy bank in the shop, over and over, until it is stopped.
class PiggyBreakAnim : public Component {
public:
    /// With an Image; it turns about its pivot and fades.
    Ref<Object> Hammer;
    Ref<Image> Crack, Light;
    /// Added to the blow's own four seconds.
    float delayBetweenAnimations = 0;
    float startDelay = 0;
    bool autoStart = false;

    void StartHammerAnim();
    void StopHammerAnim();
    bool IsRunning() const { return Anim; }

    void OnStart() override;

private:
    Routine Loop();
    Routine Blow();

    float StartPos = 0;
    bool Anim = false;
    RoutineHandle AnimCoroutine;
};

}  // namespace Game
