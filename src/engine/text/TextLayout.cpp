/*
 * Turns styled letters into glyph positions inside a box. Fit tries Arrange at falling sizes and
 * then with fewer letters, until the text fits or the style allows no more. Arrange measures the
 * letters, breaks them into lines, sets out each line and then moves the block to its place. The
 * lines are spans into the layout's own vector, so that vector must not be resized while they are
 * in use.
 */
#include "engine/text/TextLayout.h"

#include <span>

#include "engine/App.h"

namespace Engine {
namespace {

using Placed = TextLayout::Placed;
using Line = std::span<Placed>;

constexpr float Slack = 0.5f;

bool IsBlank(const Placed& placed) {
    return placed.letter.character == U' ' || placed.letter.character == U'\n';
}

std::vector<Placed> Measure(const std::vector<RichText::Letter>& letters, const Font& font, float scale) {
    std::vector<Placed> measured;
    measured.reserve(letters.size());
    for (const RichText::Letter& letter : letters) {
        Placed placed{letter, nullptr, {}};
        const float size = placed.letter.size *= scale;
        if (letter.sprite) {
            placed.advance = size * TextLayout::SpriteHeight * letter.sprite.Size().x / letter.sprite.Size().y;
        } else if (letter.character != U'\n') {
            placed.typeface = &App::Current().Glyphs.TypefaceFor(font.face, letter.character);
            placed.advance = size * (placed.typeface->Advance(letter.character) + font.tracking);
            // Kerning is looked up within one typeface, so a letter that follows a sprite, a line
            // break or another face gets none.
            if (!measured.empty() && measured.back().typeface == placed.typeface) {
                placed.kerning = size * placed.typeface->Kerning(measured.back().letter.character, letter.character);
            }
        }
        measured.push_back(placed);
    }
    return measured;
}

/// Breaks after a space or a hyphen, but not after a minus sign; a word longer than `width` is left whole.
std::vector<Line> BreakLines(Line rest, float width) {
    std::vector<Line> lines;
    while (!rest.empty()) {
        size_t length = 0, lastChance = 0;
        for (float x = 0; length < rest.size();) {
            const Placed& placed = rest[length];
            x += placed.advance + (length > 0 ? placed.kerning : 0);
            // The letter that crosses the edge sends the line back to its last chance, and the
            // letters since then open the next line. Blanks may hang over the edge. Without a
            // chance the line grows on, so it is never empty, which Arrange needs to find its
            // largest letter.
            if (x > width + Slack && lastChance > 0 && !IsBlank(placed)) {
                length = lastChance;
                break;
            }
            ++length;
            if (placed.letter.character == U'\n') break;
            // The hyphen is already counted, so the letter before it is at length - 2. After a
            // blank or at the start of a line it passes for a minus sign.
            const bool hyphen = placed.letter.character == U'-' && length > 1 && !IsBlank(rest[length - 2]);
            if ((IsBlank(placed) || hyphen) && !placed.letter.noBreak) lastChance = length;
        }
        lines.push_back(rest.first(length));
        rest = rest.subspan(length);
    }
    return lines;
}

/// Sets each letter's x from the start of the line, and returns the width without trailing blanks.
float SetOut(Line line) {
    float x = 0, width = 0;
    for (Placed& placed : line) {
        if (&placed != line.data()) x += placed.kerning;
        placed.position.x = x;
        x += placed.advance;
        if (!IsBlank(placed)) width = x;
    }
    return width;
}

TextLayout Arrange(const std::vector<RichText::Letter>& letters, const TextStyle& style, Vec2 box, float scale) {
    TextLayout layout{Measure(letters, style.font, scale), {}};
    bool first = true;
    for (const Line line : BreakLines(layout.letters, style.wraps ? box.x : INFINITY)) {
        const float width = SetOut(line);
        const float size =
            std::ranges::max(line, {}, [](const Placed& placed) { return placed.letter.size; }).letter.size;
        // Two lines of size 32 without extra spacing are 32 + 32 * 0.17 + 32 = 69.44 high.
        if (!std::exchange(first, false)) {
            layout.extent.y += size * (TextLayout::LineHeight - 1 + style.lineSpacing / 100);
        }
        // Here y runs down from 0 at the top of the text. A first line of size 32 has its baseline
        // at -27.36, so its capitals are centred on -16, the middle of the line.
        const Vec2 start{(box.x - width) * style.align.x, -layout.extent.y - size * (0.5f + TextLayout::Midline)};
        for (Placed& placed : line) placed.position += start;
        layout.extent = {std::max(layout.extent.x, width), layout.extent.y + size};
    }

    const float top = layout.extent.y + (box.y - layout.extent.y) * style.align.y;
    for (Placed& placed : layout.letters) {
        placed.position.y += top;
        layout.missingGlyph |= placed.typeface && !placed.typeface->Has(placed.letter.character);
    }
    layout.overflows = layout.extent.x > box.x + Slack || layout.extent.y > box.y + Slack;
    return layout;
}

/// Whether dropping letters would help: it does not for one line that is merely too high.
bool IsTooLong(const TextLayout& layout, Vec2 box) {
    if (!layout.overflows || layout.letters.size() < 2) return false;
    return layout.extent.x > box.x + Slack || layout.letters.front().position.y != layout.letters.back().position.y;
}

}  // namespace

TextLayout TextLayout::Fit(const RichText& text, const TextStyle& style, Vec2 box) {
    float size = style.size;
    TextLayout layout = Arrange(text.letters, style, box, 1);
    // Lines are broken anew at each size. The last step lands on the minimum itself: from 32
    // towards 30.5 the sizes are 31 and 30.5.
    while (layout.overflows && style.minSize > 0 && size > style.minSize) {
        size = std::max(size - 1, style.minSize);
        layout = Arrange(text.letters, style, box, size / style.size);
    }

    if (layout.overflows && style.truncates) {
        std::vector<RichText::Letter> kept = text.letters;
        // "Hello" becomes "Hel…", then "He…": each round drops the last letter and overwrites the
        // one before it. IsTooLong refuses fewer than two letters, so the list never runs empty.
        while (IsTooLong(layout, box)) {
            kept.pop_back();
            kept.back().character = U'…';
            kept.back().sprite = {};
            layout = Arrange(kept, style, box, size / style.size);
        }
    }
    return layout;
}

}  // namespace Engine
