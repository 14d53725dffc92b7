#pragma once

#include <memory>
#include <vector>

#include "engine/motion/Routine.h"

namespace Engine {

/// Resumes every started routine when its wait is over, oldest first.
class RoutineRunner {
public:
    RoutineHandle Start(const Tracked& owner, Routine routine);
    bool IsRunning(RoutineHandle handle) const;
    void Stop(RoutineHandle handle);
    void StopAllOf(const Tracked& owner);

    void Update(double now, uint64_t frame);
    /// Frees the routines that have ended. Never called while one is running.
    void Sweep();

private:
    struct Started {
        uint64_t serial;
        Ref<const Tracked> owner;
        Routine routine;
        Routine::Suspension suspension = {};
        bool stopped = false;

        bool IsRunning() const {
            return !stopped && owner.IsAlive() && !routine.handle.done() && !routine.handle.promise().IsOrphaned();
        }
    };

    Started* Find(RoutineHandle handle) const;

    /// In order of serial.
    std::vector<std::unique_ptr<Started>> routines;
    uint64_t lastSerial = 0;
};

}  // namespace Engine
