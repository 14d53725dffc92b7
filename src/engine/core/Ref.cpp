/*
 * Logs the use of an empty Ref, then aborts the program.
 */
#include "engine/core/Ref.h"

#include <cstdlib>

#include "platform/Log.h"

namespace Engine {

void FailOnEmptyRef() {
    Platform::Log::Error("An empty Ref was used");
    std::abort();
}

}  // namespace Engine
