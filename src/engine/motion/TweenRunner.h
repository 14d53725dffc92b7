#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/motion/Tween.h"

namespace Engine {

/// Advances every tween, oldest first.
class TweenRunner {
public:
    struct Track {
        float* field;
        /// The value to reach, or the strength of a punch.
        float goal;
        float from = 0;
    };

    struct State {
        uint64_t serial = 0;
        Ref<const Tracked> target;
        std::vector<Track> tracks;
        std::optional<Punch> punch;
        double createdAt = 0;
        float delay = 0, seconds = 0;
        Easing easing = OutQuad;
        int loops = 1;
        Loop loopKind = Loop::Restart;
        std::string id;
        /// The members of a sequence, which are killed with it.
        std::vector<Tween> members;
        Event<> completed;
        bool lasting = false, begun = false, ended = false;

        bool IsActive() const { return !ended && target.IsAlive(); }
        bool EndsAtStart() const {
            return punch || (loopKind == Loop::Yoyo && (loops == Tween::Forever || loops % 2 == 0));
        }
    };

    Tween Add(const Tracked& target, std::initializer_list<Tween::Goal> goals, float seconds,
              std::optional<Punch> punch);
    /// Null once the tween has ended.
    State* Find(Tween tween) const;
    void Kill(State& state);
    void KillIf(const std::function<bool(const State&)>& condition);
    void KillOf(const Tracked& target);

    void Update(double now);

private:
    void Begin(State& state);
    void Advance(State& state, double now);
    void Complete(State& state, double now);
    static void Write(const State& state, float progress);

    /// In order of serial.
    std::vector<std::unique_ptr<State>> states;
    uint64_t lastSerial = 0;
};

}  // namespace Engine
