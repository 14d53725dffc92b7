#pragma once

#include "scenes/kit/Kit.h"

namespace Scenes {

void ToastTemplate(Object& toast);
void ExitConfirmationTemplate(Object& popup);
void InterstitialPopupTemplate(Object& popup);

/// Gives a scene's manager its popups, which open under `parent`, and the back key.
void AddPopups(Object& manager, Object& parent);

}  // namespace Scenes
