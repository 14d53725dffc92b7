#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Sprite.h"

namespace Engine {

/// A text with its markup resolved. The tags are:
///
///     <sprite="set" name="name" color=#RRGGBB>    the sprite "set/name"; the colour is optional
///     <size=38> <size=70%>  <color=#RRGGBB>  <nobr>  <uppercase>  <link="id">    each ended by </tag>
///     <alpha=#AA>  <br>  <lt>
///
/// Anything else between angle brackets is shown as it stands.
struct RichText {
    /// Stands for a sprite among the letters.
    static constexpr char32_t SpriteCharacter = U'\uFFFC';

    struct Letter {
        char32_t character = 0;
        Sprite sprite;
        float size = 0;
        /// In place of the font's own colours.
        std::optional<Color> color;
        float alpha = 1;
        bool noBreak = false;
        /// An index into `links`, or -1.
        int link = -1;
    };

    std::vector<Letter> letters;
    std::vector<std::string> links;
    /// It names an unknown term or sprite.
    bool missing = false;

    static RichText Parse(std::string_view markup, float size);
    /// Markup that shows `text` exactly, whatever it holds.
    static std::string Escape(std::string_view text);

    /// The letters alone.
    std::string Plain() const;
};

/// "RRGGBB" or "RRGGBBAA", with or without "#"; nothing for any other text.
std::optional<Color> ParseColor(std::string_view hex);

}  // namespace Engine
