/*
 * Stamps a wait with the current time and frame, and passes a handle's questions and stops to the
 * app's runner.
 */
#include "engine/motion/Routine.h"

#include "engine/App.h"

namespace Engine {

void Routine::Suspension::Hold(Handle coroutine, float seconds, Tween awaited) {
    *this = {coroutine, App::Current().Time() + seconds, App::Current().FrameCount(), awaited};
}

bool RoutineHandle::IsRunning() const {
    return App::Current().Routines.IsRunning(*this);
}

void RoutineHandle::Stop() const {
    App::Current().Routines.Stop(*this);
}

}  // namespace Engine
