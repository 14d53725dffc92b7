#pragma once

#include "game/Prelude.h"

namespace Game {

/// Draws the eye to an element with a cycle of motion, once or over and over.
/// Fields are read when they are used, so a change applies from the next step.
class LoopingEffect : public Component {
public:
    /// Starts whenever the element is enabled.
    bool autoStart = false;
    bool playOnce = true;
    float startDelay = 0;
    /// Stretches the timing within a cycle: larger is slower.
    float speedMod = 1;
    float delayBetweenAnimations = 1.1f;

    void StartAnimation();
    /// Ends the loop started last and brings the element to rest.
    void StopAnimation();

    void OnEnable() override;
    void OnDisable() override;

protected:
    enum class Starting {
        /// Start is ignored while a loop runs, and Stop while none does.
        OnlyWhenIdle,
        StopsFirst,
        AddsALoop,
    };

    explicit LoopingEffect(Starting rule) : starting(rule) {}

    /// One cycle, without the pause that ends it.
    virtual Routine Cycle() = 0;
    virtual void ComeToRest() = 0;

    /// How far into a cycle its punch, blink or pulse begins.
    float LeadIn() const;
    /// A slight throb of `target`, if there is one.
    void Pulse(const Ref<Object>& target) const;
    static void EndPulse(const Ref<Object>& target);

private:
    Routine Run();

    Starting starting;
    RoutineHandle loop;
};

}  // namespace Game
