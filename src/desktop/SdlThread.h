#pragma once

#include <SDL_thread.h>

namespace Desktop {

/// Held for the life of a thread of the game's own that calls SDL: SDL keeps data of its own for each thread that
/// calls it, and gives it back by itself only for the threads that it made.
struct SdlThreadData {
    SdlThreadData() = default;
    SdlThreadData(const SdlThreadData&) = delete;
    SdlThreadData& operator=(const SdlThreadData&) = delete;
    ~SdlThreadData() { SDL_TLSCleanup(); }
};

}  // namespace Desktop
