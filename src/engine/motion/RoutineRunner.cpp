/*
 * Keeps started routines in order of serial and resumes those whose wait is over. Stopping only
 * marks a routine, since it may be the one now running; Sweep frees it later.
 */
#include "engine/motion/RoutineRunner.h"

#include "engine/App.h"

namespace Engine {
namespace {

/// The caller of the outermost awaited routine whose object has gone, if any. Resuming it frees that routine.
Routine::Handle Bereaved(Routine::Handle innermost) {
    Routine::Handle found;
    // Walks outwards, so the last hit wins: if A awaits B, B awaits C, and the objects of B and C
    // are gone, A is found.
    for (Routine::Handle each = innermost; each; each = each.promise().caller) {
        if (each.promise().IsOrphaned()) found = each.promise().caller;
    }
    return found;
}

}  // namespace

RoutineHandle RoutineRunner::Start(const Tracked& owner, Routine routine) {
    if (owner.IsDestroyed()) return {};
    // Each entry has its own allocation, so the suspension pointer set below survives growth of
    // the list.
    Started& started = *routines.emplace_back(new Started{++lastSerial, owner, std::move(routine)});
    started.routine.handle.promise().suspension = &started.suspension;
    // Runs the routine at once, up to its first wait.
    started.routine.handle.resume();
    return RoutineHandle(started.serial);
}

RoutineRunner::Started* RoutineRunner::Find(RoutineHandle handle) const {
    const auto found = std::ranges::lower_bound(routines, handle.serial, {}, &Started::serial);
    return found != routines.end() && (*found)->serial == handle.serial ? found->get() : nullptr;
}

bool RoutineRunner::IsRunning(RoutineHandle handle) const {
    const Started* started = Find(handle);
    return started && started->IsRunning();
}

void RoutineRunner::Stop(RoutineHandle handle) {
    if (Started* started = Find(handle)) started->stopped = true;
}

void RoutineRunner::StopAllOf(const Tracked& owner) {
    for (const auto& started : routines) {
        if (started->owner == &owner) started->stopped = true;
    }
}

void RoutineRunner::Update(double now, uint64_t frame) {
    for (size_t i = 0; i < routines.size(); ++i) {
        const Routine::Suspension& wait = routines[i]->suspension;
        // A routine started or resumed in this frame carries its number, so it waits for the next
        // one.
        if (!routines[i]->IsRunning() || wait.frame >= frame) continue;
        // The caller goes on without regard to the time or tween that the lost routine was waiting
        // for.
        if (const Routine::Handle caller = Bereaved(wait.resume)) {
            caller.resume();
        } else if (wait.until <= now + TimeTolerance && !wait.tween.IsActive()) {
            wait.resume.resume();
        }
    }
    Sweep();
}

void RoutineRunner::Sweep() {
    // Moved out first: freeing a routine destroys its locals, which may call back in here.
    std::vector<std::unique_ptr<Started>> ended;
    for (auto& started : routines) {
        if (!started->IsRunning()) ended.push_back(std::move(started));
    }
    std::erase(routines, nullptr);
}

}  // namespace Engine
