/*
 * Builds a demo scene around one SampleScene component. BuildDemo points the component at three
 * text lines and a row of buttons, and wires the buttons to its handlers. BootDemo only registers
 * that builder, but creates the ZelmManager at once, on the persistent root rather than in the
 * scene.
 */
#include "scenes/demo/Demo.h"

#include "scenes/kit/Kit.h"
#include "sdk/ZelmManager.h"
#include "sdk/demo/SampleScene.h"

namespace Scenes {
namespace {

using Kit::Hue;
using Zelmor::Sdk::SampleScene;

Text& AddLine(Object& parent, const Font& font, float size, float y) {
    // The box is 1.4 times as high as the type: a size of 64 gets 89.6.
    Text& line = Kit::AddLabel(parent, font, size, {0, y}, {1100, size * 1.4f});
    return line;
}

void BuildDemo(Object& root) {
    Object& canvas = Kit::AddCanvas(root);
    Kit::AddImage(canvas.Child(0), "demo/backdrop").Owner().Stretched();
    Object& front = canvas.Child(1);

    Object& manager = root.AddChild("SampleScene");
    SampleScene& sample = manager.Add<SampleScene>();

    Object& board = Kit::AddImage(front, "demo/board", {0, 40}, {1240, 760}).Owner();
    Kit::AddImage(board, "demo/emblem", {0, 250}, {180, 180});
    sample.textInfo = AddLine(board, Theme::Golden, 64, 110);
    sample.textConnection = AddLine(board, Theme::Plain, 44, 20);
    sample.textSale = AddLine(board, Theme::Quiet, 44, -60);

    Object& content = board.AddChild("Content").At(0, -230).Sized(1100, 140);
    // Both buttons hang under this one object, so the component can reach the row as a whole.
    sample.goContent = content;
    // Centres 440 apart with buttons 400 wide leave a gap of 40, and the pair spans 840 of the
    // row's 1100.
    Kit::AddButton(content, "BuyPremium", {-220, 0}, {Hue::Gold, "Demo.BuyPremium", "icons/crown", {400, 120}})
        .OnClick.Add(&sample, &SampleScene::OnBuyPremiumPressed);
    Kit::AddButton(content, "Share", {220, 0}, {Hue::Blue, "Demo.Share", "icons/speech", {400, 120}})
        .OnClick.Add(&sample, &SampleScene::OnShareClicked);
}

}  // namespace

void BootDemo(App& app) {
    app.Scenes.Register(DemoScene, BuildDemo);
    app.Scenes.Build(app.Scenes.PersistentRoot(),
                     [](Object& root) { root.AddChild("ZelmManager").Add<Zelmor::Sdk::ZelmManager>(); });
}

}  // namespace Scenes
