#pragma once

#include <map>

#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace Engine {

/// A label. It is laid out when it is looked at, and again only after its text, style or size has changed.
class Text : public Graphic {
public:
    Text() = default;
    explicit Text(const TextStyle& style) : Style(style) {}

    TextStyle Style;

    /// Shows markup: see RichText.
    Text& Set(std::string markup);
    /// Shows `text` exactly, for what the player has typed.
    Text& SetLiteral(std::string_view text);
    /// Shows the translation of `term`, and follows the language from then on.
    Text& SetTerm(std::string term);

    /// What it reads as, without markup or sprites.
    std::string Plain();
    bool Overflows();
    /// Whether it asks for an unknown term, sprite or glyph.
    bool HasMissing();
    /// The room that the letters take.
    Vec2 Extent();
    /// Where the next letter would go, at the height of the line's middle, from the object's pivot.
    Vec2 EndOfText();
    /// The id of the link under that point; empty if there is none. Each letter of a link takes touches over at
    /// least `reach` about its middle, so that a small link is easy to hit; where two reach, the nearer wins.
    std::string LinkAt(Vec2 worldPoint, Vec2 reach = {});

    size_t CharacterCount();
    Tween PunchCharacter(size_t index, Vec2 strength, float seconds, Punch shape = {});

    void Draw(Painter& painter) override;

private:
    enum class Coat { Shadow, Outline, Letters };

    const TextLayout& Layout();
    Transform PoseOf(size_t index, const Rect& box) const;
    void DrawCoat(Painter& painter, Coat coat) const;

    std::string source;
    bool sourceIsTerm = false;
    /// A map, so that a tween's hold on one offset survives the adding of others.
    std::map<size_t, Vec2> characterOffsets;

    RichText parsed;
    TextLayout layout;
    bool stale = true;
    TextStyle laidOutStyle;
    Vec2 laidOutBox;
    const void* laidOutLanguage = nullptr;
};

}  // namespace Engine
