#pragma once

#include "scenes/kit/Kit.h"

namespace Scenes {

/// The lobby's way in: binds the bar's button and gives it the badge of a reward that waits.
void AddAchievementsButton(Object& manager, Button& button);
/// The achievements screen with its rows, the toast that announces a row, and at the table the profile header
/// that the screen brings along. Under `parent`, over all that is there already.
void AddAchievements(Object& manager, Object& parent);

void AchievementToastTemplate(Object& toast);

}  // namespace Scenes
