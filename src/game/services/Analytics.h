#pragma once

#include <cstdint>
#include <string_view>

/// The game's analytics events. The service layer does not take them yet.
namespace Game::Analytics {

inline void GameRound(std::string_view /*table*/, int64_t /*amount*/, bool /*win*/, int64_t /*profit*/) {}
inline void TrackHandsCountAdjust(int /*count*/) {}
inline void Tutorial(int /*step*/) {}

}  // namespace Game::Analytics
