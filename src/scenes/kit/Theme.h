#pragma once

#include "engine/text/Font.h"

/// A casino at night: deep navy, warm gold, lit felt.
namespace Scenes::Theme {

using Engine::Color;
using Engine::Face;
using Engine::Font;

inline constexpr Color Night = Color::Hex(0x070d22);
inline constexpr Color Gold = Color::Hex(0xe8b948), PaleGold = Color::Hex(0xfff0b3);
inline constexpr Color Cream = Color::Hex(0xfdf8ec), Mist = Color::Hex(0xc9d6f2);
inline constexpr Color Green = Color::Hex(0x6fd43a), Red = Color::Hex(0xe5484d), Pink = Color::Hex(0xff8fb8);

/// No text is smaller, and nothing to press.
inline constexpr float SmallestText = 26, SmallestControl = 88;

/// White with a dark edge: it reads on any colour.
inline constexpr Font Outlined{.outline = 0.06f, .outlineColor = Color::Hex(0x141024), .shadow = 0.05f};
/// Titles and amounts that matter.
inline constexpr Font Golden{.top = Engine::White,
                             .bottom = Color::Hex(0xffc94d),
                             .outline = 0.06f,
                             .outlineColor = Color::Hex(0x2b1a02),
                             .shadow = 0.05f};
/// Figures and short labels on navy.
inline constexpr Font Plain{.shadow = 0.05f};
inline constexpr Font Quiet{.top = Mist, .bottom = Mist, .shadow = 0.05f};
/// Sentences.
inline constexpr Font Body{.face = Face::Body, .top = Cream, .bottom = Cream, .shadow = 0.04f};

}  // namespace Scenes::Theme
