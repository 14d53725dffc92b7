/*
 * Builds full-screen notices from two reusable parts, a cover that blocks touches and a panel with
 * a message. The connection overlay puts them together, cover first, so that the message lies on
 * top.
 */
#include "scenes/popups/Popups.h"

namespace Scenes {

Image& AddNoticeCover(Object& parent) {
    Image& cover = Kit::AddImage(parent, "");
    cover.Solid = true;
    cover.Tint = Theme::Night.WithAlpha(0);
    // The cover starts with zero alpha, so it needs CatchesWhenClear to stop touches before it has
    // darkened.
    cover.Owner().Stretched(-200, 0).Add<TouchTarget>().CatchesWhenClear = true;
    // Fully faded in, it still lets the screen behind show through a little.
    cover.Owner().Add<CanvasGroup>().Alpha = 0.86f;
    return cover;
}

Object& AddNotice(Object& parent, std::string_view icon, std::string titleTerm, std::string messageTerm) {
    Object& panel = Kit::AddPanel(parent, {}, {980, 500});
    Kit::AddRibbon(panel, Kit::Hue::Red, {0, 228}, 700).SetTerm(std::move(titleTerm));
    Kit::AddImage(panel, icon, {0, 55}, {200, 200});
    Kit::AddParagraph(panel, std::move(messageTerm), {0, -125}, {840, 160});
    return panel;
}

void ConnectionOverlayTemplate(Object& overlay) {
    overlay.Name = "ConnectionOverlay";
    AddNoticeCover(overlay);
    Object& message = overlay.AddChild("Message").Stretched();
    // The message has its own group, starting clear, so it can fade separately from the cover.
    message.Add<CanvasGroup>().Alpha = 0;
    AddNotice(message, "icons/no_connection", "Connection.Title", "Connection.Message");
}

}  // namespace Scenes
