/*
 * Shows marked-up text inside its owner's box. The setters just store the source and mark it
 * stale; Layout parses and fits it when something first asks, and the measuring methods and Draw
 * go through it. Letter positions are kept relative to the lower corner of the box, and PoseOf
 * turns them into the object's space, adding punches and the arc. Drawing goes over all the
 * letters once per coat.
 */
#include "engine/text/Text.h"

#include <algorithm>

#include "engine/App.h"
#include "engine/ui/Painter.h"

namespace Engine {

Text& Text::Set(std::string markup) {
    // The exchange stands first so that it runs even when the text differs. A switch from term to
    // markup is stale even if both strings are equal.
    stale |= std::exchange(sourceIsTerm, false) || source != markup;
    source = std::move(markup);
    return *this;
}

Text& Text::SetLiteral(std::string_view text) {
    return Set(RichText::Escape(text));
}

Text& Text::SetTerm(std::string term) {
    stale |= !std::exchange(sourceIsTerm, true) || source != term;
    source = std::move(term);
    return *this;
}

const TextLayout& Text::Layout() {
    const Vec2 box = Owner().Size();
    // The address of the name identifies the language without comparing strings, as Localisation
    // keeps its list in place once loaded. Literal markup is parsed again too, because <uppercase>
    // follows the language.
    const void* language = &App::Current().Localisation.CurrentLanguage();
    if (stale || Style != laidOutStyle || box != laidOutBox || language != laidOutLanguage) {
        parsed = RichText::Parse(sourceIsTerm ? Translate(source) : source, Style.size);
        layout = TextLayout::Fit(parsed, Style, box);
        stale = false;
        laidOutStyle = Style;
        laidOutBox = box;
        laidOutLanguage = language;
    }
    return layout;
}

std::string Text::Plain() {
    Layout();
    return parsed.Plain();
}

bool Text::Overflows() {
    return Layout().overflows;
}

bool Text::HasMissing() {
    // Layout has to come first, as it also renews `parsed`; || guarantees the order.
    return Layout().missingGlyph || parsed.missing;
}

Vec2 Text::Extent() {
    return Layout().extent;
}

size_t Text::CharacterCount() {
    return Layout().letters.size();
}

Vec2 Text::EndOfText() {
    const Rect box = Owner().LocalRect();
    if (Layout().letters.empty()) return box.At(Style.align);
    const TextLayout::Placed& last = layout.letters.back();
    // The right edge of the last letter, at Midline times its size above the baseline.
    return box.min + last.position + Vec2{last.advance, last.letter.size * TextLayout::Midline};
}

std::string Text::LinkAt(Vec2 worldPoint, Vec2 reach) {
    const Vec2 point = Owner().LocalToWorld().Unapply(worldPoint) - Owner().LocalRect().min;
    int nearest = -1;
    float nearestDistance = 0;
    for (const TextLayout::Placed& placed : Layout().letters) {
        if (placed.letter.link < 0) continue;
        const float size = placed.letter.size;
        const Vec2 middle = placed.position + Vec2{placed.advance / 2, size * TextLayout::Midline};
        // `reach` is the least size of the area around a letter, so small links stay easy to hit:
        // an advance of 12 with a reach of 40 accepts points up to 20 to either side of the
        // middle.
        const Vec2 extent{std::max(placed.advance, reach.x), std::max(size * TextLayout::LineHeight, reach.y)};
        if (!Rect::Around(middle, extent).Contains(point)) continue;
        const Vec2 away = point - middle;
        const float distance = away.x * away.x + away.y * away.y;
        // Widened areas can overlap, so the nearest middle wins. Squared distances order the same
        // way as real ones.
        if (nearest < 0 || distance < nearestDistance) {
            nearest = placed.letter.link;
            nearestDistance = distance;
        }
    }
    return nearest < 0 ? std::string{} : parsed.links[nearest];
}

Tween Text::PunchCharacter(size_t index, Vec2 strength, float seconds, Punch shape) {
    // Makes a zero offset on first use. The tween writes through pointers to its two fields, so
    // the entry must stay where it is while the tween runs.
    Vec2& offset = characterOffsets[index];
    return Tween::PunchBy(*this, {{&offset.x, strength.x}, {&offset.y, strength.y}}, seconds, shape);
}

/// From a letter's own space, with the pen at the origin, to the object's.
Transform Text::PoseOf(size_t index, const Rect& box) const {
    const TextLayout::Placed& placed = layout.letters[index];
    Vec2 pen = box.min + placed.position;
    if (const auto offset = characterOffsets.find(index); offset != characterOffsets.end()) pen += offset->second;
    if (Style.arcRadius <= 0) return {.origin = pen};

    const Vec2 hub = box.Centre() + Vec2{0, Style.arcRadius};
    // The distance along the straight line becomes length along the arc. With a radius of 100, a
    // letter whose middle is 10 to the right of the centre turns by 0.1 radians, about 5.7
    // degrees.
    const float degrees = (pen.x + placed.advance / 2 - hub.x) / Style.arcRadius / RadiansPerDegree;
    // Shifting back by half the advance makes the letter turn about its middle rather than its
    // pen.
    return Transform::Of(hub, degrees, {1, 1}) * Transform{.origin = {-placed.advance / 2, pen.y - hub.y}};
}

void Text::Draw(Painter& painter) {
    if (painter.Place().VisibleBounds().IsEmpty()) return;
    Layout();
    // Each coat covers the whole text before the next begins, so that no outline is painted over a
    // neighbouring letter.
    if (Style.font.shadow > 0) DrawCoat(painter, Coat::Shadow);
    if (Style.font.outline > 0) DrawCoat(painter, Coat::Outline);
    DrawCoat(painter, Coat::Letters);
}

// Uses the layout as it stands, so Layout must have run before.
void Text::DrawCoat(Painter& painter, Coat coat) const {
    const Font& font = Style.font;
    for (size_t i = 0; i < layout.letters.size(); ++i) {
        const auto& [letter, typeface, position, advance, kerning] = layout.letters[i];
        const Transform pose = PoseOf(i, painter.Place().rect);
        const Color fade = White.WithAlpha(letter.alpha);
        if (letter.sprite && coat == Coat::Letters) {
            const Rect area = Rect::Around({advance / 2, letter.size * TextLayout::Midline},
                                           {advance, letter.size * TextLayout::SpriteHeight});
            painter.Stamp(letter.sprite, area, letter.color.value_or(White) * fade, pose);
        }
        if (!typeface) continue;

        // Asked for at its size in screen pixels. The shadow takes the outlined shape too, so that
        // it matches the letter with its outline.
        const Glyphs::Glyph& glyph =
            App::Current().Glyphs.Get(*typeface, letter.character, letter.size * painter.PixelsPerUnit(),
                                      coat == Coat::Letters ? 0 : font.outline);
        if (!glyph.texture) continue;
        // In ems like the glyph, so it grows with the letter: a shadow of 0.05 at size 40 drops by
        // 2.
        const Vec2 drop{0, coat == Coat::Shadow ? -font.shadow : 0};
        const Rect area{(glyph.rect.min + drop) * letter.size, (glyph.rect.max + drop) * letter.size};
        const auto colorAt = [&](float ems) {
            if (coat != Coat::Letters) return (coat == Coat::Shadow ? font.shadowColor : font.outlineColor) * fade;
            // Runs from 0 at the baseline to 1 at twice Midline. The clamp gives parts below the
            // baseline the plain bottom colour.
            const float up = std::clamp(ems / (2 * TextLayout::Midline), 0.f, 1.f);
            const Color shaded{std::lerp(font.bottom.r, font.top.r, up), std::lerp(font.bottom.g, font.top.g, up),
                               std::lerp(font.bottom.b, font.top.b, up), std::lerp(font.bottom.a, font.top.a, up)};
            return letter.color.value_or(shaded) * fade;
        };
        painter.Quad(glyph.texture, area, glyph.uv, colorAt(glyph.rect.max.y), colorAt(glyph.rect.min.y), pose);
    }
}

}  // namespace Engine
