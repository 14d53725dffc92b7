#pragma once

#include "scenes/kit/Kit.h"

namespace Scenes {

void ToastTemplate(Object& toast);
void ExitConfirmationTemplate(Object& popup);
void InterstitialPopupTemplate(Object& popup);
void RateUsTemplate(Object& popup);
/// Covers the screen while the device is offline. Its first child is the backdrop, its second the message.
void ConnectionOverlayTemplate(Object& overlay);

/// A clear layer over the whole screen that takes every touch; it fades to dark.
Image& AddNoticeCover(Object& parent);
/// A panel with an icon, a title and a sentence: how the game says that it cannot go on yet.
Object& AddNotice(Object& parent, std::string_view icon, std::string titleTerm, std::string messageTerm);

/// Gives a scene's manager its popups, which open under `parent`, and the back key.
void AddPopups(Object& manager, Object& parent);

}  // namespace Scenes
