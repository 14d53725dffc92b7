/*
 * Finds the link under a tap and opens the address that belongs to its id; an id other than these
 * two opens nothing.
 */
#include "game/shell/widgets/LinkTextClick.h"

#include "engine/text/Text.h"
#include "platform/Device.h"

namespace Game {

void LinkTextClick::OnTap(Vec2 worldPoint) {
    Text* text = Get<Text>();
    if (!text) return;
    const std::string link = text->LinkAt(worldPoint, Reach);
    if (link == "id1") Services().device.OpenUrl(URL_TERMS_AND_CONDITIONS);
    if (link == "id2") Services().device.OpenUrl(URL_PRIVACY_POLICY);
}

}  // namespace Game
